// The rectangle text tool's click procedure against a small in-memory host:
// modes, the mended cases, allocation failures and ownership of every block
// and selection it makes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rect_text_pick/select_text_tool.h"
#include "tests/tools/fake_host.h"

namespace ombra::lassora {
namespace {

using test::FakeHost;
using Ranges = std::vector<TextRange>;

// Word i of the fake page lies at device x 10*i .. 10*i+8.
DeviceRect OverWords(int first, int last) {
  // Spans from word first's left edge to word last's right edge, so only the centres 10*i+4 of
  // first..last fall inside. For example, OverWords(4,6) is x 40..68 and takes words 4, 5 and 6.
  return DeviceRect{static_cast<Int16>(10 * first), 0, static_cast<Int16>(10 * last + 8), 10};
}

using test::Show;

// The document's selection as text: "none", "annotation" or the ranges.
std::string CurrentSelection(FakeHost& host) {
  if (host.selectionType == kNullAtom) return "none";
  if (host.NameOf(host.selectionType) != "Text") return "annotation";
  // The ranges are read straight from the host's list, so a current selection that had been
  // destroyed would throw here.
  return Show(host.SelectionAt(static_cast<TextSelection>(host.selectionData)).ranges);
}

enum class Before { kNone, kAnnotation, kText, kTextOtherPage };

struct Case {
  const char* name;
  Before before;
  Ranges current;  // the current text selection's ranges (kText, kTextOtherPage)
  Int32 modifiers;
  DeviceRect drag;
  // The value SelectTextInRect is expected to return.
  Bool16 answer;
  const char* after;
};

// Each run builds its own FakeHost, which must be the only one installed. Its destructor at the
// end frees whatever blocks remain, after the checks below have counted them.
void RunClick(const Case& c, int failAlloc = 0) {
  SCOPED_TRACE(c.name);
  FakeHost host;
  Annot selectedAnnot{5, 1};
  switch (c.before) {
    case Before::kNone:
      break;
    case Before::kAnnotation:
      host.selectionType = host.Intern("Annotation");
      // The annotation data lives on the stack, which works because the fake host only forgets
      // non-text selection data and never frees it.
      host.selectionData = &selectedAnnot;
      break;
    case Before::kText:
    case Before::kTextOtherPage:
      host.selectionType = host.Intern("Text");
      host.selectionData =
          host.AddTextSelection(c.current, c.before == Before::kText ? host.pageNumber : 3);
      break;
  }
  host.modifiers = c.modifiers;
  host.drag = c.drag;
  // With 0 no allocation fails; with n the n-th one fails.
  host.failAlloc = failAlloc;
  const Color original = host.viewColor;

  // The press point does not matter, because the fake drag always answers host.drag.
  EXPECT_EQ(SelectTextInRect(nullptr, host.view, 5, 5, 0, 1), c.answer);
  EXPECT_EQ(CurrentSelection(host), c.after);

  // The rubber band is drawn black; the view's colour is given back.
  ASSERT_FALSE(host.colorsSet.empty());
  // The first colour set must have a zero red component, and the view must end with its original
  // colour.
  EXPECT_EQ(host.colorsSet.front().value[0], 0);
  EXPECT_EQ(host.viewColor.value[0], original.value[0]);
  EXPECT_EQ(host.viewColor.value[1], original.value[1]);
  // Every word finder and word list given back; the only live selection is
  // the current one, and the only live blocks are its ranges.
  EXPECT_EQ(host.wordFinders, 0);
  EXPECT_EQ(host.wordLists, 0);
  const bool textNow = c.after != std::string("none") && c.after != std::string("annotation");
  EXPECT_EQ(host.LiveTextSelections(), textNow ? 1 : 0);
  std::size_t owned = 0;
  // Every live block must be a range block still owned by a live selection; any block beyond those
  // is left over from the click.
  for (const auto& s : host.textSelections) owned += s.alive && s.ownedBlock ? 1 : 0;
  EXPECT_EQ(host.liveBlocks.size(), owned);
  // A click that was handled and left text selected must have shown the selection at least once.
  if (textNow && c.answer) {
    EXPECT_GE(host.shown, 1);
  }
}

// The page has words 0..19, so OverWords(0,19) covers all of them. x 500..600 lies past the last
// centre, 194, so the last case finds no words.
TEST(SelectTextInRect, ModesByModifierValue) {
  const Case cases[] = {
      {"replace over three words", Before::kNone, {}, 0, OverWords(4, 6), 1, "{4,7}"},
      {"replace a text selection", Before::kText, {{0, 5, 0, 0}}, 0, OverWords(8, 9), 1,
       "{8,10}"},
      {"add apart", Before::kText, {{0, 5, 0, 0}}, 1, OverWords(10, 12), 1, "{0,5}{10,13}"},
      {"add overlapping", Before::kText, {{0, 5, 0, 0}}, 1, OverWords(3, 6), 1, "{0,7}"},
      {"add to the last word", Before::kText, {{15, 20, 0, 0}}, 1, OverWords(0, 0), 1,
       "{0,1}{15,20}"},
      {"remove with 2", Before::kText, {{0, 10, 0, 0}}, 2, OverWords(3, 5), 1, "{0,3}{6,10}"},
      {"remove with 10", Before::kText, {{0, 10, 0, 0}}, 10, OverWords(3, 5), 1, "{0,3}{6,10}"},
      {"remove everything clears", Before::kText, {{2, 5, 0, 0}}, 2, OverWords(0, 19), 1, "none"},
      {"remove outside the selection", Before::kText, {{2, 5, 0, 0}}, 2, OverWords(8, 9), 1,
       "{2,5}"},
      {"add over an annotation selection replaces", Before::kAnnotation, {}, 1, OverWords(1, 2),
       1, "{1,3}"},
      {"add without a selection replaces", Before::kNone, {}, 1, OverWords(1, 2), 1, "{1,3}"},
      {"remove without a selection replaces", Before::kNone, {}, 2, OverWords(1, 2), 1, "{1,3}"},
      {"modifier 3 replaces", Before::kText, {{0, 5, 0, 0}}, 3, OverWords(10, 12), 1, "{10,13}"},
      {"modifier 8 replaces", Before::kText, {{0, 5, 0, 0}}, 8, OverWords(10, 12), 1, "{10,13}"},
      {"modifier 9 replaces", Before::kText, {{0, 5, 0, 0}}, 9, OverWords(10, 12), 1, "{10,13}"},
      {"text on another page: add replaces", Before::kTextOtherPage, {{0, 5, 0, 0}}, 1,
       OverWords(10, 12), 1, "{10,13}"},
      {"text on another page: remove replaces", Before::kTextOtherPage, {{0, 10, 0, 0}}, 2,
       OverWords(3, 5), 1, "{3,6}"},
      {"no words in replace clears", Before::kText, {{0, 5, 0, 0}}, 0,
       DeviceRect{500, 0, 600, 10}, 1, "none"},
  };
  for (const Case& c : cases) RunClick(c);
}

// The press falls on an annotation, so the click answers 0, the text selection stays the only live
// one, and the colour is untouched.
TEST(SelectTextInRect, PressOnAnnotationIsLeftToIt) {
  FakeHost host;
  host.annotUnderPress = true;
  host.selectionType = host.Intern("Text");
  host.selectionData = host.AddTextSelection({{0, 5, 0, 0}});
  host.drag = OverWords(1, 2);
  const Color original = host.viewColor;
  EXPECT_EQ(SelectTextInRect(nullptr, host.view, 5, 5, 0, 1), 0);
  EXPECT_EQ(CurrentSelection(host), "{0,5}");
  EXPECT_EQ(host.LiveTextSelections(), 1);
  EXPECT_EQ(host.viewColor.value[2], original.value[2]);
}

// With no document for the view the click answers 0, makes no selection, and the colour keeps its
// initial red of 0x1111.
TEST(SelectTextInRect, ViewWithoutDocumentIsNotHandled) {
  FakeHost host;
  host.document = nullptr;
  EXPECT_EQ(SelectTextInRect(nullptr, host.view, 5, 5, 0, 1), 0);
  EXPECT_EQ(host.LiveTextSelections(), 0);
  EXPECT_EQ(host.viewColor.value[0], 0x1111);
}

TEST(SelectTextInRect, FailedAllocationKeepsTheSelection) {
  // The first block is the word flags, the second the ranges.
  const Case add{"add", Before::kText, {{0, 5, 0, 0}}, 1, OverWords(10, 12), 0, "{0,5}"};
  const Case remove{"remove", Before::kText, {{0, 10, 0, 0}}, 2, OverWords(3, 5), 0,
                    "{0,10}"};
  // Each failing call number is tried with both an add and a remove, each on a fresh host; either
  // way the click answers 0 and the selection is kept.
  for (int failing : {1, 2}) {
    SCOPED_TRACE(failing);
    RunClick(add, failing);
    RunClick(remove, failing);
  }
}

}  // namespace
}  // namespace ombra::lassora
