// The font dialog keeps the family names templates store: the insurance
// application's machines take the font by that name.
#include "app/fontcolordialog.h"
#include "document/fontnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

class TestFontColorDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // stored is the family set on the incoming font. chosen is the family then picked in the list.
    // family is what the result must carry as its own.
    void familyKeptWhenOnlySizeOrStyleChanges_data()
    {
        QTest::addColumn<QString>("stored"); // "" : the element was never given one
        QTest::addColumn<QString>("chosen"); // "" : the family list is left alone
        QTest::addColumn<QString>("family"); // "" : still none of its own
        QTest::newRow("Arial, size changed") << "Arial"
                                             << ""
                                             << "Arial";
        QTest::newRow("a name the list lacks is kept") << "Nimbus Roman"
                                                       << ""
                                                       << "Nimbus Roman";
        QTest::newRow("no family of its own stays so") << ""
                                                       << ""
                                                       << "";
        QTest::newRow("Times New Roman chosen") << "Arial"
                                                << "Times New Roman"
                                                << "Times New Roman";
        QTest::newRow("Courier New chosen") << ""
                                            << "Courier New"
                                            << "Courier New";
    }

    void familyKeptWhenOnlySizeOrStyleChanges()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, family);
        // A default-constructed QFont has no resolved family. Setting families only for a
        // non-empty stored name keeps the "no family of its own" case distinct.
        QFont font;
        if (!stored.isEmpty())
            font.setFamilies({ stored });
        font.setPointSize(10);
        TFontColorDialog dialog(font, 0, 31);
        auto *families = dialog.findChild<QComboBox *>(QStringLiteral("FontFamily"));
        auto *size = dialog.findChild<QComboBox *>(QStringLiteral("FontSize"));
        QVERIFY(families && size);
        // Every common font name must be offered in the list.
        for (const QString &common : FontNames::Common())
            QVERIFY2(families->findText(common) >= 0, qPrintable(common));
        if (!stored.isEmpty())
            QCOMPARE(families->currentText(), stored);
        // Every row changes the size and turns on bold, so the family check follows edits of size
        // or style alone.
        size->setCurrentText(QStringLiteral("12"));
        dialog.findChild<QCheckBox *>(QStringLiteral("FontBold"))->setChecked(true);
        if (!chosen.isEmpty())
            families->setCurrentIndex(families->findText(chosen));

        const QFont selected = dialog.SelectedFont();
        QCOMPARE(selected.pointSize(), 12);
        QVERIFY(selected.bold());
        // The resolve mask shows whether the result sets a family of its own rather than
        // inheriting one. It must match whether a family is expected.
        const bool own = selected.resolveMask() & (QFont::FamilyResolved | QFont::FamiliesResolved);
        QCOMPARE(own, !family.isEmpty());
        if (!family.isEmpty())
            QCOMPARE(selected.families(), QStringList { family });
    }
};

QTEST_MAIN(TestFontColorDialog)
#include "tst_fontcolordialog.moc"
