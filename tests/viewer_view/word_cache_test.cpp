// How many pages' words a document keeps: the pages in use plus a few
// recent ones, so that memory stays flat over a long walk, while word
// finders and text selections keep what they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/pdf_fixtures.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_text.h"
#include "viewer/view/text_selections.h"

namespace ombra::test {
namespace {

namespace PD = viewer::impl::PDModel;
using viewer::kRecentWordPages;

class WordCacheTest : public ViewerTest {
 protected:
  static constexpr Int32 kPages = 40;

  void SetUp() override {
    ViewerTest::SetUp();
    const std::string path = SettingsFolder() + "/many-pages.pdf";
    fixtures::WritePdf(fixtures::ManyPages(kPages), path);
    model_ = viewer::ModelOf(viewer::OpenDocument(path));
  }

  // Reads every page's words once, front to back, as a long walk does, and
  // checks after each page that the document keeps no more than `extra`
  // pages besides the recent ones.
  void WalkAllPages(std::size_t extra = 0) {
    for (Int32 p = 0; p < kPages; ++p) {
      viewer::PageWords(model_, p);
      ASSERT_LE(viewer::KeptWordPages(model_).size(), kRecentWordPages + extra) << "after page " << p + 1;
    }
  }

  std::string Text(Word w) {
    char buffer[64];
    PD::GetWordText(w, buffer, sizeof buffer);
    return buffer;
  }

  WordFinder NewFinder() { return PD::NewWordFinder(model_, 0, nullptr, nullptr, 0, 2, nullptr); }

  static std::vector<Int32> LastPages(std::size_t n) {
    std::vector<Int32> pages;
    for (Int32 p = kPages - static_cast<Int32>(n); p < kPages; ++p) pages.push_back(p);
    return pages;
  }

  Doc model_ = nullptr;
};

TEST_F(WordCacheTest, ALongWalkKeepsOnlyTheRecentPages) {
  WalkAllPages();
  EXPECT_EQ(viewer::KeptWordPages(model_), LastPages(kRecentWordPages));
}

// A finder's acquired list stays, with valid word handles, however far
// another finder walks; once released it is dropped like any other page.
TEST_F(WordCacheTest, AnAcquiredListOutlivesTheWalkAndIsDroppedAfterItsRelease) {
  WordFinder held = NewFinder();
  Int32 count = 0;
  Word* words = nullptr;
  PD::AcquireWordList(held, 0, &words, nullptr, nullptr, &count);
  ASSERT_EQ(count, 2);
  const Word first = words[0];

  WordFinder walker = NewFinder();
  for (Int32 p = 1; p < kPages; ++p) {
    Int32 n = 0;
    PD::AcquireWordList(walker, p, nullptr, nullptr, nullptr, &n);
    PD::ReleaseWordList(walker, p);
    ASSERT_LE(viewer::KeptWordPages(model_).size(), kRecentWordPages + 1) << "after page " << p + 1;
  }
  std::vector<Int32> expected{0};
  for (Int32 p : LastPages(kRecentWordPages)) expected.push_back(p);
  EXPECT_EQ(viewer::KeptWordPages(model_), expected);
  EXPECT_EQ(PD::GetWordAt(held, 0), first);
  EXPECT_EQ(Text(first), "Page");
  EXPECT_EQ(Text(words[1]), "1");

  PD::ReleaseWordList(held, 0);
  WalkAllPages();
  EXPECT_EQ(viewer::KeptWordPages(model_), LastPages(kRecentWordPages));
  PD::DestroyWordFinder(walker);
  PD::DestroyWordFinder(held);
}

// A page read again after it was dropped gives the same words, boxes and
// styles, so that word indices kept elsewhere still index it.
TEST_F(WordCacheTest, APageReadAgainGivesTheSameWords) {
  std::vector<std::string> texts;
  std::vector<FixedRect> boxes;
  std::vector<const viewer::TextStyle*> styles;
  for (const viewer::PageWord& w : *viewer::PageWords(model_, 5)) {
    texts.push_back(w.text);
    boxes.push_back(w.box);
    styles.push_back(w.style);
  }
  WalkAllPages();
  ASSERT_EQ(viewer::KeptWordPages(model_), LastPages(kRecentWordPages)) << "page 6 was dropped";
  const viewer::PageWordList again = viewer::PageWords(model_, 5);
  ASSERT_EQ(again->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*again)[i].text, texts[i]);
    EXPECT_EQ((*again)[i].box.left, boxes[i].left);
    EXPECT_EQ((*again)[i].box.top, boxes[i].top);
    EXPECT_EQ((*again)[i].style, styles[i]);
  }
}

// A text selection keeps its words across a walk, and a pass over them
// keeps its page while the procedure of each run reads every other page.
TEST_F(WordCacheTest, ATextSelectionKeepsItsWords) {
  const FixedRect wholePage{0, 792 << 16, 612 << 16, 0};
  const viewer::TextSelectionObject& selection = viewer::MakeTextSelectionFromRect(model_, 0, wholePage);
  WalkAllPages();
  EXPECT_EQ(viewer::SelectedWordTexts(selection), (std::vector<std::string>{"Page", "1"}));

  std::vector<std::string> runs;
  viewer::ForEachSelectedRun(selection, [&](const viewer::PageWord& word, const std::string& run) {
    for (Int32 p = 1; p < kPages; ++p) viewer::PageWords(model_, p);
    runs.push_back(word.text + "|" + run);
    return true;
  });
  EXPECT_EQ(runs, (std::vector<std::string>{"Page|Page ", "1|1"}));
}

}  // namespace
}  // namespace ombra::test
