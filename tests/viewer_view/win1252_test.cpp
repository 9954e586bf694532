// Words reach plug-ins in Windows-1252: from poppler's code points as from UTF-8,
// a letter and the combining marks after it as one letter.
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
      // A letter followed by combining marks: the letter they compose to
      // where the code page holds it, else the letter alone.
      {"e and a grave", {'L', 'e', 'f', 'e', 0x300, 'v', 'r', 'e'}, "Lefe\xCC\x80vre", "Lef\xE8vre"},
      {"e and an acute", {'P', 'e', 0x301, 'l'}, "Pe\xCC\x81l", "P\xE9l"},
      {"o and a dieresis", {'M', 'o', 0x308}, "Mo\xCC\x88", "M\xF6"},
      {"a and a ring", {'a', 0x30A}, "a\xCC\x8A", "\xE5"},
      {"letters of the code page's 0x80 row", {'S', 0x30C, 'z', 0x30C, 'Y', 0x308},
       "S\xCC\x8Cz\xCC\x8CY\xCC\x88", "\x8A\x9E\x9F"},
      {"a composed letter the code page lacks", {'e', 0x303, 'n'}, "e\xCC\x83n", "en"},
      {"no composed letter", {'q', 0x302, 'u'}, "q\xCC\x82u", "qu"},
      {"a mark left after composing is dropped", {'e', 0x301, 0x301}, "e\xCC\x81\xCC\x81", "\xE9"},
      {"a letter the code page lacks, with its mark", {0x3B1, 0x301, 'x'}, "\xCE\xB1\xCC\x81x", "?x"},
      {"a mark with no letter before it", {0x301, 'e'}, "\xCC\x81" "e", "?e"},
      {"a composed letter given whole", {0x1EBD}, "\xE1\xBA\xBD", "?"},
      // Canonical composition only: a superscript or a ligature stays what it is.
      {"a superscript and a mark", {0xB2, 0x301}, "\xC2\xB2\xCC\x81", "\xB2"},
      {"a ligature and a mark", {0xFB01, 0x301}, "\xEF\xAC\x81\xCC\x81", "fi"},
      {"a spacing accent is a character of its own", {'e', 0xB4}, "e\xC2\xB4", "e\xB4"},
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

// The marks after what cannot be read go with it.
TEST(Win1252Test, MarksAfterWhatCannotBeReadGoWithIt) {
  const std::vector<std::uint32_t> chars{0xD800, 0x301, 'a'};
  EXPECT_EQ(viewer::Win1252FromUtf32(chars.data(), chars.size()), "?a");
  EXPECT_EQ(viewer::Win1252FromUtf8("\xFF\xCC\x81" "a"), "?a");
}

}  // namespace
}  // namespace ombra::test
