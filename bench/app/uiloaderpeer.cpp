/*
 * Builds a Qt Designer form as XML in memory: a root form holding a tab widget, one page widget
 * per page, and on each page one widget per element whose class and text follow the element kind
 * at the same index in BenchTemplate::Kinds. Widgets are split over pages by the same ceiling
 * division BenchTemplate::Write uses, so widget i sits on the same page as element i and has the
 * same name, E<i + 1>. The helper that opens a widget leaves its tag open, so Form must close
 * every widget, page, tab widget and root in reverse order of opening.
 */
#include "uiloaderpeer.h"

#include "benchtemplate.h"

#include <QXmlStreamWriter>

namespace UiLoaderPeer {

namespace {

    // The Qt widget closest to each element kind, in BenchTemplate::Kinds
    // order, with the text the element holds (BenchTemplate's texts).
    enum class TText { None, Plain, Rich, Items };
    // The text property is null for the Items kind as well, since list entries are written as item
    // children rather than through a property.
    struct TPeerClass
    {
        const char *className;
        const char *textProperty; // nullptr: none
        TText text;
    };
    constexpr TPeerClass kPeers[] = {
        { "QTextEdit", "html", TText::Rich }, // rich text
        { "QTextEdit", "plainText", TText::Plain }, // text field (a rich edit too)
        { "QLabel", "text", TText::Plain }, { "Line", nullptr, TText::None },
        { "QFrame", nullptr, TText::None }, { "QLabel", nullptr, TText::None }, // image
        { "QDateEdit", nullptr, TText::None }, // a date element stores no value
        { "QComboBox", nullptr, TText::Items },
        { "QCheckBox", nullptr, TText::None }, // a check box stores no caption
    };
    // Widget i takes kPeers[i % KindCount] while element i takes Kinds[i % KindCount], so both
    // tables must have the same length and order for the peer to mirror the template.
    static_assert(std::size(kPeers) == BenchTemplate::KindCount);

    // Writes <property name="..."><type>value</type></property>, with the value held in an element
    // named after the type, such as string.
    void property(QXmlStreamWriter &xml, const char *name, const char *type, const QString &value)
    {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
        xml.writeTextElement(QLatin1String(type), value);
        xml.writeEndElement();
    }

    void items(QXmlStreamWriter &xml, const QStringList &texts)
    {
        for (const QString &text : texts) {
            xml.writeStartElement(QStringLiteral("item"));
            property(xml, "text", "string", text);
            xml.writeEndElement();
        }
    }

    // Geometry is written in pixels as a rect with x, y, width and height children.
    void geometry(QXmlStreamWriter &xml, int x, int y, int w, int h)
    {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
        xml.writeStartElement(QStringLiteral("rect"));
        xml.writeTextElement(QStringLiteral("x"), QString::number(x));
        xml.writeTextElement(QStringLiteral("y"), QString::number(y));
        xml.writeTextElement(QStringLiteral("width"), QString::number(w));
        xml.writeTextElement(QStringLiteral("height"), QString::number(h));
        xml.writeEndElement();
        xml.writeEndElement();
    }

    // Only opens the widget element and writes its attributes; the caller adds properties and
    // children and then closes it.
    void widget(QXmlStreamWriter &xml, const QString &className, const QString &name)
    {
        xml.writeStartElement(QStringLiteral("widget"));
        xml.writeAttribute(QStringLiteral("class"), className);
        xml.writeAttribute(QStringLiteral("name"), name);
    }

} // namespace

QByteArray Form(int pages, int widgets)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ui"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml.writeTextElement(QStringLiteral("class"), QStringLiteral("Form"));
    widget(xml, QStringLiteral("QWidget"), QStringLiteral("Form"));
    geometry(xml, 0, 0, 900, 1200);
    widget(xml, QStringLiteral("QTabWidget"), QStringLiteral("pages"));
    geometry(xml, 0, 0, 900, 1200);
    // Ceiling division, so every widget gets a page: 1,000 over 2 pages gives 500 each, and 7 over
    // 2 gives 4 and then 3.
    const int perPage = (widgets + pages - 1) / pages;
    for (int page = 0; page < pages; ++page) {
        widget(xml, QStringLiteral("QWidget"), QStringLiteral("page%1").arg(page + 1));
        xml.writeStartElement(QStringLiteral("attribute"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("title"));
        xml.writeTextElement(QStringLiteral("string"), QStringLiteral("Лист %1").arg(page + 1));
        xml.writeEndElement();
        // The qMin bound lets the last page hold fewer widgets when the count does not divide
        // evenly.
        for (int i = page * perPage; i < qMin(widgets, (page + 1) * perPage); ++i) {
            const int n = i - page * perPage;
            const TPeerClass &peer = kPeers[i % BenchTemplate::KindCount];
            widget(xml, QLatin1String(peer.className), QStringLiteral("E%1").arg(i + 1));
            // Ten widgets per row, 68 px apart and 21 px down per row. For example, n = 13 gives x
            // = 38 + 3 * 68 = 242 and y = 38 + 21 = 59.
            geometry(xml, 38 + (n % 10) * 68, 38 + (n / 10) * 21, 60, 19);
            // Both the Plain and the Rich entries in the table name a property, so textProperty is
            // set whenever one of these two branches runs.
            if (peer.text == TText::Plain)
                property(xml, peer.textProperty, "string", BenchTemplate::PlainText(i));
            else if (peer.text == TText::Rich)
                property(xml, peer.textProperty, "string", BenchTemplate::RichTextHtml(i));
            else if (peer.text == TText::Items)
                items(xml, BenchTemplate::ListItems());
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement(); // the tab widget
    xml.writeEndElement(); // the form
    // Closes the ui root element opened at the start.
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace UiLoaderPeer
