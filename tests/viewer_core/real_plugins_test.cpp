// The fixture and the session on the real deliverables: loading them
// in-process, and the tour that `make run` shows, run end to end.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "tests/support/files_and_programs.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/core_state.h"
#include "viewer/core/plugin_loader.h"

namespace ombra {
namespace {

using Names = std::vector<std::string>;

class RealPlugInsTest : public test::ViewerTest {};

TEST_F(RealPlugInsTest, TwoDeliverablesShareTheirSubmenusAndLeaveNothingHeld) {
  // The two deliverables share the Ombra submenus of Extensions and of Edit/Ombra Prefs, each
  // adding its own item to both.
  const auto loaded = LoadPlugIns({"scribbet32", "glintlist32"});
  for (const auto& info : loaded) {
    EXPECT_EQ(info.status, viewer::PlugInStatus::kLoaded) << info.file << ' ' << info.detail;
  }
  EXPECT_EQ(test::MenuItemTitles("Extensions"), Names{"Ombra"});
  EXPECT_EQ(test::MenuItemTitles("Extensions/Ombra"), (Names{"Scribbet", "Glintlist"}));
  EXPECT_EQ(test::MenuItemTitles("Edit/Ombra Prefs"), (Names{"Scribbet...", "Glintlist..."}));
  // A balance equal to a default HostBalance means the host holds nothing left over from the
  // loads.
  EXPECT_EQ(test::CurrentHostBalance(), test::HostBalance{});
  EXPECT_TRUE(test::ShownLines().empty());
}

TEST_F(RealPlugInsTest, AllElevenLoadFromTheFolder) {
  EXPECT_EQ(LoadAllPlugIns(), 11);
  Names files;
  // Drops the four-character ".api" suffix, e.g. "scribbet32.api" becomes "scribbet32", to compare
  // with the deliverable names in load order.
  for (const auto& info : viewer::PlugIns()) files.push_back(info.file.substr(0, info.file.size() - 4));
  EXPECT_EQ(files, test::AllDeliverables());
  viewer::UnloadAllPlugIns();
  for (const std::string& name : test::AllDeliverables()) {
    // RTLD_NOLOAD answers null only when the library is not mapped, so each unload must really
    // remove it.
    EXPECT_EQ(dlopen(test::PlugInPath(name).c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
        << name << " stays in memory after its unload";
  }
}

// ombra-viewer with the build's plug-ins on the sample document, running
// examples/tour.session as `make run` does.
TEST(Tour, RunsCleanlyAndShowsWhatItPromises) {
  namespace fs = std::filesystem;
  // The viewer runs in a folder of its own, as make run starts it in the
  // build folder: the tour's export is written there.
  const fs::path folder = fs::temp_directory_path() / ("ombra-tour-" + std::to_string(::getpid()));
  // One folder per process id, so concurrent test processes do not share the export.
  fs::create_directories(folder);
  // Stderr is joined to stdout, so the checks below see error lines as well.
  const std::string command = "cd " + folder.string() + " && " + OMBRA_BUILD_DIR +
                              "/bin/ombra-viewer --plugins " + test::PlugInFolder() +
                              " --settings-dir settings --fresh-settings --open " + OMBRA_BUILD_DIR +
                              "/examples/sample.pdf " + OMBRA_SOURCE_DIR + "/examples/tour.session 2>&1";
  const test::CommandRun run = test::RunCommand(command);
  const std::string& out = run.out;
  // Checked before the folder is removed, since the removal deletes the export too.
  const bool exported = fs::exists(folder / "tour-sample-list.txt");
  fs::remove_all(folder);
  EXPECT_TRUE(exported) << "the list's export is written in the viewer's current folder";
  EXPECT_EQ(run.status, 0) << out;
  // Each fragment only has to occur somewhere in the output; their order is not checked.
  for (const char* expected : {
           "11 wirelamp32.api loaded name=VELK_wirelamp",
           "  [4] \"Ombra Prefs\" name=Ombra Prefs > \"Ombra Prefs\" name=VELK:OmbraPrefsMenu\n",
           "    [10] \"Wirelamp\" name=VELK_wirelamp bitmap\n",
           "dialog 1544 \"About Glintlist\"",
           "dialog 1543 \"Citelet Preferences\"",
           "step check 1013 off",
           "[Scribbet 1.2]",
           "job 1: sample.pdf pages 3-3 level 1 binary 0 shrink 0 box [60 672 270 702]\n",
           "clipboard: \"\\\"Getting started 2\\\"\\r\\n\\r\\nOmbra Project, Ombra Sample, 01/05/24, 9:30 AM, p. 1.\"\n",
           "outline (70,100)-(260,114) width 1 rgb(0,0,0)\n> menu-state Extensions/Ombra/Wirelamp\n"
           "Extensions/Ombra/Wirelamp: enabled, marked\n",
           "    40005 \"scribbet\"\n    40006 \"foldnook\"\n",
           "    40000 \"VELK_scribbet\" grayed\n",
           "    1029 static \"Only On Page:\"",
           "  1009 listbox (7,28 460x100) items 1 top 0 sel [0] data [131072] font \"Helv\" -8\n",
           "    41000 \"Only on Page 3\" grayed\n",
           "    -1 icon 106 (18,20 27x33)",
           "Extensions/Ombra/Hearthway: enabled, not marked\n",
           "> menu Extensions/Ombra/Hearthway\n> documents\n* 1 sample.pdf (3 pages)\n",
           "\"Glint Window 1.2\" at (100,100 482x204) visible, owner the main window\n"
           "  host window 2 1 0 of glintlist32.api, Op200 calls 0\n",
           "  1016 static \"Item 3 of 3\"",
           "  control 1004: bitblt 18x20 to (0,0) bitmap #2004\n",
           "  step close\n> windows\nno windows\n",
       }) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << " missing in\n" << out;
  }
  // No step of the tour may report a failure, and no message box may go unanswered.
  EXPECT_EQ(out.find("failure "), std::string::npos) << out;
  EXPECT_EQ(out.find("unanswered"), std::string::npos) << out;
}

}  // namespace
}  // namespace ombra
