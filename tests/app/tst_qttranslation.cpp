/*
 * Checks that a language number picks a Qt catalogue name, and that installing that catalogue
 * changes Qt's own texts: a Cancel button's label, a failed file open's system message and a file
 * dialog's buttons. InstallQtTranslation returns the installed translator, or null when nothing
 * was installed. Each test that installs one keeps it in m_translator. cleanup() runs after every
 * test function and takes the translator out again, so the next test starts from Qt's untranslated
 * English texts.
 */
#include "app/qttranslation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Qt's own texts follow the interface language once its translation is in.
class TestQtTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void names_data();
    void names();
    void qtTextsInTheLanguage_data();
    void qtTextsInTheLanguage();
    void fileDialogButtonsInRussian();
    void otherLanguageInstallsNothing();

private:
    // Owned by the test. It is set only by tests that install a translation, and released in
    // cleanup().
    QTranslator *m_translator = nullptr;
};

void TestQtTranslation::cleanup()
{
    // Tests that install nothing leave this null, so there is nothing to undo. Resetting to null
    // stops a later test that fails before assigning from removing a translator that was already
    // deleted.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
}

void TestQtTranslation::names_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Russian") << 0 << "qtbase_ru";
    QTest::newRow("Ukrainian") << 1 << "qtbase_uk";
    // Numbers outside the known languages, above or below them, give an empty name rather than a
    // catalogue name.
    QTest::newRow("unknown") << 2 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestQtTranslation::names()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    QCOMPARE(QtTranslationName(language), name);
}

void TestQtTranslation::qtTextsInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("missingFile");
    QTest::newRow("Russian") << 0 << "Отмена"
                             << "Файл или каталог не существует";
    QTest::newRow("Ukrainian") << 1 << "Скасувати"
                               << "Файл чи тека не існують";
}

void TestQtTranslation::qtTextsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    QFETCH(QString, missingFile);
    m_translator = InstallQtTranslation(language);
    // Null here means no catalogue was found for the language on this system.
    QVERIFY2(m_translator, "Qt's translations are missing (package qt6-translations-l10n)");
    // The button is built after installation, so it takes its text from the installed translator.
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), cancel);
    // The system's reason for a failed open, as our messages show it.
    QFile file(QStringLiteral("/no/such/folder/template.xml"));
    // The folder does not exist, so the open fails and errorString() carries the translated system
    // reason.
    QVERIFY(!file.open(QIODevice::ReadOnly));
    QCOMPARE(file.errorString(), missingFile);
}

void TestQtTranslation::fileDialogButtonsInRussian()
{
    m_translator = InstallQtTranslation(0);
    QVERIFY(m_translator);
    QFileDialog dialog(nullptr, QStringLiteral("Открыть шаблон"));
    // Qt's own widget dialog is needed, since only it has a QDialogButtonBox child to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode turns the accept button into Save, and the expected text keeps its & mnemonic
    // marker.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Сохранить"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

void TestQtTranslation::otherLanguageInstallsNothing()
{
    // Language 2 has no catalogue name (see names_data), so nothing is installed, m_translator
    // stays null and Cancel stays English.
    QVERIFY(!InstallQtTranslation(2));
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
        QStringLiteral("Cancel"));
}

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
