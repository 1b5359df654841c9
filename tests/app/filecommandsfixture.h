#pragma once

// A main window with the file commands whose questions and file dialogs are
// answered from scripts, and settings kept in a temporary folder.

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagecommands.h"
#include "app/screen.h"
#include "app/templatefilecommands.h"
#include "app/templatepanel.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window's screen answers from the script and keeps every message.
struct TScriptedWindow : TScreen
{
    struct Message
    {
        QString caption;
        QString text;
    };

    std::unique_ptr<TfrmTemplate> window;
    TTemplateFileCommands *commands = nullptr;
    QList<Message> messages;
    QList<int> answers; // taken in turn; mrNo when none is left
    QStringList savePaths; // answers of the save dialog; "" cancels
    QStringList openPaths;
    int saveDialogs = 0;
    QString status[2];

    TScriptedWindow() = default;
    // The window may still ask while it goes: it goes first.
    ~TScriptedWindow() override { window.reset(); }
    // A fresh script (one without a window) in place of this one.
    TScriptedWindow &operator=(TScriptedWindow &&fresh)
    {
        window.reset();
        window = std::move(fresh.window);
        commands = fresh.commands;
        messages = std::move(fresh.messages);
        answers = std::move(fresh.answers);
        savePaths = std::move(fresh.savePaths);
        openPaths = std::move(fresh.openPaths);
        saveDialogs = fresh.saveDialogs;
        status[0] = fresh.status[0];
        status[1] = fresh.status[1];
        if (window)
            window->SetScreen(this);
        return *this;
    }

    int Ask(const QString &caption, const QString &text, int, int) override
    {
        messages.append({ caption, text });
        return answers.isEmpty() ? int(mrNo) : answers.takeFirst();
    }
    void SetStatusText(int panel, const QString &text) override
    {
        if (panel >= 0 && panel < 2)
            status[panel] = text;
    }
    void SetBusyCursor(bool) override { }
    QString PickTemplateFile(
        bool save, const QString &, const QString &, const QString &, const QString &) override
    {
        if (!save)
            return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
        ++saveDialogs;
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }

    void Create()
    {
        window = std::make_unique<TfrmTemplate>();
        window->SetScreen(this);
        commands = window->findChild<TTemplateFileCommands *>();
        QVERIFY(commands);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        messages.clear();
    }

    TTemplateDocument &Doc() { return window->Doc(); }
    TTemplatePanel *Panel() { return commands->Panel(); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Message &m : messages)
            texts << m.text;
        return texts;
    }
};

inline void KeepSettingsIn(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(
        QSettings::NativeFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
}
