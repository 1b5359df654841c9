#pragma once

// A main window with the file commands whose questions and file dialogs are
// answered from scripts, and settings kept in a temporary folder.

#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/pagecommands.h"
#include "app/templatefilecommands.h"
#include "app/templatepanel.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct TScriptedWindow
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

    void Create()
    {
        window = std::make_unique<TfrmTemplate>();
        commands = window->findChild<TTemplateFileCommands *>();
        QVERIFY(commands);
        const auto asker = [this](const QString &caption, const QString &text, int, int) {
            messages.append({ caption, text });
            return answers.isEmpty() ? int(mrNo) : answers.takeFirst();
        };
        commands->SetAsker(asker);
        window->SetAsker(asker);
        commands->SetSavePathAsker([this](const QString &, const QString &, const QString &) {
            ++saveDialogs;
            return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
        });
        commands->SetOpenPathAsker([this](const QString &, const QString &, const QString &) {
            return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
        });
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
