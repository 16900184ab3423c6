#include "console/cp437.h"

namespace con {

namespace {

// The PC glyphs of codes 0 to 31: the control codes are shown, never obeyed.
constexpr char32_t low[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// Codes 128 to 255. 255 is a no-break space, shown as a plain one.
constexpr char32_t high[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// ASCII look-alikes of codes 0 to 31, then of 128 to 255.
constexpr char low_ascii[] = " oo****.#o#*****><|!PS-|^v><L-^v";
constexpr char high_ascii[] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--//!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFOOd8fen"
    "=+><||/~o..vn2# ";
static_assert(sizeof low_ascii == 32 + 1 && sizeof high_ascii == 128 + 1);

// Characters typed in their other Unicode spellings that the PC shows with
// the same glyph: Greek beta and mu, the ohm and n-ary sum signs, and so on;
// and the prime and double prime of a typed coordinate, which the code page
// lacks, as the apostrophe and quote that stand for them.
struct alias {
  char32_t u;
  std::uint8_t c;
};
constexpr alias aliases[] = {
    {U'β', 0xE1}, {U'μ', 0xE6}, {U'Ω', 0xEA},      {U'∑', 0xE4}, {U'∈', 0xEE}, {U'ϕ', 0xED},
    {U'ø', 0xED}, {U'∅', 0xED}, {U'\u00A0', 0xFF}, {U'′', '\''}, {U'″', '"'},
};

}  // namespace

char32_t cp437_to_unicode(std::uint8_t c) {
  if (c < 32) return low[c];
  if (c == 127) return U'⌂';
  if (c < 128) return c;
  return high[c - 128];
}

char cp437_to_ascii(std::uint8_t c) {
  if (c < 32) return low_ascii[c];
  if (c == 127) return '^';
  if (c < 128) return static_cast<char>(c);
  return high_ascii[c - 128];
}

std::uint8_t unicode_to_cp437(char32_t u) {
  if (u >= 32 && u < 127) return static_cast<std::uint8_t>(u);
  for (int i = 0; i < 127; ++i)
    if (high[i] == u) return static_cast<std::uint8_t>(128 + i);
  for (const alias& a : aliases)
    if (a.u == u) return a.c;
  return 0;
}

}  // namespace con
