// The annotation-tool layer of the four tool deliverables, through the real
// plug-ins in the viewer: activation and the Preferences shortcuts by
// modifier value, enabling, marking, the cursor, deactivation, and the
// host's Hand taking over from each tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/scripted_user.h"
#include "tests/support/viewer_test.h"
#include "tests/tools/word_grid_pdf.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/print_jobs.h"
#include "viewer/ui/alerts.h"
#include "viewer/ui/tools.h"
#include "viewer/view/input.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"
#include "viewer/view/view_state.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;

// Each entry is one plug-in. `file` is the name LoadPlugIn takes. `product` builds both the
// Extensions menu item and the Preferences caption. `word` is the part after "VELK_" in the tool's
// registered name.
struct ToolDeliverable {
  const char* file;
  const char* product;
  const char* word;
};

// The references below point into this array. The Expected* helpers and several tests compare
// entries by address, so a copy of an entry would match none of them.
const ToolDeliverable kTools[] = {
    {"scribbet32", "Scribbet", "scribbet"},
    {"foldnook32", "Foldnook", "foldnook"},
    {"clipress32", "Clipress", "clipro"},
    {"lassora32", "Lassora", "lassora"},
};
// There is no named reference for clipress32. It falls to the last branch of each Expected*
// helper, together with foldnook32.
const ToolDeliverable& kScribbet = kTools[0];
const ToolDeliverable& kFoldnook = kTools[1];
const ToolDeliverable& kLassora = kTools[3];

// Bit 0x08 decides persistence: 8, 9 and 10 must leave the tool persistent, while 0 to 3 must not.
// Values 1 and 9 set bit 0x01, which the cursor test uses.
constexpr Int32 kModifierValues[] = {0, 1, 2, 3, 8, 9, 10};

class ToolLayerTest : public ViewerTest {
 protected:
  // A fatal ASSERT in SetUp stops the test before its body runs. A plug-in that fails to load
  // therefore skips the test instead of failing it later with a confusing lookup.
  void SetUp() override {
    ViewerTest::SetUp();
    for (const ToolDeliverable& t : kTools) {
      ASSERT_EQ(LoadPlugIn(t.file).status, vw::PlugInStatus::kLoaded) << t.file;
    }
  }

  // Rewrites the fixture on every call at the same path in the settings folder. The bool is the
  // first field of OpenOptions, the read-only flag.
  ViewDoc OpenGrid(bool readOnly = false) {
    const std::string path = SettingsFolder() + "/grid.pdf";
    WriteWordGridPdf(path);
    return vw::OpenDocument(path, vw::OpenOptions{readOnly});
  }

  // Matches a registered tool by its name, "VELK_" plus `word`. When none matches, this records a
  // non-fatal failure and returns null, so the caller goes on with no tool.
  static ToolRecord* RecordOf(const ToolDeliverable& t) {
    for (ToolRecord* tool : vw::RegisteredTools()) {
      if (vw::ToolName(tool) == std::string("VELK_") + t.word) return tool;
    }
    ADD_FAILURE() << "no tool of " << t.file;
    return nullptr;
  }

  static std::string ActiveToolName() { return vw::ToolName(vw::impl::AcroView::GetActiveTool()); }

  // Preferences dialogs (template 1543) of a deliverable opened so far.
  static int PrefsDialogsOf(const ToolDeliverable& t) {
    // Counts every matching run made so far. Callers take a count before and after, and the
    // difference is what one action opened.
    int count = 0;
    for (const platform::DialogRun& run : platform::DialogRuns()) {
      if (run.shown.templateId == 1543 &&
          run.shown.caption == std::string(t.product) + " Preferences") {
        ++count;
      }
    }
    return count;
  }

  static std::string CommandItem(const ToolDeliverable& t) {
    return std::string("Extensions/Ombra/") + t.product;
  }
};

// The Preferences dialogs that one ActivateTool (menu item) opens.
int ExpectedPrefsOnActivateTool(const ToolDeliverable& t, Int32 modifiers) {
  // Worked cases: Lassora with 8 gives 1, while Scribbet with 8 gives 0. Foldnook with 10 gives 0,
  // because only exactly 8 counts for the last branch.
  const bool twoOrTen = modifiers == 2 || modifiers == 10;
  if (&t == &kScribbet) return twoOrTen ? 1 : 0;
  if (&t == &kLassora) return twoOrTen || modifiers == 8 ? 1 : 0;
  return modifiers == 8 ? 1 : 0;  // foldnook32, clipress32: once, not twice
}

// The Preferences dialogs that the host's activation alone opens.
int ExpectedPrefsOnActivation(const ToolDeliverable& t, Int32 modifiers) {
  // Scribbet and Lassora open Preferences on activation only for 2 or 10. The menu route above
  // adds 8 for Lassora alone.
  if (&t == &kScribbet || &t == &kLassora) return modifiers == 2 || modifiers == 10 ? 1 : 0;
  return modifiers == 8 ? 1 : 0;
}

TEST_F(ToolLayerTest, ActivateToolByModifierValue) {
  // Each case first clears the active tool. The tool is then newly activated, so the persistence
  // flag and the dialog count come from this activation only. Modifiers go back to 0 at once so
  // they don't leak into the checks or the next case.
  OpenGrid();
  for (const ToolDeliverable& t : kTools) {
    for (Int32 modifiers : kModifierValues) {
      SCOPED_TRACE(std::string(t.file) + " modifiers " + std::to_string(modifiers));
      vw::impl::AcroView::SetActiveTool(nullptr, 0);
      const int before = PrefsDialogsOf(t);
      vw::SetModifierKeys(modifiers);
      EXPECT_TRUE(RunMenuItem(CommandItem(t)));
      vw::SetModifierKeys(0);
      EXPECT_EQ(ActiveToolName(), std::string("VELK_") + t.word);
      // For example, 9 means persistent and 3 does not, since 9 & 8 is 8 and 3 & 8 is 0.
      EXPECT_EQ(vw::ActiveToolPersistent(), (modifiers & 0x08) != 0);
      EXPECT_EQ(PrefsDialogsOf(t) - before, ExpectedPrefsOnActivateTool(t, modifiers));
    }
  }
}

TEST_F(ToolLayerTest, HostActivationOpensPreferencesByModifierValue) {
  OpenGrid();
  for (const ToolDeliverable& t : kTools) {
    for (Int32 modifiers : kModifierValues) {
      SCOPED_TRACE(std::string(t.file) + " modifiers " + std::to_string(modifiers));
      vw::impl::AcroView::SetActiveTool(nullptr, 0);
      const int before = PrefsDialogsOf(t);
      vw::SetModifierKeys(modifiers);
      // The host's activation call is made directly, without the menu item. Only the activation
      // path's Preferences dialogs are counted here.
      vw::impl::AcroView::SetActiveTool(RecordOf(t), 0);
      vw::SetModifierKeys(0);
      EXPECT_EQ(PrefsDialogsOf(t) - before, ExpectedPrefsOnActivation(t, modifiers));
    }
  }
}

// Three states are checked in order: no document, a read-only front document, then an editable
// one. The read-only document is closed first so the editable one is in front for the last loop.
TEST_F(ToolLayerTest, ItemsEnabledOnlyForAnEditableFrontDocument) {
  for (const ToolDeliverable& t : kTools) {
    EXPECT_FALSE(MenuItemEnabled(CommandItem(t))) << t.file << " without a document";
  }
  ViewDoc readOnly = OpenGrid(true);
  for (const ToolDeliverable& t : kTools) {
    EXPECT_FALSE(MenuItemEnabled(CommandItem(t))) << t.file << " read-only";
  }
  vw::CloseDocument(readOnly);
  OpenGrid();
  for (const ToolDeliverable& t : kTools) {
    EXPECT_TRUE(MenuItemEnabled(CommandItem(t))) << t.file << " editable";
  }
}

// Marking follows the active tool: activating Foldnook moves the mark off Lassora.
TEST_F(ToolLayerTest, ItemMarkedOnlyWhileItsToolIsActive) {
  ViewDoc doc = OpenGrid();
  ASSERT_TRUE(RunMenuItem(CommandItem(kLassora)));
  for (const ToolDeliverable& t : kTools) {
    EXPECT_EQ(MenuItemMarked(CommandItem(t)), &t == &kLassora) << t.file;
  }
  ASSERT_TRUE(RunMenuItem(CommandItem(kFoldnook)));
  EXPECT_FALSE(MenuItemMarked(CommandItem(kLassora)));
  EXPECT_TRUE(MenuItemMarked(CommandItem(kFoldnook)));
  // No front document: nothing is marked, though the tool stays active.
  vw::CloseDocument(doc);
  EXPECT_FALSE(MenuItemMarked(CommandItem(kFoldnook)));
}

// Over the annotation, the tool's cursor shows only when bit 0x01 is set (1, 9). Bit 0x08 makes no
// difference. Over plain page, the tool's cursor shows with no modifiers.
TEST_F(ToolLayerTest, CursorOverAnAnnotationIsTheHostsUnlessBitOne) {
  ViewDoc doc = OpenGrid();
  PageView view = vw::HandleOf(vw::PageViewFor(doc));
  const vw::DevicePoint overAnnot{kGridAnnotDeviceX, kGridAnnotDeviceY};
  const vw::DevicePoint overPage{kGridEmptyDeviceX, kGridEmptyDeviceY};
  struct Case {
    Int32 modifiers;
    vw::DevicePoint point;
    bool toolCursor;
  } cases[] = {
      {0, overAnnot, false}, {8, overAnnot, false}, {1, overAnnot, true},
      {9, overAnnot, true},  {0, overPage, true},
  };
  // clipress32 brings its own cursor procedure.
  for (const ToolDeliverable* t : {&kScribbet, &kFoldnook, &kLassora}) {
    // The tool is activated once, and all five cases then run against it.
    ASSERT_TRUE(RunMenuItem(CommandItem(*t)));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(t->file) + " modifiers " + std::to_string(c.modifiers));
      // Clearing the cursor first keeps the previous case's cursor from passing this one.
      vw::ShowCursor(nullptr);
      vw::SetModifierKeys(c.modifiers);
      vw::MovePointer(view, c.point);
      vw::SetModifierKeys(0);
      platform::CursorInfo info;
      // A cursor counts as the tool's only if its info can be read and its resource name is
      // "#103". A failed lookup counts as the host's cursor.
      const bool pluginCursor = platform::GetCursorInfo(vw::Views().cursors.current, &info);
      EXPECT_EQ(pluginCursor && info.resourceName == "#103", c.toolCursor);
    }
  }
}

// For each tool, the deactivate procedure must clear an annotation selection but keep a text
// selection.
TEST_F(ToolLayerTest, DeactivationClearsAnAnnotationSelectionOnly) {
  ViewDoc doc = OpenGrid();
  Page page = vw::PageOf(vw::ModelOf(doc), 0);
  for (const ToolDeliverable& t : kTools) {
    SCOPED_TRACE(t.file);
    ASSERT_TRUE(RunMenuItem(CommandItem(t)));
    // The selection data is a block from the host allocator holding a copy of annotation 0, handed
    // over as a plug-in would.
    auto* block = static_cast<Annot*>(vw::impl::AcroSupport::AllocMemory(sizeof(Annot)));
    *block = vw::impl::PDModel::GetAnnot(page, 0);
    vw::SelectData(doc, vw::AtomOf("Annotation"), block);
    vw::impl::AcroView::SetActiveTool(nullptr, 0);
    EXPECT_EQ(vw::CurrentSelection(doc).type, kNullAtom);

    ASSERT_TRUE(RunMenuItem(CommandItem(t)));
    // The rectangle spans the whole 612 by 792 media box in Fixed units, so every word on page 1
    // is selected.
    FixedRect all{0, 792 * kFixedOne, 612 * kFixedOne, 0};
    TextSelection text = vw::impl::PDModel::NewTextSelectionFromRect(vw::ModelOf(doc), 0, &all);
    vw::SelectData(doc, vw::AtomOf("Text"), text);
    vw::impl::AcroView::SetActiveTool(nullptr, 0);
    EXPECT_EQ(vw::CurrentSelection(doc).type, vw::AtomOf("Text"));
    // The text selection is cleared so the next tool starts with nothing selected.
    vw::ClearCurrentSelection(doc);
  }
}

// scribbet32's `state` mirrors its tool being active; it is written by a
// Preferences OK.
std::string ScribbetStateAfterPrefsOk() {
  // The queued answer presses button 1 in the Preferences dialog. That is the OK, which writes the
  // settings file read next.
  platform::QueueDialogAnswer({platform::DialogStep::Press(1)});
  EXPECT_TRUE(RunMenuItem("Edit/Ombra Prefs/Scribbet..."));
  const std::string file = ReadSettingsFile();
  const auto section = file.find("[Scribbet 1.2]");
  const auto key = file.find("state=", section);
  // Returns "?" when the section or key is missing, so the mismatch shows in the expectation
  // message.
  if (section == std::string::npos || key == std::string::npos) return "?";
  // Six is the length of "state=". For "state=1\n" found at k, this takes substr(k + 6, 1) and
  // gives "1".
  return file.substr(key + 6, file.find_first_of("\r\n", key) - key - 6);
}

// Deactivated with no front document, the tool leaves `state` at 1; with
// one, it clears it.
TEST_F(ToolLayerTest, ScribbetStateIsClearedOnlyWhenADocumentIsOpen) {
  // With the document open, activating sets `state` to 1 and deactivating clears it. With the
  // document closed before deactivation, `state` stays at 1.
  ViewDoc doc = OpenGrid();
  ASSERT_TRUE(RunMenuItem(CommandItem(kScribbet)));
  EXPECT_EQ(ScribbetStateAfterPrefsOk(), "1");
  vw::impl::AcroView::SetActiveTool(nullptr, 0);
  EXPECT_EQ(ScribbetStateAfterPrefsOk(), "0");

  ASSERT_TRUE(RunMenuItem(CommandItem(kScribbet)));
  vw::CloseDocument(doc);
  vw::impl::AcroView::SetActiveTool(nullptr, 0);
  EXPECT_EQ(ScribbetStateAfterPrefsOk(), "1");
}

// A press at a device point of page 1 as the user makes it: who took it,
// and what it changed (annotations of the page, print jobs, dialogs, alerts,
// the selection's type afterwards).
std::string PressOutcome(ViewDoc doc, vw::DevicePoint point) {
  // Snapshots the page's annotation count and the sizes of the print job, dialog and alert lists.
  // It then runs a one-point gesture and reports the differences with the selection type, in a
  // single string that is easy to compare.
  const Page page = vw::PageOf(vw::ModelOf(doc), 0);
  const Int32 annots = vw::impl::PDModel::GetAnnotCount(page);
  const std::size_t jobs = vw::PrintJobs().size();
  const std::size_t dialogs = platform::DialogRuns().size();
  const std::size_t alerts = vw::ShownAlerts().size();
  const vw::PressResult press = vw::RunGesture(vw::HandleOf(vw::PageViewFor(doc)), {point});
  std::string taker = "not taken";
  if (press.taker == vw::PressResult::Taker::kTool) taker = "the tool " + press.name;
  if (press.taker == vw::PressResult::Taker::kAnnotation) taker = "the " + press.name + " annotation";
  const Atom selection = vw::CurrentSelection(doc).type;
  return taker + "; new annotations " + std::to_string(vw::impl::PDModel::GetAnnotCount(page) - annots) +
         ", print jobs " + std::to_string(vw::PrintJobs().size() - jobs) + ", dialogs " +
         std::to_string(platform::DialogRuns().size() - dialogs) + ", alerts " +
         std::to_string(vw::ShownAlerts().size() - alerts) + "; selection " +
         (selection == kNullAtom ? "none" : vw::AtomText(selection));
}

// Selects every word on page 1 through a text selection over the full media box.
void SelectAllWordsOfPageOne(ViewDoc doc) {
  FixedRect all{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  vw::SelectData(doc, vw::AtomOf("Text"),
                 vw::impl::PDModel::NewTextSelectionFromRect(vw::ModelOf(doc), 0, &all));
}

// The host's Hand, by its button and by its Tools menu item, after each
// tool: the Hand is active as at start, the tool's deactivate procedure ran
// (an annotation selection is cleared; Scribbet's `state` is 0), and the
// next press goes to the page or to an annotation, never to the tool.
TEST_F(ToolLayerTest, HostHandTakesOverFromEachTool) {
  // onThePage is the Hand's baseline: a press on empty page is taken by no one, changes nothing,
  // and keeps the Text selection.
  ViewDoc doc = OpenGrid();
  const vw::DevicePoint empty{kGridEmptyDeviceX, kGridEmptyDeviceY};
  const std::string onThePage = "not taken; new annotations 0, print jobs 0, dialogs 0, alerts 0; selection Text";
  // The Hand as it is before any tool was active.
  SelectAllWordsOfPageOne(doc);
  ASSERT_EQ(PressOutcome(doc, empty), onThePage);

  // An ink mark to press on, away from the words and the square.
  ASSERT_TRUE(RunMenuItem(CommandItem(kScribbet)));
  // The stroke is at device y 450 to 462, which is page y 342 to 330. That lies below the lowest
  // word line (baseline 580) and left of the square (x 480 to 560).
  const std::vector<vw::DevicePoint> stroke{{100, 450}, {110, 454}, {125, 460}, {140, 462}};
  ASSERT_EQ(vw::RunGesture(vw::HandleOf(vw::PageViewFor(doc)), stroke).taker,
            vw::PressResult::Taker::kTool);
  const Page page = vw::PageOf(vw::ModelOf(doc), 0);
  // The new ink mark is the page's last annotation.
  const Annot mark = vw::impl::PDModel::GetAnnot(page, vw::impl::PDModel::GetAnnotCount(page) - 1);
  const std::string onTheMark =
      "the VELK_scribbet annotation; new annotations 0, print jobs 0, dialogs 0, alerts 0; selection Annotation";

  // The two ways to pick the host's Hand. Captureless lambdas convert to the plain function
  // pointer.
  const struct {
    const char* name;
    bool (*press)();
  } kHands[] = {
      {"button Hand", [] { return PressButton("Hand"); }},
      {"menu Tools/Hand", [] { return RunMenuItem("Tools/Hand"); }},
  };
  for (const ToolDeliverable& t : kTools) {
    for (const auto& hand : kHands) {
      SCOPED_TRACE(std::string(t.file) + ", " + hand.name);
      ASSERT_TRUE(RunMenuItem(CommandItem(t)));
      ASSERT_EQ(ActiveToolName(), std::string("VELK_") + t.word);
      // The ink mark is selected as an Annotation on every round. A cleared selection after the
      // Hand is pressed then proves the tool's deactivate procedure ran.
      auto* block = static_cast<Annot*>(vw::impl::AcroSupport::AllocMemory(sizeof(Annot)));
      *block = mark;
      vw::SelectData(doc, vw::AtomOf("Annotation"), block);

      EXPECT_TRUE(hand.press());
      EXPECT_EQ(ActiveToolName(), "Hand");
      EXPECT_FALSE(vw::ActiveToolPersistent());
      EXPECT_EQ(vw::CurrentSelection(doc).type, kNullAtom) << "the deactivate procedure did not run";

      SelectAllWordsOfPageOne(doc);
      EXPECT_EQ(PressOutcome(doc, empty), onThePage);
      // (110, 454) is a point of the stroke, so the press must reach the mark annotation and leave
      // it selected.
      EXPECT_EQ(PressOutcome(doc, {110, 454}), onTheMark);
      // The selection is cleared so the next round starts from nothing.
      vw::ClearCurrentSelection(doc);
      if (&t == &kScribbet) {
        // A document is open, so deactivation through the Hand must have cleared `state`.
        EXPECT_EQ(ScribbetStateAfterPrefsOk(), "0");
      }
    }
  }
}

}  // namespace
}  // namespace ombra::test
