// The deliverables in the host's menus and toolbar: the shared submenus,
// each deliverable's registration order, and what a failing step leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/op_impls.h"
#include "viewer/ui/menus.h"
#include "viewer/ui/toolbar.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using vw::PlugInStatus;

class MenuRegistrationTest : public ViewerTest {};

TEST_F(MenuRegistrationTest, TwoDeliverablesShareTheSubmenus) {
  // Loaded in this order, so lassora's entries come before citelet's in every shared menu.
  LoadPlugIns({"lassora32", "citelet32"});

  const std::vector<std::string> extensions = MenuItemTitles("Extensions");
  // Both deliverables share a single "Ombra" submenu, which sits last in Extensions.
  EXPECT_EQ(std::count(extensions.begin(), extensions.end(), "Ombra"), 1);
  EXPECT_EQ(extensions.back(), "Ombra");
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), (std::vector<std::string>{"Lassora", "Citelet"}));
  EXPECT_EQ(MenuItemNames("Extensions/Ombra"),
            (std::vector<std::string>{"VELK_lassora", "VELK_citelet"}));

  const std::vector<std::string> edit = MenuItemNames("Edit");
  // "Ombra Prefs" must exist exactly once, directly after the host's "Prefs" item.
  ASSERT_GE(IndexOf(edit, "Prefs"), 0);
  EXPECT_EQ(IndexOf(edit, "Ombra Prefs"), IndexOf(edit, "Prefs") + 1);
  EXPECT_EQ(std::count(edit.begin(), edit.end(), "Ombra Prefs"), 1);
  EXPECT_EQ(MenuItemTitles("Edit/Ombra Prefs"),
            (std::vector<std::string>{"Lassora...", "Citelet..."}));
  EXPECT_EQ(MenuItemNames("Edit/Ombra Prefs"),
            (std::vector<std::string>{"VELK_lassora", "VELK_citelet"}));

  // Each About item is appended to the end of Help/About Plug-ins in load order. By the last
  // check, citelet's item has an empty name.
  const std::vector<std::string> about = MenuItemTitles("Help/About Plug-ins");
  ASSERT_GE(about.size(), 2u);
  EXPECT_EQ(about[about.size() - 2], "About Lassora...");
  EXPECT_EQ(about.back(), "About Citelet...");
  EXPECT_EQ(MenuItemNames("Help/About Plug-ins").back(), "");

  // A count of zero means every menu reference taken while registering was given back.
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
}

TEST_F(MenuRegistrationTest, AllElevenInLoadOrder) {
  // LoadAllPlugIns answers the number of plug-ins it loaded, here all eleven.
  EXPECT_EQ(LoadAllPlugIns(), 11);
  std::vector<std::string> products;
  std::vector<std::string> prefs;
  for (const DeliverableFacts& f : Deliverables()) {
    products.push_back(f.product);
    prefs.push_back(std::string(f.product) + "...");
  }
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), products);
  EXPECT_EQ(MenuItemTitles("Edit/Ombra Prefs"), prefs);
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
  EXPECT_TRUE(ShownLines().empty());
}

// ---- each deliverable's order, stopped by a failing step ----

// Which of its steps a deliverable registered.
struct Registered {
  // One flag per registration step, matching the order letters T, M, B, A and P.
  bool tool, item, button, about, prefs;
};

// Looks each step up where it lands. The tool and the items use the "VELK_" name, the toolbar
// button uses "VELK:" plus the word, and the About item is matched by its title.
Registered WhatIsRegistered(const DeliverableFacts& f) {
  const std::string name = std::string("VELK_") + f.word;
  const std::vector<std::string> about = MenuItemTitles("Help/About Plug-ins");
  return {ToolRegistered(f.word), IndexOf(MenuItemNames("Extensions/Ombra"), name) >= 0,
          IndexOf(ToolbarButtonNames(), std::string("VELK:") + f.word) >= 0,
          IndexOf(about, std::string("About ") + f.product + "...") >= 0,
          IndexOf(MenuItemNames("Edit/Ombra Prefs"), name) >= 0};
}

// The steps of the order before the first `failing` step (all of them when
// the order has none).
Registered StepsBefore(const DeliverableFacts& f, char failing) {
  // Walks the order letters until the failing letter or the end, and ignores any other letter. For
  // order "MAPB" with failing 'P', only `item` and `about` are set. Passing '\0' never matches
  // early, so every step is set.
  Registered r{};
  for (const char* step = f.order; *step != '\0' && *step != failing; ++step) {
    switch (*step) {
      case 'T': r.tool = true; break;
      case 'M': r.item = true; break;
      case 'B': r.button = true; break;
      case 'A': r.about = true; break;
      case 'P': r.prefs = true; break;
    }
  }
  return r;
}

// Each flag is compared on its own, so a failure names the deliverable, the case and the step that
// differs.
void ExpectRegistered(const DeliverableFacts& f, const Registered& expected, const char* what) {
  const Registered got = WhatIsRegistered(f);
  EXPECT_EQ(got.tool, expected.tool) << f.file << ", " << what << ": tool";
  EXPECT_EQ(got.item, expected.item) << f.file << ", " << what << ": command item";
  EXPECT_EQ(got.button, expected.button) << f.file << ", " << what << ": toolbar button";
  EXPECT_EQ(got.about, expected.about) << f.file << ", " << what << ": About item";
  EXPECT_EQ(got.prefs, expected.prefs) << f.file << ", " << what << ": preferences item";
}

class RegistrationOrderTest : public ViewerTest,
                              public ::testing::WithParamInterface<DeliverableFacts> {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the viewer exists before the settings file is written ahead of
    // any load.
    ViewerTest::SetUp();
    WriteSettingsFile(AllButtonsSettings(1));  // every button is placed when made
  }
};

TEST_P(RegistrationOrderTest, EverythingWithAWholeHost) {
  const DeliverableFacts& f = GetParam();
  EXPECT_EQ(LoadPlugIn(f.file).status, PlugInStatus::kLoaded);
  ExpectRegistered(f, StepsBefore(f, '\0'), "whole host");
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
}

TEST_P(RegistrationOrderTest, NoPrefsItemStopsAtThePreferencesStep) {
  const DeliverableFacts& f = GetParam();
  // Without the host's Prefs item the init fails at 'P'. The steps before it stay registered,
  // nothing is rolled back, and no line is shown.
  vw::SetHostMenuPresent(vw::HostMenuPart::kPrefsItem, false);
  EXPECT_EQ(LoadPlugIn(f.file).status, PlugInStatus::kInitFailed);
  ExpectRegistered(f, StepsBefore(f, 'P'), "no Prefs item");
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
  EXPECT_TRUE(ShownLines().empty());
}

TEST_P(RegistrationOrderTest, NoExtensionsMenuStopsAtTheCommandItem) {
  const DeliverableFacts& f = GetParam();
  vw::SetHostMenuPresent(vw::HostMenuPart::kExtensionsMenu, false);
  // hearthway32 is the one deliverable that loads with every step even without an Extensions menu.
  // Every other deliverable fails at its command item.
  const bool makesTheMenu = std::string(f.file) == "hearthway32";
  EXPECT_EQ(LoadPlugIn(f.file).status,
            makesTheMenu ? PlugInStatus::kLoaded : PlugInStatus::kInitFailed);
  ExpectRegistered(f, makesTheMenu ? StepsBefore(f, '\0') : StepsBefore(f, 'M'),
                   "no Extensions menu");
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
}

TEST_P(RegistrationOrderTest, AFullToolbarLeavesOnlyTheButtonOut) {
  const DeliverableFacts& f = GetParam();
  // With no room on the toolbar the load still succeeds, and only the button is missing.
  vw::SetToolbarRoom(0);
  EXPECT_EQ(LoadPlugIn(f.file).status, PlugInStatus::kLoaded);
  Registered expected = StepsBefore(f, '\0');
  expected.button = false;
  ExpectRegistered(f, expected, "full toolbar");
  EXPECT_TRUE(ShownLines().empty());
}

// A toolbar step that fails after the command item was added leaves the
// item in the submenu; the init answers false and registers nothing more.
TEST_P(RegistrationOrderTest, NoEndToolsGroupStopsAtTheButtonStep) {
  const DeliverableFacts& f = GetParam();
  // Removing the endToolsGroup button before the load leaves the anchored deliverables failing at
  // 'B'. Their earlier steps, such as the command item, remain registered.
  vw::impl::AcroView::RemoveToolbarButton(vw::FindToolbarButton("endToolsGroup"));
  const bool anchored = std::string(f.file) != "hearthway32";  // its group needs no anchor
  EXPECT_EQ(LoadPlugIn(f.file).status,
            anchored ? PlugInStatus::kInitFailed : PlugInStatus::kLoaded);
  ExpectRegistered(f, anchored ? StepsBefore(f, 'B') : StepsBefore(f, '\0'), "no endToolsGroup");
  EXPECT_EQ(CurrentHostBalance().menuReferences, 0);
}

// One instance per deliverable, in load order, named by its file name (for example "glintlist32").
INSTANTIATE_TEST_SUITE_P(Eleven, RegistrationOrderTest, ::testing::ValuesIn(Deliverables()),
                         [](const ::testing::TestParamInfo<DeliverableFacts>& info) {
                           return std::string(info.param.file);
                         });

}  // namespace
}  // namespace ombra::test
