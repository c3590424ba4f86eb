/*
 * These tests pin the byte layout of a session record: signed little-endian two-byte integers
 * mixed with Windows-1252 texts, each prefixed by a two-byte length, so that with every text empty
 * the record is 236 bytes and each text moves the fields after it. The encoder converts UTF-8 to
 * the code page, caps the texts at 1094 characters so that the record fits the 1330-byte
 * SessionRecordLength (236 + 1094), and returns an error with no bytes beyond that. The decoder
 * reads only the fields and ignores the filler after them; it refuses truncated files, lengths
 * running past the record and values outside their ranges, each with an error naming the field.
 * Encoding, decoding and encoding again must reproduce the same bytes, including for the fuzz
 * corpus.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drivers/Cp1252.h"
#include "drivers/SessionFormat.h"
#include "support/SessionRecords.h"

namespace {

// Joins the low and high byte, then casts through uint16 to int16 so that the sign comes back: FF
// FF gives 0xFFFF and then -1.
int Int16At(const std::string& bytes, std::size_t offset) {
  const auto low = static_cast<unsigned char>(bytes.at(offset));
  const auto high = static_cast<unsigned char>(bytes.at(offset + 1));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// The encoder does not range-check, so even the damaged records of the range tests must encode
// without error.
std::string Encode(const SessionRec& rec) {
  const EncodedRecord encoded = EncodeSessionRecord(rec);
  EXPECT_EQ(encoded.error, "");
  return encoded.bytes;
}

// Every Integer of the record gets its own value, so each offset shows which field sits there.
SessionRec NumberedIntegers() {
  // Fields are numbered in declaration order starting at 1, so Kind gets 1 and TableDecimals gets
  // 71; a value read at an offset shows which field the layout puts there.
  SessionRec r;
  Integer next = 1;
  auto number = [&next](Integer& field) { field = next++; };
  number(r.Kind);
  number(r.WinIndex);
  number(r.TestSelected);
  number(r.TestIndex);
  number(r.DistIndex);
  number(r.NoOfSamples);
  number(r.NoOfTails);
  number(r.LeftTail);
  number(r.ParListIndex);
  number(r.Procedure);
  number(r.NoOfInterim);
  number(r.NoOfIntPar);
  for (Integer& v : r.IntParGroup) number(v);
  for (Integer& v : r.IntParChoice) number(v);
  number(r.NoOfChecks);
  for (Integer& v : r.CheckOption) number(v);
  for (Integer& v : r.OptionValue) number(v);
  number(r.CalcPar);
  number(r.XPar);
  number(r.ZPar);
  number(r.XParIndex);
  number(r.ZParIndex);
  number(r.LastPar);
  number(r.NoOfTitleLines);
  number(r.FontBold);
  number(r.TableColumns);
  number(r.TableDecimals);
  return r;
}

TEST(SessionFormat, RecordWithEmptyTextsHasTheFixedLayoutOf236Bytes) {
  const std::string bytes = Encode(NumberedIntegers());
  ASSERT_EQ(bytes.size(), 236u);
  struct Field {
    const char* name;
    std::size_t offset;
    int value;
  };
  // Gaps between the offsets are the empty texts; TestSelected sits at 6 because the caption's
  // two-byte length fills 4 and 5, and the 32 IntParChoice entries run from 38 to 100.
  const std::vector<Field> fields{{"Kind", 0, 1},
                                  {"WinIndex", 2, 2},
                                  {"TestSelected", 6, 3},
                                  {"TestIndex", 8, 4},
                                  {"DistIndex", 12, 5},
                                  {"NoOfSamples", 16, 6},
                                  {"NoOfIntPar", 28, 12},
                                  {"IntParGroup(0)", 30, 13},
                                  {"IntParChoice(0)", 38, 17},
                                  {"IntParChoice(31)", 100, 48},
                                  {"NoOfChecks", 102, 49},
                                  {"CheckOption(0)", 104, 50},
                                  {"OptionValue(0)", 110, 53},
                                  {"OptionValue(8)", 126, 61},
                                  {"CalcPar", 128, 62},
                                  {"ZParIndex", 136, 66},
                                  {"LastPar", 146, 67},
                                  {"NoOfTitleLines", 174, 68},
                                  {"FontBold", 230, 69},
                                  {"TableColumns", 232, 70},
                                  {"TableDecimals", 234, 71}};
  for (const Field& f : fields) EXPECT_EQ(Int16At(bytes, f.offset), f.value) << f.name;
  // Every text is an empty length: Caption, the two names, the ranges, the 13 value texts,
  // the 16 title lines, both axes and the three font and label texts.
  const std::vector<std::pair<std::size_t, std::size_t>> emptyTexts{
      {4, 6}, {10, 12}, {14, 16}, {138, 146}, {148, 174}, {176, 230}};
  // Each range is a run of two-byte zero lengths; 176 to 230 holds 27 of them: 16 title lines, 4
  // texts for each axis and 3 more.
  for (const auto& [from, to] : emptyTexts)
    for (std::size_t offset = from; offset < to; ++offset)
      EXPECT_EQ(bytes[offset], '\0') << "offset " << offset;
}

TEST(SessionFormat, IntegersAreSignedLittleEndian) {
  SessionRec r;
  r.XPar = -1;
  r.TableColumns = 0x1234;
  const std::string bytes = Encode(r);
  // XPar sits between CalcPar at 128 and ZPar, so -1 lands at 130 as FF FF, and TableColumns at
  // 232 stores its low byte first.
  EXPECT_EQ(bytes.substr(130, 2), std::string("\xFF\xFF", 2));
  EXPECT_EQ(bytes.substr(232, 2), std::string("\x34\x12", 2));
}

TEST(SessionFormat, TextsAreLengthPrefixedWindows1252AndMoveTheFieldsAfterThem) {
  SessionRec r;
  r.Caption = "Calc 1";
  r.TestName = "\xC3\xA9t\xE2\x82\xAC";  // "é", "t", "€"
  r.TestIndex = 7;
  r.DistIndex = 9;
  r.FontName = "Arial";
  r.TableDecimals = -1;
  const std::string bytes = Encode(r);
  // The UTF-8 test name is six bytes but only three in the code page, so the texts add 6 + 3 + 5
  // bytes to the 236.
  ASSERT_EQ(bytes.size(), 236u + 6 + 3 + 5);
  EXPECT_EQ(bytes.substr(4, 8), std::string("\x06\x00"
                                            "Calc 1",
                                            8));
  EXPECT_EQ(Int16At(bytes, 14), 7);  // TestIndex moved by the caption's 6 bytes
  EXPECT_EQ(bytes.substr(16, 5), std::string("\x03\x00\xE9t\x80", 5));
  // DistIndex follows the five-byte test name that starts at 16, so it lands at 21.
  EXPECT_EQ(Int16At(bytes, 21), 9);
  EXPECT_EQ(Int16At(bytes, bytes.size() - 2), -1);
}

TEST(SessionFormat, ReadsBackAFileThatEndsRightAfterItsLastField) {
  const SessionRec rec = UnpairedTCalculation();
  const std::string bytes = Encode(rec);
  const DecodedRecord decoded = DecodeSessionRecord(bytes);
  ASSERT_TRUE(decoded.rec.has_value()) << decoded.error;
  EXPECT_EQ(*decoded.rec, rec);
}

TEST(SessionFormat, IgnoresTheFillerAfterTheRecord) {
  const SessionRec rec = UnpairedTCalculation();
  std::string bytes = Encode(rec);
  // Filler of 0x7F up to 500 bytes past the record is never read, so the decoded record is
  // unchanged.
  bytes.resize(SessionRecordLength + 500, '\x7F');
  const DecodedRecord decoded = DecodeSessionRecord(bytes);
  ASSERT_TRUE(decoded.rec.has_value()) << decoded.error;
  EXPECT_EQ(*decoded.rec, rec);
}

TEST(SessionFormat, WriteReadWriteGivesIdenticalBytes) {
  SessionRec rec = UnpairedTCalculation();
  rec.TitleLines[3] = "Power \xE2\x80\x93 sample size";  // an en dash
  // The round trip must keep these two bytes even though the code page defines no character for
  // them.
  rec.ZAxisLabel = "\xC2\x81\xC2\x8D";  // the code page's undefined bytes 0x81 and 0x8D
  rec.XAxis = {"n", "0", "100", "10"};
  const std::string first = Encode(rec);
  const DecodedRecord decoded = DecodeSessionRecord(first);
  ASSERT_TRUE(decoded.rec.has_value()) << decoded.error;
  EXPECT_EQ(Encode(*decoded.rec), first);
}

TEST(SessionFormat, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\xCE\xB1=0.05"), "?=0.05");  // Greek alpha
  EXPECT_EQ(Utf8ToCp1252("a\xFF"
                         "b\xE2\x82"),
            "a?b??");  // broken UTF-8
  EXPECT_EQ(Cp1252ToUtf8("\x80\xE9\x9F"), "\xE2\x82\xAC\xC3\xA9\xC5\xB8");
}

TEST(SessionFormat, TextsFillTheRecordUpTo1094CharactersAndNoMore) {
  SessionRec rec;
  rec.TitleLines[0] = std::string(1000, 'x');
  rec.TitleLines[1] = std::string(94, 'y');
  // 1000 + 94 = 1094 characters fill the record exactly, giving 1330 bytes; one more character is
  // over the limit.
  EXPECT_EQ(Encode(rec).size(), SessionRecordLength);
  rec.TitleLines[1] += "z";
  const EncodedRecord tooLong = EncodeSessionRecord(rec);
  // An over-long record yields no bytes at all, only the error, so nothing partial can be written.
  EXPECT_EQ(tooLong.bytes, "");
  EXPECT_EQ(
      tooLong.error,
      "its texts hold 1095 characters, more than the 1094 a parameter-settings file has room for");
}

TEST(SessionFormat, RefusesAFileShorterThanItsFields) {
  const std::string bytes = Encode(UnpairedTCalculation());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    // Every prefix shorter than the full encoding, down to the empty one, must fail with the
    // truncation error and never be read as a record.
    const DecodedRecord decoded = DecodeSessionRecord(std::string_view(bytes).substr(0, size));
    EXPECT_FALSE(decoded.rec.has_value()) << size;
    EXPECT_EQ(decoded.error.rfind("the file ends inside the field ", 0), 0u) << decoded.error;
  }
  // Five bytes end in the middle of the caption's length, which occupies offsets 4 and 5.
  EXPECT_EQ(DecodeSessionRecord(bytes.substr(0, 5)).error,
            "the file ends inside the field Caption");
}

TEST(SessionFormat, RefusesATextLengthThatRunsPastTheRecord) {
  std::string bytes = Encode(SessionRec{});
  // Padding to the full record means only the caption length can be wrong.
  bytes.resize(SessionRecordLength, '\0');
  const auto captionLength = [&bytes](int n) {
    // Writes the length little-endian into the caption's prefix at offsets 4 and 5.
    bytes[4] = static_cast<char>(n & 0xFF);
    bytes[5] = static_cast<char>(n >> 8);
    return DecodeSessionRecord(bytes).error;
  };
  // 1324 bytes end exactly at the end of the record; the next field has no room left.
  EXPECT_EQ(captionLength(1324),
            "the field TestSelected runs past the end of the 1330-byte record");
  EXPECT_EQ(captionLength(1325), "the field Caption runs past the end of the 1330-byte record");
  // The largest two-byte length is refused the same way, as a caption running past the record.
  EXPECT_EQ(captionLength(65535), "the field Caption runs past the end of the 1330-byte record");
}

TEST(SessionFormat, RefusesKindsCountsAndIndexesOutsideTheirRanges) {
  struct Case {
    std::function<void(SessionRec&)> damage;
    const char* error;
  };
  // ZPar and XParIndex accept -1 as their lowest value, while the other fields start at 0; each
  // case changes a single field of a valid record so that the error names just that field.
  const std::vector<Case> cases{
      {[](SessionRec& r) { r.Kind = 4; }, "Kind is 4, outside 0 to 3"},
      {[](SessionRec& r) { r.Kind = -1; }, "Kind is -1, outside 0 to 3"},
      {[](SessionRec& r) { r.TestIndex = 19; }, "TestIndex is 19, outside 0 to 18"},
      {[](SessionRec& r) { r.DistIndex = -2; }, "DistIndex is -2, outside 0 to 18"},
      {[](SessionRec& r) { r.NoOfTails = 4; }, "NoOfTails is 4, outside 0 to 3"},
      {[](SessionRec& r) { r.NoOfInterim = 6; }, "NoOfInterim is 6, outside 0 to 5"},
      {[](SessionRec& r) { r.NoOfIntPar = 5; }, "NoOfIntPar is 5, outside 0 to 4"},
      {[](SessionRec& r) { r.IntParGroup[3] = 32; }, "IntParGroup(3) is 32, outside 0 to 31"},
      {[](SessionRec& r) { r.IntParChoice[0] = 3; }, "IntParChoice(0) is 3, outside 0 to 2"},
      {[](SessionRec& r) { r.NoOfChecks = 4; }, "NoOfChecks is 4, outside 0 to 3"},
      {[](SessionRec& r) { r.CheckOption[1] = 9; }, "CheckOption(1) is 9, outside 0 to 8"},
      {[](SessionRec& r) { r.LastPar = 13; }, "LastPar is 13, outside 0 to 12"},
      {[](SessionRec& r) { r.CalcPar = -1; }, "CalcPar is -1, outside 0 to 12"},
      {[](SessionRec& r) { r.ZPar = -2; }, "ZPar is -2, outside -1 to 12"},
      {[](SessionRec& r) { r.XParIndex = 226; }, "XParIndex is 226, outside -1 to 225"},
      {[](SessionRec& r) { r.NoOfTitleLines = 16; }, "NoOfTitleLines is 16, outside 0 to 15"},
  };
  for (const Case& c : cases) {
    SessionRec rec = UnpairedTCalculation();
    c.damage(rec);
    const DecodedRecord decoded = DecodeSessionRecord(Encode(rec));
    EXPECT_FALSE(decoded.rec.has_value()) << c.error;
    EXPECT_EQ(decoded.error, c.error);
  }
}

// The fuzzer starts from these files; they must stay records the reader accepts.
TEST(SessionFormat, FuzzCorpusHoldsValidRecords) {
  // VEXALOR_TESTS_DIR gives the tests folder; every corpus file must decode and encode back to
  // exactly its own bytes.
  const auto corpus = std::filesystem::path(VEXALOR_TESTS_DIR) / "fuzz" / "corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const std::string bytes = ReadWholeFile(entry.path());
    const DecodedRecord decoded = DecodeSessionRecord(bytes);
    ASSERT_TRUE(decoded.rec.has_value()) << entry.path() << ": " << decoded.error;
    EXPECT_EQ(Encode(*decoded.rec), bytes) << entry.path();
    ++files;
  }
  // Requiring at least one file keeps an empty corpus folder from passing unnoticed.
  EXPECT_GT(files, 0);
}

}  // namespace
