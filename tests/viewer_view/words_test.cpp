// Words from poppler's text output: the fixed per-page lists every word
// finder sees, their reading order, quads, texts, styles, fonts and font
// metrics.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/fixtures/raw_pdf.h"
#include "tests/viewer_view/view_test_fixture.h"
#include "viewer/core/host_error.h"
#include "viewer/core/viewer_state.h"
#include "viewer/view/page_text.h"
#include "viewer/view/view_state.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;
using viewer::HostError;

double D(Fixed v) { return v / 65536.0; }

class WordsTest : public ViewTest {
 protected:
  WordFinder NewFinder() { return PD::NewWordFinder(model_, 0, nullptr, nullptr, 0, 2, nullptr); }

  std::string Text(Word w) {
    char buffer[256];
    PD::GetWordText(w, buffer, sizeof buffer);
    return buffer;
  }
};

TEST_F(WordsTest, PageWordsInReadingOrderWithTheirTexts) {
  WordFinder finder = NewFinder();
  Word* words = nullptr;
  Word* sorted = nullptr;
  Int32 count = -1;
  PD::AcquireWordList(finder, 0, &words, nullptr, &sorted, &count);
  const std::vector<std::string> expected = {"Alpha", "beta", "gamma", "delta",
                                             "epsilon", "Zeta", "eta", "Theta"};
  ASSERT_EQ(count, static_cast<Int32>(expected.size()));
  for (Int32 i = 0; i < count; ++i) {
    EXPECT_EQ(PD::GetWordAt(finder, i), words[i]);
    EXPECT_EQ(sorted[i], words[i]);
    EXPECT_EQ(Text(words[i]), expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(PD::GetWordLength(words[i]), static_cast<Int32>(expected[static_cast<std::size_t>(i)].size()));
  }
  EXPECT_EQ(PD::GetWordAt(finder, -1), nullptr);
  EXPECT_EQ(PD::GetWordAt(finder, count), nullptr);
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
}

// Values 1, 4, 3 and 8 of an upright word's quad are its left, top, right
// and bottom edges in page space (y upward): Helvetica 12 on baseline 700
// reaches from 700 - 2.484 to 700 + 8.616; "Alpha" is 30.684 points wide.
TEST_F(WordsTest, QuadCornersOfAnUprightWord) {
  WordFinder finder = NewFinder();
  Int32 count = 0;
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  Quad q{};
  ASSERT_TRUE(PD::GetWordQuad(PD::GetWordAt(finder, 0), 0, &q));
  EXPECT_NEAR(D(q.value[0]), 72.0, 0.01);      // left
  EXPECT_NEAR(D(q.value[3]), 708.616, 0.01);   // top
  EXPECT_NEAR(D(q.value[2]), 102.684, 0.01);   // right
  EXPECT_NEAR(D(q.value[7]), 697.516, 0.01);   // bottom
  // The other corners agree: top left, top right, bottom left, bottom right.
  EXPECT_EQ(q.value[1], q.value[3]);
  EXPECT_EQ(q.value[4], q.value[0]);
  EXPECT_EQ(q.value[6], q.value[2]);
  EXPECT_EQ(q.value[5], q.value[7]);
  // A word has one quad.
  EXPECT_FALSE(PD::GetWordQuad(PD::GetWordAt(finder, 0), 1, &q));
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
}

// A page turned by its /Rotate still gives its words in page space, upright.
TEST_F(WordsTest, WordsOfARotatedPageAreInPageSpace) {
  const viewer::PageWordList held = viewer::PageWords(model_, 3);
  const auto& words = *held;
  ASSERT_EQ(words.size(), 1u);
  const Quad& q = words[0].quad;
  EXPECT_NEAR(D(q.value[0]), 100.0, 0.01);     // left
  EXPECT_NEAR(D(q.value[3]), 708.616, 0.01);   // top
  EXPECT_NEAR(D(q.value[2]), 138.016, 0.01);   // right
  EXPECT_NEAR(D(q.value[7]), 697.516, 0.01);   // bottom
}

// Every finder sees the one list of a page, so the word indices of a text
// selection index a new finder's list; a page's words are read when first
// asked for.
TEST_F(WordsTest, EveryFinderSeesTheSameListReadOnce) {
  const auto& texts = viewer::Views().texts;
  EXPECT_TRUE(texts.empty()) << "opening a document read no words";
  WordFinder a = NewFinder();
  WordFinder b = NewFinder();
  Int32 na = 0, nb = 0;
  PD::AcquireWordList(a, 0, nullptr, nullptr, nullptr, &na);
  PD::AcquireWordList(b, 0, nullptr, nullptr, nullptr, &nb);
  ASSERT_EQ(na, nb);
  for (Int32 i = 0; i < na; ++i) EXPECT_EQ(PD::GetWordAt(a, i), PD::GetWordAt(b, i));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.begin()->second->pages.size(), 1u) << "only page 1 was read";
  PD::ReleaseWordList(a, 0);
  PD::DestroyWordFinder(a);
  EXPECT_EQ(Text(PD::GetWordAt(b, 2)), "gamma") << "destroying a finder keeps the page's words";
  PD::ReleaseWordList(b, 0);
  PD::DestroyWordFinder(b);
}

TEST_F(WordsTest, WordListsBalanceAndPagesAreChecked) {
  WordFinder finder = NewFinder();
  EXPECT_EQ(PD::GetWordAt(finder, 0), nullptr) << "no list acquired yet";
  Word* words = reinterpret_cast<Word*>(1);
  Int32 count = -1;
  PD::AcquireWordList(finder, 2, &words, nullptr, nullptr, &count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(words, nullptr);
  EXPECT_EQ(PD::GetWordAt(finder, 0), nullptr);
  PD::ReleaseWordList(finder, 2);
  EXPECT_THROW(PD::ReleaseWordList(finder, 2), HostError);
  EXPECT_THROW(PD::AcquireWordList(finder, 4, nullptr, nullptr, nullptr, &count), HostError);
  EXPECT_THROW(PD::AcquireWordList(finder, -1, nullptr, nullptr, nullptr, &count), HostError);
  // GetWordAt reads the page acquired last that is still held.
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  PD::AcquireWordList(finder, 1, nullptr, nullptr, nullptr, &count);
  EXPECT_EQ(Text(PD::GetWordAt(finder, 0)), "Second");
  PD::ReleaseWordList(finder, 1);
  EXPECT_EQ(Text(PD::GetWordAt(finder, 0)), "Alpha");
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
  EXPECT_THROW(PD::DestroyWordFinder(finder), HostError);
}

TEST_F(WordsTest, TextsAreBoundedAndZeroTerminated) {
  WordFinder finder = NewFinder();
  Int32 count = 0;
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  Word epsilon = PD::GetWordAt(finder, 4);
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  PD::GetWordText(epsilon, buffer, 4);
  EXPECT_STREQ(buffer, "eps");
  EXPECT_EQ(buffer[4], 'x') << "nothing written past the size";
  std::memset(buffer, 'x', sizeof buffer);
  PD::GetWordText(epsilon, buffer, 0);
  EXPECT_EQ(buffer[0], 'x');

  Font font = PD::GetStyleFont(PD::GetWordCharStyle(finder, epsilon, 0));
  char name[6];
  EXPECT_EQ(PD::GetFontName(font, name, sizeof name), 5);
  EXPECT_STREQ(name, "Helve");
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
}

struct FontCase {
  Int32 word;
  const char* font;
  double size;
  Int16 ascent;      // offset 34
  Int16 capHeight;   // offset 32
  Int16 xHeight;     // offset 30
};

// Styles and fonts: the standard fonts' metrics for fonts without a
// descriptor, the descriptor's values where the file has one.
TEST_F(WordsTest, StylesFontsAndMetrics) {
  const FontCase cases[] = {
      {0, "Helvetica", 12, 718, 718, 523},
      {5, "Times-Bold", 14, 683, 676, 461},
      {7, "OmbraSans", 10, 905, 716, 519},
  };
  WordFinder finder = NewFinder();
  Int32 count = 0;
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  for (const FontCase& c : cases) {
    Style style = PD::GetWordCharStyle(finder, PD::GetWordAt(finder, c.word), 0);
    EXPECT_NEAR(D(PD::GetStyleFontSize(style)), c.size, 0.01) << c.font;
    Font font = PD::GetStyleFont(style);
    char name[64];
    PD::GetFontName(font, name, sizeof name);
    EXPECT_STREQ(name, c.font);
    unsigned char metrics[44];
    PD::GetFontMetrics(font, metrics, sizeof metrics);
    Int16 at34, at32, at30;
    std::memcpy(&at34, metrics + 34, 2);
    std::memcpy(&at32, metrics + 32, 2);
    std::memcpy(&at30, metrics + 30, 2);
    EXPECT_EQ(at34, c.ascent) << c.font;
    EXPECT_EQ(at32, c.capHeight) << c.font;
    EXPECT_EQ(at30, c.xHeight) << c.font;
  }
  // Words of one font and size share their style.
  EXPECT_EQ(PD::GetWordCharStyle(finder, PD::GetWordAt(finder, 0), 0),
            PD::GetWordCharStyle(finder, PD::GetWordAt(finder, 4), 0));
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
}

// A font's descriptor is read from the document as it was opened, like its
// words, even when the file changed on disk before the first request.
TEST_F(WordsTest, MetricsComeFromTheDocumentAsItWasOpened) {
  fixtures::WriteRawPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"}, path_);
  WordFinder finder = NewFinder();
  Int32 count = 0;
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  ASSERT_EQ(count, 8);
  Font font = PD::GetStyleFont(PD::GetWordCharStyle(finder, PD::GetWordAt(finder, 7), 0));
  unsigned char metrics[44];
  PD::GetFontMetrics(font, metrics, sizeof metrics);
  Int16 ascent = 0;
  std::memcpy(&ascent, metrics + 34, 2);
  EXPECT_EQ(ascent, 905);
  PD::ReleaseWordList(finder, 0);
  PD::DestroyWordFinder(finder);
}

// What follows each word on the page: a space inside a line, a line end
// after the last word of a line, nothing after the page's last word.
TEST_F(WordsTest, WhatFollowsEachWord) {
  const viewer::PageWordList held = viewer::PageWords(model_, 0);
  const auto& words = *held;
  ASSERT_EQ(words.size(), 8u);
  using viewer::WordFollow;
  const WordFollow expected[] = {WordFollow::kSpace,   WordFollow::kSpace, WordFollow::kLineEnd,
                                 WordFollow::kSpace,   WordFollow::kLineEnd, WordFollow::kSpace,
                                 WordFollow::kLineEnd, WordFollow::kNothing};
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i].follow, expected[i]) << words[i].text;
  }
}

using Piece = fixtures::TextPiece;

std::string PiecesPdf(const std::string& folder, const std::vector<Piece>& pieces) {
  const std::string path = folder + "/pieces.pdf";
  fixtures::WriteTextPiecesPdf(pieces, path);
  return path;
}

// The page's words as lines of text: words joined by blanks, a line ended
// where the viewer ends it.
std::vector<std::string> PageLines(Doc model) {
  std::vector<std::string> lines(1);
  const viewer::PageWordList held = viewer::PageWords(model, 0);
  for (const viewer::PageWord& w : *held) {
    lines.back() += (lines.back().empty() ? "" : " ") + w.text;
    if (w.follow == viewer::WordFollow::kLineEnd) lines.emplace_back();
  }
  return lines;
}

// A contents page as texinfo sets it: the section numbers stand apart from
// their titles, so poppler's layout takes the column of numbers 2.1 to 2.3
// for a block of its own. The content draws each number before its title,
// and the words come line by line as a reader reads them.
TEST_F(WordsTest, SectionNumbersSetApartComeBeforeTheirTitles) {
  const std::string path = PiecesPdf(SettingsFolder(), {
      {"F1", 12, 90, 640, "1"}, {"F1", 12, 114, 640, "Introduction . . . . . . 1"},
      {"F1", 12, 90, 610, "2"}, {"F1", 12, 114, 610, "Library Functions . . . . 2"},
      {"F2", 10, 105, 590, "2.1"}, {"F2", 10, 130, 590, "Header file idn2.h . . . . 2"},
      {"F2", 10, 105, 577, "2.2"}, {"F2", 10, 130, 577, "Core Functions . . . . 3"},
      {"F2", 10, 105, 564, "2.3"}, {"F2", 10, 130, 564, "Locale Functions . . . . 4"},
  });
  const Doc model = viewer::ModelOf(viewer::OpenDocument(path));
  EXPECT_EQ(PageLines(model), (std::vector<std::string>{
                                  "1 Introduction . . . . . . 1",
                                  "2 Library Functions . . . . 2",
                                  "2.1 Header file idn2.h . . . . 2",
                                  "2.2 Core Functions . . . . 3",
                                  "2.3 Locale Functions . . . . 4",
                              }));
}

// A two-column index: the content draws the left column, then the right
// one, whose lines share the left one's baselines. Each column stays whole.
TEST_F(WordsTest, TheColumnsOfATwoColumnPageStayWhole) {
  const std::string path = PiecesPdf(SettingsFolder(), {
      {"F1", 12, 72, 700, "A"}, {"F2", 10, 72, 685, "Accuracy . . . . . . 13"},
      {"F2", 10, 72, 672, "Arithmetic . . . . . 21"}, {"F1", 12, 320, 700, "L"},
      {"F2", 10, 320, 685, "libmpfr . . . . . . . 6"}, {"F2", 10, 320, 672, "Libraries . . . . . . 6"},
  });
  const Doc model = viewer::ModelOf(viewer::OpenDocument(path));
  EXPECT_EQ(PageLines(model), (std::vector<std::string>{
                                  "A",
                                  "Accuracy . . . . . . 13",
                                  "Arithmetic . . . . . 21",
                                  "L",
                                  "libmpfr . . . . . . . 6",
                                  "Libraries . . . . . . 6",
                              }));
}

// Words are read from the file as it was opened, even when it changed on
// disk before the first word was asked for.
TEST_F(WordsTest, WordsComeFromTheFileAsItWasOpened) {
  fixtures::WriteRawPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                         "/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
                         "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
                         fixtures::StreamObject("BT /F1 12 Tf 72 700 Td (Replaced) Tj ET\n")},
                        path_);
  const viewer::PageWordList held = viewer::PageWords(model_, 0);
  ASSERT_EQ(held->size(), 8u);
  EXPECT_EQ((*held)[0].text, "Alpha");
}

// A font chosen by a graphics state (its /Font entry) names the words set in
// it, like a font of the page's resources.
TEST_F(WordsTest, AFontChosenByAGraphicsStateNamesItsWords) {
  const std::string path = SettingsFolder() + "/state-font.pdf";
  fixtures::WriteRawPdf({"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << "
                         "/Font << /F1 4 0 R >> /ExtGState << /G1 << /Font [5 0 R 11] >> >> >> "
                         "/Contents 6 0 R >>",
                         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                         "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
                         fixtures::StreamObject("BT /F1 12 Tf 72 700 Td (Plain) Tj ET\n"
                                                "q /G1 gs BT 72 650 Td (Fixed) Tj ET Q\n")},
                        path);
  const Doc model = viewer::ModelOf(viewer::OpenDocument(path));
  const viewer::PageWordList held = viewer::PageWords(model, 0);
  ASSERT_EQ(held->size(), 2u);
  const struct {
    const char* text;
    const char* font;
    double size;
  } expected[] = {{"Plain", "Helvetica", 12}, {"Fixed", "Courier", 11}};
  for (std::size_t i = 0; i < held->size(); ++i) {
    const viewer::PageWord& word = (*held)[i];
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(word.text, expected[i].text);
    EXPECT_EQ(word.style->font->name, expected[i].font);
    EXPECT_NEAR(D(word.style->size), expected[i].size, 0.01);
  }
}

// Handles of a closed document are refused, not read.
TEST_F(WordsTest, HandlesOfAClosedDocumentAreRefused) {
  WordFinder finder = NewFinder();
  Int32 count = 0;
  PD::AcquireWordList(finder, 0, nullptr, nullptr, nullptr, &count);
  Word word = PD::GetWordAt(finder, 0);
  Style style = PD::GetWordCharStyle(finder, word, 0);
  viewer::CloseDocument(doc_);
  EXPECT_THROW(PD::GetWordLength(word), HostError);
  EXPECT_THROW(PD::GetStyleFont(style), HostError);
  EXPECT_THROW(PD::GetWordAt(finder, 0), HostError);
  PD::DestroyWordFinder(finder);
  EXPECT_THROW(PD::GetWordLength(nullptr), HostError);
}

}  // namespace
}  // namespace ombra::test
