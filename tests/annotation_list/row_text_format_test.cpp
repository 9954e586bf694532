// The parts of a row text that need no host: two-character numbers, a
// path's last piece, the type and date columns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annotation_list/row_text_format.h"

namespace ombra::glintlist {
namespace {

TEST(RowTextFormatTest, FormatTwoChars) {
  const struct {
    Int16 value;
    const char* text;
  } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {-5, "-5"}, {100, "100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Eight bytes for the result plus four guard bytes, all filled with '#'. This shows whether
    // anything is written past the first eight.
    char out[8 + 4];
    std::memset(out, '#', sizeof out);
    FormatTwoChars(out, c.value);
    EXPECT_STREQ(out, c.text);
    EXPECT_EQ(std::string(out + 8, 4), "####") << "nothing past the 8 bytes";
  }
}

TEST(RowTextFormatTest, FileNameTail) {
  const struct {
    const char* path;
    const char* tail;
  } cases[] = {{"/Disk/docs/manual.pdf", "manual.pdf"}, {"a/b/", "b"}, {"manual.pdf", "manual.pdf"},
               {"///", "///"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // FileNameTail moves the last path piece to the front and answers its length. A trailing slash
    // is ignored, as in "a/b/" giving "b", and a path of only slashes stays as it is.
    char text[kRowTextSize];
    std::strcpy(text, c.path);
    EXPECT_EQ(FileNameTail(text), static_cast<Int32>(std::strlen(c.tail)));
    EXPECT_STREQ(text, c.tail);
  }
}

TEST(RowTextFormatTest, FileNameTailOfAnUnterminatedBufferStaysInside) {
  // The buffer has no terminator and a single '/' at index 10. The expected length means the tail
  // is read from index 11 only up to kRowTextSize-2, and a terminator is written at that length.
  char text[kRowTextSize + 4];
  std::memset(text, 'x', sizeof text);
  text[10] = '/';
  const Int32 length = FileNameTail(text);
  EXPECT_EQ(length, kRowTextSize - 1 - 11);
  EXPECT_EQ(text[length], '\0');
}

// "Text" shows as "Note", and a name longer than 10 characters becomes its first 8 plus "...". A
// VELK prefix, with or without an underscore, is dropped when the rest fits in 10 characters.
TEST(RowTextFormatTest, TypeColumn) {
  const struct {
    const char* subtype;
    const char* column;
  } cases[] = {
      {"Text", "Note"},
      {"Link", "Link"},
      {"Underline", "Underline"},        // 9 characters
      {"Highlights", "Highlights"},      // 10
      {"PrinterMark", "PrinterM..."},    // 11
      {"FileAttachment", "FileAtta..."},
      {"VELK_scribbet", "scribbet"},
      {"VELKFoldnook", "Foldnook"},
      {"VELK_abcdefghijk", "VELK_abc..."},  // the word after the prefix has 11 characters
      {"VELKabcdefghij", "abcdefghij"},     // ... 10
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subtype);
    EXPECT_EQ(TypeColumn(c.subtype), c.column);
  }
}

TEST(RowTextFormatTest, DateColumnOnTheUsualTwelveHourClock) {
  const struct {
    const char* name;
    DateRecord date;
    const char* column;
  } cases[] = {
      {"afternoon", {97, 3, 5, 14, 7, 9, 0, 4, 0}, "\t03/05/97, 02:07:09 PM"},
      {"morning", {97, 3, 5, 9, 30, 0, 0, 4, 0}, "\t03/05/97, 09:30:00 AM"},
      {"noon", {97, 3, 5, 12, 0, 0, 0, 4, 0}, "\t03/05/97, 12:00:00 PM"},
      {"a quarter past midnight", {97, 3, 5, 0, 15, 0, 0, 4, 0}, "\t03/05/97, 12:15:00 AM"},
      {"year 2000", {100, 1, 1, 10, 0, 0, 0, 7, 0}, "\t01/01/100, 10:00:00 AM"},
      {"year 2001", {101, 12, 31, 23, 59, 59, 0, 2, 0}, "\t12/31/01, 11:59:59 PM"},
      {"full year", {1997, 3, 5, 14, 7, 9, 0, 4, 0}, "\t03/05/97, 02:07:09 PM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateColumn(c.date), c.column);
  }
}

TEST(RowTextFormatTest, ShortenedText) {
  // Text longer than the limit keeps its first 21 characters and gains "...". Text of exactly 21
  // characters comes back unchanged.
  EXPECT_EQ(ShortenedText("https://example.org/other", 21), "https://example.org/o...");
  EXPECT_EQ(ShortenedText("123456789012345678901", 21), "123456789012345678901");
}

}  // namespace
}  // namespace ombra::glintlist
