#pragma once
// Texts inside the program are UTF-8; parameter-settings files hold them in the single-byte
// Windows-1252 code page.
#include <cstddef>
#include <string>
#include <string_view>

// Each character becomes one byte; a character the code page lacks, and every byte that is not
// part of a valid UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Each byte becomes its character; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so that they survive a
// round trip.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Bytes of the character at text[pos]: the length of the valid UTF-8 sequence there, or 1 for
// a byte that starts none.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t pos);
