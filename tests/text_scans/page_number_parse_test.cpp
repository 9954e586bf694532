// Page numbers read from the words of a real page, as the viewer splits
// them: ParsePageNumber and the style of words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "page_number_links/scan/page_numbers.h"
#include "page_number_links/scan/style_record.h"
#include "page_number_links/scan/word_geometry.h"
#include "tests/support/viewer_test.h"
#include "tests/text_scans/scan_session.h"
#include "tests/viewer_core/bound_tables.h"

namespace ombra::test {
namespace {

using fixtures::TextLine;

// The page's words in reading order, through the host's operations, with
// the word finder and list held for the test.
class PageWordsTest : public ViewerTest {
 protected:
  // Binds the host tables, writes a 3-page document with `lines` on page 1, opens it, and holds
  // page 0's word list, keeping only its count. Words are then read by index through the finder
  // until TearDown gives the list back.
  void Open(const std::vector<TextLine>& lines) {
    BindTablesForTest();
    const std::string pdf = WriteLinesPdf(SettingsFolder(), lines, 3);
    ASSERT_EQ(RunSession("open \"" + pdf + "\"\n").status, 0);
    document_ = AcroView::GetDocModel(AcroView::GetFrontDocument());
    finder_ = PDModel::NewWordFinder(document_, 0, nullptr, nullptr, 0, 2, nullptr);
    Word* words = nullptr;
    Word* sorted = nullptr;
    PDModel::AcquireWordList(finder_, 0, &words, nullptr, &sorted, &count_);
  }
  // The list and finder are given back only when Open made a finder, and before the base teardown.
  void TearDown() override {
    if (finder_ != nullptr) {
      PDModel::ReleaseWordList(finder_, 0);
      PDModel::DestroyWordFinder(finder_);
    }
    ViewerTest::TearDown();
  }
  Word WordAt(Int32 i) { return PDModel::GetWordAt(finder_, i); }
  std::string TextOf(Int32 i) {
    // The buffer is zero-filled and holds up to 255 characters plus the terminator.
    char text[256] = {};
    PDModel::GetWordText(WordAt(i), text, sizeof text);
    return text;
  }

  Doc document_ = nullptr;
  WordFinder finder_ = nullptr;
  Int32 count_ = 0;
};

TEST_F(PageWordsTest, ParsePageNumber) {
  // The first line splits into 12 blank-separated words (indices 0–11). The 2-point line of 255
  // 'x's is word 12, which makes 13 in all.
  Open({{"12 12, 12-14 1,234 -12 ....12 0 12a (12) 12. ....... 99999999999", 30, 700, "Helvetica", 10},
        {std::string(255, 'x'), 10, 600, "Helvetica", 2}});
  // `value` is read from the leading digits: "12-14" gives 12, "1,234" gives 1, and 99999999999
  // stops at 2147483647. Non-numbers give 0. `text` is the word after its leaders are stripped
  // ("-12", "....12" become "12").
  struct Case {
    const char* word;
    bool isNumber;
    Int32 value;
    const char* text;
  } cases[] = {
      {"12", true, 12, "12"},
      {"12,", true, 12, "12,"},
      {"12-14", true, 12, "12-14"},
      {"1,234", true, 1, "1,234"},
      {"-12", true, 12, "12"},
      {"....12", true, 12, "12"},
      {"0", true, 0, "0"},
      {"12a", false, 0, "12a"},
      {"(12)", false, 0, "(12)"},
      {"12.", false, 0, "12."},
      {".......", false, 0, "......."},
      {"99999999999", true, 2147483647, "99999999999"},
  };
  ASSERT_EQ(count_, 13);
  for (Int32 i = 0; i < 12; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.word);
    ASSERT_EQ(TextOf(i), c.word);
    // Each output starts with a value the call must overwrite, so a result left from the previous
    // case cannot pass.
    Int32 value = -1, length = -1;
    char text[scan::kWordTextSize] = "left over";
    EXPECT_EQ(scan::ParsePageNumber(WordAt(i), &value, &length, text), c.isNumber);
    EXPECT_EQ(value, c.value);
    // `length` counts the whole word even where the number ends sooner: 5 for "12-14".
    EXPECT_EQ(length, static_cast<Int32>(std::strlen(c.word))) << "the whole word's count";
    EXPECT_STREQ(text, c.text);
  }
  // A word of 255 characters is not read: no number, and the buffer holds
  // nothing of the word parsed before it.
  SCOPED_TRACE("255 characters");
  ASSERT_EQ(PDModel::GetWordLength(WordAt(12)), 255);
  char text[scan::kWordTextSize] = {};
  Int32 value = -1, length = -1;
  // Parsing word 0 first leaves "12" in the buffer, so the empty text below shows that the long
  // word cleared it.
  ASSERT_TRUE(scan::ParsePageNumber(WordAt(0), &value, &length, text));
  EXPECT_FALSE(scan::ParsePageNumber(WordAt(12), &value, &length, text));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(length, 255);
  EXPECT_STREQ(text, "");
}

TEST_F(PageWordsTest, StylesDifferByFontSizeAndIndentation) {
  // By index, the words are Alpha 0, Beta 1, Gamma 2, Delta 3, Eps 4, Zeta 5. Delta differs from
  // Alpha only by starting at 90, Eps only by font, and Zeta only by size.
  Open({{"Alpha Beta", 72, 700, "Times-Roman", 12},
        {"Gamma", 72, 680, "Times-Roman", 12},
        {"Delta", 90, 660, "Times-Roman", 12},
        {"Eps", 72, 640, "Times-Bold", 12},
        {"Zeta", 72, 620, "Times-Roman", 14}});
  // With direction 0, the style's coordinate is where the word starts across the page: 72 for
  // Alpha.
  scan::gTextDirection = 0;
  const scan::StyleRecord alpha = scan::StyleOfWord(finder_, WordAt(0));
  EXPECT_EQ(alpha.coordinate, 72);
  // The size is kept in Fixed, so 12 points are 12 · kFixedOne.
  EXPECT_EQ(alpha.size, 12 * kFixedOne);
  EXPECT_STREQ(alpha.fontName, "Times-Roman");
  EXPECT_TRUE(scan::SameStyle(alpha, scan::StyleOfWord(finder_, WordAt(2)))) << "Gamma: same font, same start";
  EXPECT_FALSE(scan::SameStyle(alpha, scan::StyleOfWord(finder_, WordAt(1)))) << "Beta starts elsewhere";
  EXPECT_FALSE(scan::SameStyle(alpha, scan::StyleOfWord(finder_, WordAt(3)))) << "Delta is indented";
  EXPECT_FALSE(scan::SameStyle(alpha, scan::StyleOfWord(finder_, WordAt(4)))) << "Eps is bold";
  EXPECT_FALSE(scan::SameStyle(alpha, scan::StyleOfWord(finder_, WordAt(5)))) << "Zeta is larger";

  scan::StyleRecord record = alpha;
  record.id = 7;
  // UpdateStyleRecord answers false when the word's style equals the record (Gamma). When the
  // style differs (Delta), it answers true and rewrites the style fields but not `id`.
  EXPECT_FALSE(scan::UpdateStyleRecord(finder_, WordAt(2), &record));
  EXPECT_TRUE(scan::UpdateStyleRecord(finder_, WordAt(3), &record));
  EXPECT_EQ(record.coordinate, 90);
  EXPECT_EQ(record.id, 7) << "the id stays";
  // With 3 as the range's end, word 2 is the range's last word, which counts as a change. In the
  // range ending at 6, the word after Beta is Gamma, whose style matches Alpha's.
  EXPECT_TRUE(scan::NextWordStyleChanged(finder_, 2, 3, alpha)) << "the range's last word";
  EXPECT_FALSE(scan::NextWordStyleChanged(finder_, 1, 6, alpha)) << "Gamma after Beta";
}

}  // namespace
}  // namespace ombra::test
