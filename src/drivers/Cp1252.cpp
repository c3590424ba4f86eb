/*
 * Converts text between UTF-8 and code page 1252, one character at a time. Decoding maps each byte
 * through CharacterOfByte, which looks up 0x80 to 0x9F in HighControls and takes every other byte
 * as its Latin-1 code point, then writes it with AppendUtf8. Encoding reads each UTF-8 sequence
 * with NextCharacter, and ByteOfCharacter writes "?" for any character the code page lacks.
 * Utf8CharacterLength reuses NextCharacter to measure one sequence, counting an invalid one as a
 * single byte.
 */
#include "drivers/Cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Written for every character outside the code page, including U+FFFD from an invalid sequence.
constexpr char Unmapped = '?';

char32_t CharacterOfByte(unsigned char byte) {
  // Bytes below 0x80 and from 0xA0 up are their own code point: 0xE9 gives U+00E9.
  if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80];
  return byte;
}

char ByteOfCharacter(char32_t c) {
  // Characters below 0x80 or from 0xA0 to 0xFF are their own byte. Any other character is looked
  // up in the table, and a match at index k gives byte 0x80 + k.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t k = 0; k < HighControls.size(); ++k)
    if (HighControls[k] == c) return static_cast<char>(0x80 + k);
  return Unmapped;
}

// Writes at most three bytes, which covers every character CharacterOfByte returns, since each is
// below U+10000.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos past it. Returns U+FFFD for an invalid
// sequence, which skips one byte only.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // A lead byte 110xxxxx starts two bytes, 1110xxxx three and 11110xxx four. Any other lead byte
  // with the high bit set, such as a lone continuation byte, leaves length 0 and is invalid.
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
    smallest = 0x10000;
  }
  constexpr char32_t Invalid = 0xFFFD;
  // A sequence cut off by the end of text is invalid and skips only its lead byte.
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return Invalid;
  }
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[pos + k]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return Invalid;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms (below smallest for their length), values beyond U+10FFFF and surrogates are
  // refused: C0 80 decodes to 0, which is below 0x80, so it is invalid.
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return Invalid;
  }
  pos += length;
  return c;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Every call advances pos by at least one byte, so the loop ends, and each character gives
  // exactly one output byte.
  for (std::size_t pos = 0; pos < utf8.size();) out += ByteOfCharacter(NextCharacter(utf8, pos));
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // Each byte gives at most three UTF-8 bytes; twice the size is only the initial reservation.
  out.reserve(cp1252.size() * 2);
  for (char byte : cp1252) AppendUtf8(out, CharacterOfByte(static_cast<unsigned char>(byte)));
  return out;
}

std::size_t Utf8CharacterLength(std::string_view text, std::size_t pos) {
  // Returns 1 for an invalid sequence. pos must be below text.size(), because NextCharacter reads
  // text[pos] before any check.
  std::size_t next = pos;
  NextCharacter(text, next);
  return next - pos;
}
