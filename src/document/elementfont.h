#pragma once

class QObject;
class TGraphBlock;

// The font fields of a record (character set, name, size, style, colour) and
// an element's font, reached by property name. The font is the element's
// Font; an element without one but with a Style object uses that style's
// Font. A Font may be a QFont value, with the colour and character set as the
// element's FontColor and FontCharset, or an object publishing Name, Size,
// Style, Color and Charset.
namespace ElementFont {

// False (fields left zero) when the element has no font.
bool Read(const QObject *element, TGraphBlock &block);
// Character set, name, size, style and colour, in this order; nothing when
// the element has no font.
void Apply(QObject *element, const TGraphBlock &block);

// Style bits of the stored form.
enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

} // namespace ElementFont
