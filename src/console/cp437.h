// Code page 437, the PC's character set, as Unicode.
#pragma once

#include <cstdint>

namespace con {

// The glyph a PC shows for code c: control codes as their symbols (24 and
// 25 are the arrows), 0 and 255 as a blank.
char32_t cp437_to_unicode(std::uint8_t c);

}  // namespace con
