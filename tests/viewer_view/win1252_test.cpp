// Words reach plug-ins in Windows-1252: from poppler's code points as from UTF-8.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/view/win1252.h"

namespace ombra::test {
namespace {

TEST(Win1252Test, FromUtf32AsFromUtf8) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> utf32;
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"ascii", {'w', 'o', 'r', 'd'}, "word", "word"},
      {"latin-1", {0xE9, 0xA9}, "\xC3\xA9\xC2\xA9", "\xE9\xA9"},
      {"quotes and bullet", {0x201C, 0x2022, 0x201D}, "\xE2\x80\x9C\xE2\x80\xA2\xE2\x80\x9D", "\x93\x95\x94"},
      {"ligature spelt out", {0xFB01, 'n', 'e'}, "\xEF\xAC\x81ne", "fine"},
      {"soft hyphen dropped", {'a', 0xAD, 'b'}, "a\xC2\xAD" "b", "ab"},
      {"outside the code page", {0x3B1}, "\xCE\xB1", "?"},
      {"outside the first plane", {0x1D400, 'x'}, "\xF0\x9D\x90\x80x", "?x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewer::Win1252FromUtf32(c.utf32.data(), c.utf32.size()), c.expected);
    EXPECT_EQ(viewer::Win1252FromUtf8(c.utf8), c.expected);
  }
}

TEST(Win1252Test, SurrogatesAndValuesPastTheLastCodePointBecomeQuestionMarks) {
  const std::vector<std::uint32_t> chars{0xD800, 'a', 0xDFFF, 0x110000, 0x10FFFF};
  EXPECT_EQ(viewer::Win1252FromUtf32(chars.data(), chars.size()), "?a???");
  EXPECT_EQ(viewer::Win1252FromUtf32(nullptr, 0), "");
}

}  // namespace
}  // namespace ombra::test
