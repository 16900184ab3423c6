// Code page 437, the PC's character set, mapped to Unicode for showing the
// cells on a terminal (or in script mode's text), and back for typed keys.
#pragma once

#include <cstdint>

namespace con {

// The glyph the PC shows for code c. Control codes 1 to 31 and 127 show as
// their PC glyphs (smiley, arrows, house); 0 and 255 show as a space.
char32_t cp437_to_unicode(std::uint8_t c);

// A plain ASCII look-alike of code c, for terminals that cannot show Unicode:
// box drawing becomes - | +, accented letters lose their accents, arrows
// become ^ v < >.
char cp437_to_ascii(std::uint8_t c);

// The code page 437 code of a typed character u, or 0 when the code page has
// no such character. Only printable codes come back (32 to 126, 128 to 255),
// so a typed glyph never turns into a control code.
std::uint8_t unicode_to_cp437(char32_t u);

}  // namespace con
