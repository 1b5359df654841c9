/*
 * Base behaviour for the text-taking elements: it stores the text, colour, font and mode
 * properties and puts off making the real Qt editor until it is first needed. EnsureEditor makes
 * it through MakeEditor, sets it over the whole element, colours it and makes it the focus proxy.
 * After that, resizes, colour changes and mouse events are passed on to it; before that, focus or
 * a press is what creates it.
 */
#include "elements/cttextcontrol.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>

TctTextControl::TctTextControl(QWidget *parent)
    : TctDataControl(parent)
    , m_convertItems(new TConvertItems(this))
    , m_font(QWidget::font())
{
    // A font sized in pixels, or one with no size, reports a point size of zero or less and is
    // given 8 points.
    if (m_font.pointSize() <= 0)
        m_font.setPointSize(8);
    setFocusPolicy(Qt::StrongFocus);
}

void TctTextControl::SetInsertMode(bool on)
{
    if (m_insertMode == on)
        return;
    m_insertMode = on;
    Q_EMIT OnInsModeChange(this, on);
}

void TctTextControl::SetEmptyFillChar(QChar c)
{
    m_emptyFillChar = c;
    // The substitution happens only here, so it depends on EmptyFilling as it is at the moment the
    // character is set.
    if (m_emptyFillChar.unicode() == 0 && m_emptyFilling)
        m_emptyFillChar = QLatin1Char('*');
}

void TctTextControl::SetFont(const QFont &font)
{
    m_font = font;
    setFont(font); // reaches the editor inside
    update();
}

void TctTextControl::SetFontColor(int color)
{
    m_fontColor = color;
    ApplyColors();
    update();
}

void TctTextControl::SetColor(int color)
{
    m_color = color;
    ApplyColors();
    update();
}

void TctTextControl::SetReadOnly(bool on)
{
    m_readOnly = on;
    ApplyReadOnly(on);
}

void TctTextControl::SetAlignment(Ct::TAlignment alignment)
{
    m_alignment = alignment;
    ApplyAlignment(alignment);
    update();
}

QWidget *TctTextControl::EnsureEditor()
{
    if (m_editor)
        return m_editor;
    // m_editor must be assigned before ApplyColors, which does nothing while it is null; the focus
    // proxy then sends any later focus straight into the editor.
    m_editor = MakeEditor();
    m_editor->setGeometry(rect());
    ApplyColors();
    setFocusProxy(m_editor);
    m_editor->show();
    return m_editor;
}

QPalette TctTextControl::ElementPalette() const
{
    QPalette result = palette();
    const QColor back = ElementColor::ToQColor(m_color);
    const QColor text = ElementColor::ToQColor(m_fontColor);
    // Only the Active and Inactive groups are set; the Disabled group keeps the widget's own
    // colours.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        result.setColor(group, QPalette::Base, back);
        result.setColor(group, QPalette::Window, back);
        result.setColor(group, QPalette::Button, back);
        result.setColor(group, QPalette::Text, text);
        result.setColor(group, QPalette::WindowText, text);
        result.setColor(group, QPalette::ButtonText, text);
    }
    return result;
}

void TctTextControl::ApplyColors()
{
    if (!m_editor)
        return;
    const QPalette element = ElementPalette();
    // Starts from the editor's own palette, so roles outside these six, such as the selection
    // colours, stay as the editor has them.
    QPalette palette = m_editor->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        for (const QPalette::ColorRole role : { QPalette::Base, QPalette::Window, QPalette::Button,
                 QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
            palette.setColor(group, role, element.color(group, role));
    }
    m_editor->setPalette(palette);
    m_editor->update();
}

void TctTextControl::resizeEvent(QResizeEvent *event)
{
    TctDataControl::resizeEvent(event);
    if (m_editor)
        m_editor->setGeometry(rect());
}

void TctTextControl::focusInEvent(QFocusEvent *event)
{
    EnsureEditor()->setFocus(event->reason());
}

// The first press makes the editor; it and the rest of that mouse gesture,
// which Qt keeps sending to the element, go on to the editor's part under
// the pointer.
static void forward(QWidget *element, QWidget *editor, QMouseEvent *event)
{
    // childAt gives the deepest child under the pointer, e.g. an editor's viewport; outside any
    // child, as when a drag leaves the element, the event goes to the editor itself.
    QWidget *target = element->childAt(event->position().toPoint());
    if (!target)
        target = editor;
    QMouseEvent copy(event->type(), target->mapFrom(element, event->position()), event->scenePosition(),
        event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(target, &copy);
    event->setAccepted(copy.isAccepted());
}

void TctTextControl::mousePressEvent(QMouseEvent *event)
{
    forward(this, EnsureEditor(), event);
}

void TctTextControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A release or move that comes before any press has made an editor is dropped.
    if (m_editor)
        forward(this, m_editor, event);
}

void TctTextControl::mouseMoveEvent(QMouseEvent *event)
{
    if (m_editor)
        forward(this, m_editor, event);
}

void TctTextControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    forward(this, EnsureEditor(), event);
}
