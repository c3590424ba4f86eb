/*
 * Converts a SessionRec to and from the byte record of a session file, which is at most
 * SessionRecordLength bytes. VisitFields names the fields once, in file order. RecordWriter and
 * RecordReader both walk that list, so each field is read back from the same place it was written.
 * A number takes two bytes, low byte first. A text takes a two-byte length followed by its CP1252
 * bytes. EncodeSessionRecord refuses a record that would be too long. DecodeSessionRecord refuses
 * one that ends early, overruns the record, or holds a field outside the ranges InvalidField
 * accepts.
 */
#include "drivers/SessionFormat.h"

#include <array>
#include <cstdint>
#include <string>

#include "drivers/Cp1252.h"

namespace {

// The one list of the record's fields, in file order; the writer and the reader both walk it.
template <typename Rec, typename Visitor>
void VisitFields(Rec& r, Visitor& v) {
  // Adding, removing or reordering a line here moves every later field for both reader and writer,
  // so a file written with one order is misread with another.
  v("Kind", r.Kind);
  v("WinIndex", r.WinIndex);
  v("Caption", r.Caption);
  v("TestSelected", r.TestSelected);
  v("TestIndex", r.TestIndex);
  v("TestName", r.TestName);
  v("DistIndex", r.DistIndex);
  v("DistName", r.DistName);
  v("NoOfSamples", r.NoOfSamples);
  v("NoOfTails", r.NoOfTails);
  v("LeftTail", r.LeftTail);
  v("ParListIndex", r.ParListIndex);
  v("Procedure", r.Procedure);
  v("NoOfInterim", r.NoOfInterim);
  v("NoOfIntPar", r.NoOfIntPar);
  v("IntParGroup", r.IntParGroup);
  v("IntParChoice", r.IntParChoice);
  v("NoOfChecks", r.NoOfChecks);
  v("CheckOption", r.CheckOption);
  v("OptionValue", r.OptionValue);
  v("CalcPar", r.CalcPar);
  v("XPar", r.XPar);
  v("ZPar", r.ZPar);
  v("XParIndex", r.XParIndex);
  v("ZParIndex", r.ZParIndex);
  v("Xmin", r.Xmin);
  v("Xmax", r.Xmax);
  v("Xstep", r.Xstep);
  v("Zvalues", r.Zvalues);
  v("LastPar", r.LastPar);
  v("ValueText", r.ValueText);
  v("NoOfTitleLines", r.NoOfTitleLines);
  v("TitleLines", r.TitleLines);
  v("XAxis", r.XAxis);
  v("YAxis", r.YAxis);
  v("ZAxisLabel", r.ZAxisLabel);
  v("FontName", r.FontName);
  v("FontSize", r.FontSize);
  v("FontBold", r.FontBold);
  v("TableColumns", r.TableColumns);
  v("TableDecimals", r.TableDecimals);
}

class RecordWriter {
 public:
  void operator()(const char*, Integer value) {
    // Only the low 16 bits are kept, low byte first: for example 300 (0x012C) is written as 2C
    // then 01.
    const auto bits = static_cast<std::uint16_t>(value);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
  }
  void operator()(const char* name, const std::string& text) {
    // The text is encoded before its length is taken, so the stored length counts the bytes
    // actually written, not the UTF-8 ones.
    const std::string encoded = Utf8ToCp1252(text);
    // Longer than the record: the total check below refuses it, so the length need not fit.
    (*this)(name, static_cast<Integer>(static_cast<std::uint16_t>(encoded.size())));
    bytes += encoded;
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& elements) {
    // An array is written element by element with no count; its length N comes from its type, so
    // the reader needs the same N.
    for (const T& element : elements) (*this)(name, element);
  }

  std::string bytes;
};

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : data(bytes) {}

  void operator()(const char* name, Integer& value) {
    if (!Available(name, 2)) return;
    const auto low = static_cast<unsigned char>(data[pos]);
    const auto high = static_cast<unsigned char>(data[pos + 1]);
    // This reassembles the two bytes in the writer's order, low byte first.
    value = static_cast<Integer>(static_cast<std::uint16_t>(low | (high << 8)));
    pos += 2;
  }
  void operator()(const char* name, std::string& text) {
    Integer length = 0;
    (*this)(name, length);
    // If reading the length failed, error is already set, so this returns false and text keeps its
    // default.
    if (!Available(name, static_cast<std::uint16_t>(length))) return;
    text = Cp1252ToUtf8(data.substr(pos, static_cast<std::uint16_t>(length)));
    pos += static_cast<std::uint16_t>(length);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& elements) {
    for (T& element : elements) (*this)(name, element);
  }

  std::string error;

 private:
  // Whether n more bytes belong to the record and are in the file; notes the first failure.
  bool Available(const char* name, std::size_t n) {
    // After the first failure every later field is skipped and keeps its default, so error names
    // only that first field.
    if (!error.empty()) return false;
    // The record bound is checked before the file size, so bytes beyond SessionRecordLength never
    // count: a field that crosses it is reported as an overrun even when the file goes on.
    if (pos + n > SessionRecordLength)
      error = std::string("the field ") + name + " runs past the end of the " +
              std::to_string(SessionRecordLength) + "-byte record";
    else if (pos + n > data.size())
      error = std::string("the file ends inside the field ") + name;
    return error.empty();
  }

  std::string_view data;
  std::size_t pos = 0;
};

// For example, OutOfRange("Kind", 7, 0, 3) gives "Kind is 7, outside 0 to 3".
std::string OutOfRange(const std::string& field, int value, int low, int high) {
  return field + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
         std::to_string(high);
}

// The first field outside the range the program can use, as a message fragment; "" if none.
class RangeCheck {
 public:
  void Expect(const std::string& field, int value, int low, int high) {
    // Once a field has failed, later checks leave error as it is, so the message names the first
    // bad field in call order.
    if (error.empty() && (value < low || value > high)) error = OutOfRange(field, value, low, high);
  }
  template <typename T, std::size_t N>
  void ExpectEach(const char* field, const std::array<T, N>& values, int low, int high) {
    // Each element is named with its subscript, as in "IntParGroup(2)", and every element is
    // checked, not just the first NoOfIntPar.
    for (std::size_t k = 0; k < N; ++k)
      Expect(std::string(field) + "(" + std::to_string(k) + ")", values[k], low, high);
  }

  std::string error;
};

constexpr int LastMenuIndex = 18;  // the longer of the two design menus
constexpr int MaxInterimAnalyses = 5;
constexpr int LastAlternative = 2;  // interchangeable groups offer up to three alternatives
constexpr int LastPosition = MaxPositions - 1;
constexpr int LastCatalogueIndex = CatalogueSize - 1;

std::string InvalidField(const SessionRec& r) {
  RangeCheck check;
  check.Expect("Kind", r.Kind, KindCalculation, KindMonteCarlo);
  check.Expect("TestIndex", r.TestIndex, 0, LastMenuIndex);
  check.Expect("DistIndex", r.DistIndex, 0, LastMenuIndex);
  check.Expect("NoOfSamples", r.NoOfSamples, 0, 2);
  check.Expect("NoOfTails", r.NoOfTails, 0, 3);
  check.Expect("Procedure", r.Procedure, 0, 2);
  check.Expect("NoOfInterim", r.NoOfInterim, 0, MaxInterimAnalyses);
  // NoOfIntPar may equal the array size, while each IntParGroup entry must be a valid index into
  // IntParChoice.
  check.Expect("NoOfIntPar", r.NoOfIntPar, 0, static_cast<int>(r.IntParGroup.size()));
  check.ExpectEach("IntParGroup", r.IntParGroup, 0, static_cast<int>(r.IntParChoice.size()) - 1);
  // The choice is checked only for groups within range, so an out-of-range group, already reported
  // above, never indexes IntParChoice.
  for (Integer group : r.IntParGroup)
    if (group >= 0 && group < static_cast<int>(r.IntParChoice.size()))
      check.Expect("IntParChoice(" + std::to_string(group) + ")", r.IntParChoice[group], 0,
                   LastAlternative);
  check.Expect("NoOfChecks", r.NoOfChecks, 0, static_cast<int>(r.CheckOption.size()));
  check.ExpectEach("CheckOption", r.CheckOption, 0, static_cast<int>(r.OptionValue.size()) - 1);
  check.Expect("LastPar", r.LastPar, 0, LastPosition);
  check.Expect("CalcPar", r.CalcPar, 0, LastPosition);
  // -1 is accepted here as well as every position.
  check.Expect("XPar", r.XPar, -1, LastPosition);
  check.Expect("ZPar", r.ZPar, -1, LastPosition);
  check.Expect("XParIndex", r.XParIndex, -1, LastCatalogueIndex);
  check.Expect("ZParIndex", r.ZParIndex, -1, LastCatalogueIndex);
  // The count may be at most one less than the size of TitleLines.
  check.Expect("NoOfTitleLines", r.NoOfTitleLines, 0, static_cast<int>(r.TitleLines.size()) - 1);
  return check.error;
}

}  // namespace

EncodedRecord EncodeSessionRecord(const SessionRec& rec) {
  RecordWriter writer;
  VisitFields(rec, writer);
  // A record of any length up to SessionRecordLength is returned as it is, with no padding.
  if (writer.bytes.size() <= SessionRecordLength) return {std::move(writer.bytes), ""};
  // The excess is reported as the bytes beyond EmptySessionRecordSize, and the room as
  // SessionRecordLength minus that size.
  const std::size_t textBytes = writer.bytes.size() - EmptySessionRecordSize;
  return {"", "its texts hold " + std::to_string(textBytes) + " characters, more than the " +
                  std::to_string(SessionRecordLength - EmptySessionRecordSize) +
                  " a parameter-settings file has room for"};
}

DecodedRecord DecodeSessionRecord(std::string_view bytes) {
  SessionRec rec;
  RecordReader reader(bytes);
  VisitFields(rec, reader);
  // Read errors come before range checks, so a short or overrunning file is reported as such even
  // if its fields are also out of range.
  if (!reader.error.empty()) return {std::nullopt, reader.error};
  std::string invalid = InvalidField(rec);
  if (!invalid.empty()) return {std::nullopt, std::move(invalid)};
  return {std::move(rec), ""};
}
