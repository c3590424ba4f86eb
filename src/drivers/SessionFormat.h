#pragma once
// The parameter-settings file format: one session record as record 1 of a file with a record
// length of 1330 bytes. Fields follow one another in the order of SessionRec without padding;
// Integers are 2 bytes little-endian, texts a 2-byte little-endian length and that many
// Windows-1252 bytes, and every element of a fixed array is written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "state/DIMGLOB.h"

constexpr std::size_t SessionRecordLength = 1330;
// Size of a record whose texts are all empty; each text byte adds one.
constexpr std::size_t EmptySessionRecordSize = 236;

struct EncodedRecord {
  std::string bytes;  // the record, without filler
  std::string error;  // why it cannot be written; empty when it can
};

// The record in file form. Fails when the texts do not fit into the record length.
EncodedRecord EncodeSessionRecord(const SessionRec& rec);

struct DecodedRecord {
  std::optional<SessionRec> rec;  // set when the bytes hold a usable record
  std::string error;              // why not, as a sentence fragment for a message
};

// Reads record 1 from the first bytes of a file; bytes after the last field are filler and
// ignored. Refuses a record that ends early, a text running past the record length, and a
// kind, count or index outside the range the program can use.
DecodedRecord DecodeSessionRecord(std::string_view bytes);
