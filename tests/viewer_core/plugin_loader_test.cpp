// The plug-in loader on the probe plug-in: file-name order, the calls and
// the versions it passes, the refusals, unloading and reloading.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "tests/support/viewer_test.h"
#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/notifications.h"

#ifndef PROBE_PLUGIN_DIR
#error "PROBE_PLUGIN_DIR must name the folder of the probe plug-ins"
#endif

namespace ombra {
namespace {

using viewer::PlugInStatus;

// Joins a file name to the probe plug-in folder fixed at build time, e.g. Probe("probe_a.api") is
// PROBE_PLUGIN_DIR + "/probe_a.api".
std::string Probe(const char* name) { return std::string(PROBE_PLUGIN_DIR) + "/" + name; }

// Reads the probe's own call record through its exported ProbeLog; a library without that symbol
// gives "(no log)" rather than a null pointer, so EXPECT_STREQ stays well defined.
const char* LogOf(const viewer::PlugInInfo& info) {
  // dlsym looks only inside the handle the loader kept, so this needs info.library to be non-null.
  auto log = reinterpret_cast<const char* (*)()>(dlsym(info.library, "ProbeLog"));
  return log ? log() : "(no log)";
}

// Each test starts from the fixture's fresh viewer state, so plug-in numbers and menu items do not
// carry over between tests.
class LoaderTest : public test::ViewerTest {};

TEST_F(LoaderTest, AFolderLoadsInFileNameOrder) {
  // Of the four .api files only probe_a and probe_b load, so the count is 2; the two that fail are
  // still listed, in sorted file-name order.
  const int loaded = viewer::LoadPlugInFolder(PROBE_PLUGIN_DIR);
  EXPECT_EQ(loaded, 2);
  const auto& plugIns = viewer::PlugIns();
  ASSERT_EQ(plugIns.size(), 4u);
  EXPECT_EQ(plugIns[0].file, "garbage.api");
  EXPECT_EQ(plugIns[0].status, PlugInStatus::kNotLoadable);
  EXPECT_EQ(plugIns[1].file, "no_main.api");
  EXPECT_EQ(plugIns[1].status, PlugInStatus::kNotLoadable);
  EXPECT_EQ(plugIns[1].detail, "the library has no PlugInMain");
  EXPECT_EQ(plugIns[2].file, "probe_a.api");
  EXPECT_EQ(plugIns[2].status, PlugInStatus::kLoaded);
  EXPECT_EQ(plugIns[2].name, "Probe_A");
  EXPECT_EQ(plugIns[3].file, "probe_b.api");
  // The two builds of the probe get distinct extension ids even though they are the same source.
  EXPECT_NE(plugIns[2].extension, plugIns[3].extension);
  EXPECT_EQ(test::MenuItemTitles("Extensions"), (std::vector<std::string>{"A", "B"}));
  // A folder that does not exist throws rather than returning 0.
  EXPECT_THROW(viewer::LoadPlugInFolder(Probe("no-such-folder")), viewer::HostError);
}

TEST_F(LoaderTest, TheStepsRunInOrderWithTheHostData) {
  const auto& info = viewer::LoadPlugIn(Probe("probe_a.api"));
  ASSERT_EQ(info.status, PlugInStatus::kLoaded) << info.detail;
  // The record proves the call order: PlugInMain gets the host version and an instance, then
  // handshake and setup get the version PlugInMain reported back, then notifications and init run.
  EXPECT_STREQ(LogOf(info), "main(0x20000,instance) handshake(0x20000) setup(0x20000) notifications init");
  EXPECT_NE(info.instance, nullptr);
  Dl_info where{};
  // dladdr on the PlugInMain symbol finds the base address of the module that holds it, which the
  // next check compares with the instance passed in.
  ASSERT_NE(dladdr(dlsym(info.library, "PlugInMain"), &where), 0);
  EXPECT_EQ(reinterpret_cast<void*>(info.instance), where.dli_fbase) << "the instance is the module base";
  // Running the item calls the probe's Execute through its callback, which appends "execute" to
  // the same record.
  EXPECT_TRUE(test::RunMenuItem("Extensions/A"));
  EXPECT_STREQ(LogOf(info), "main(0x20000,instance) handshake(0x20000) setup(0x20000) notifications init execute");
  // The probe's quit handler shows "quit A" as a host message, which ShownTexts collects.
  viewer::RaiseAppQuit();
  EXPECT_EQ(test::ShownTexts(), std::vector<std::string>{"quit A"});
}

// One load of probe_a under a refusal and a host version; status is what the loader records,
// staysLoaded whether it keeps the library open.
struct RefusalCase {
  const char* refuse;      // host property probe.refuse
  const char* hostVersion; // host setting host-version
  PlugInStatus status;
  bool staysLoaded;
};

class LoaderRefusalTest : public LoaderTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoaderRefusalTest, EachRefusalIsRecorded) {
  const RefusalCase& c = GetParam();
  // An empty refuse string sets no property, so the probe refuses nothing.
  if (*c.refuse) viewer::ApplyHostSetting("property", std::string("probe.refuse=") + c.refuse);
  viewer::ApplyHostSetting("host-version", c.hostVersion);
  const auto& info = viewer::LoadPlugIn(Probe("probe_a.api"));
  EXPECT_EQ(info.status, c.status) << viewer::PlugInStatusText(info.status);
  // A handle is kept exactly when the library was not unloaded after the refusal.
  EXPECT_EQ(info.library != nullptr, c.staysLoaded);
  EXPECT_EQ(info.unloaded, !c.staysLoaded);
}

// A host version above the probe's 0x20000 still loads, since PlugInMain reports the lower of the
// two; 0x10000 ends in a handshake refusal; handshake and setup refusals unload the library, while
// notification and init failures keep it loaded.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoaderRefusalTest,
    ::testing::Values(RefusalCase{"", "0x20000", PlugInStatus::kLoaded, true},
                      RefusalCase{"", "0x30000", PlugInStatus::kLoaded, true},
                      RefusalCase{"", "0x10000", PlugInStatus::kHandshakeRefused, false},
                      RefusalCase{"handshake", "0x20000", PlugInStatus::kHandshakeRefused, false},
                      RefusalCase{"setup", "0x20000", PlugInStatus::kSetupRefused, false},
                      RefusalCase{"notifications", "0x20000", PlugInStatus::kNotificationsFailed, true},
                      RefusalCase{"init", "0x20000", PlugInStatus::kInitFailed, true}));

// The same file under another path (a link, a folder load) is the plug-in
// already loaded: it is refused, and nothing it registers appears twice.
TEST_F(LoaderTest, ALoadedFileIsRefusedUnderAnyPath) {
  // The first load becomes plug-in 1, which the refusals below name.
  ASSERT_EQ(viewer::LoadPlugIn(Probe("probe_a.api")).status, PlugInStatus::kLoaded);
  // The link lives in the fixture's settings folder under another name, so neither the folder nor
  // the file name matches the first load.
  const std::filesystem::path link = std::filesystem::path(SettingsFolder()) / "other-name.api";
  std::filesystem::create_symlink(Probe("probe_a.api"), link);
  // Goes up and back down again, so it resolves only if the probe folder is itself named
  // probe_plugins.
  const std::string roundabout = std::string(PROBE_PLUGIN_DIR) + "/../probe_plugins/./probe_a.api";

  for (const std::string& path : {Probe("probe_a.api"), link.string(), roundabout}) {
    SCOPED_TRACE(path);
    // Taken by value: each refused load is still recorded in PlugIns(), and a reference could
    // dangle when that list grows.
    const viewer::PlugInInfo again = viewer::LoadPlugIn(path);
    EXPECT_EQ(again.status, PlugInStatus::kAlreadyLoaded);
    // The detail names the path of the first load, not the path just tried.
    EXPECT_EQ(again.detail, "the same file as plug-in 1, " + Probe("probe_a.api"));
    EXPECT_EQ(again.library, nullptr);
  }
  // Indexes 1 to 3 hold the three refusals above, and the folder adds garbage, no_main, probe_a
  // and probe_b as 4 to 7, so probe_a's second refusal is at 6.
  EXPECT_EQ(viewer::LoadPlugInFolder(PROBE_PLUGIN_DIR), 1) << "only probe_b is new";
  EXPECT_EQ(viewer::PlugIns()[6].status, PlugInStatus::kAlreadyLoaded);
  EXPECT_EQ(test::MenuItemTitles("Extensions"), (std::vector<std::string>{"A", "B"}));
  viewer::RaiseAppQuit();
  // Each probe registered its quit handler once, so each message appears once.
  EXPECT_EQ(test::ShownTexts(), (std::vector<std::string>{"quit A", "quit B"}));

  viewer::UnloadAllPlugIns();
  // After the unload the link is no longer seen as loaded, so the same file loads again through
  // it.
  EXPECT_EQ(viewer::LoadPlugIn(link.string()).status, PlugInStatus::kLoaded) << "unloaded, it loads again";
}

TEST_F(LoaderTest, AMissingTableRefusesTheHandshake) {
  // The probe asks for AcroView at 0x20002; offering only 0x20001 makes GetTable answer null and
  // Handshake return false.
  viewer::ApplyHostSetting("table", "AcroView=0x20001");
  EXPECT_EQ(viewer::LoadPlugIn(Probe("probe_a.api")).status, PlugInStatus::kHandshakeRefused);
}

TEST_F(LoaderTest, QuitRaisesNotificationOneThenUnloadsInLoadOrder) {
  viewer::LoadPlugInFolder(PROBE_PLUGIN_DIR);
  // QuitViewer first raises app-quit to every handler, then calls each unload procedure in load
  // order: A's quit and B's quit before either unload.
  viewer::QuitViewer();
  EXPECT_EQ(test::ShownTexts(),
            (std::vector<std::string>{"quit A", "quit B", "unload A", "unload B"}));
  for (const auto& info : viewer::PlugIns()) {
    EXPECT_EQ(info.library, nullptr) << info.file;
  }
  // Unloading also removes the handlers the plug-ins registered.
  EXPECT_TRUE(viewer::NotificationHandlers(kNotifyAppQuit).empty());
  // RTLD_NOLOAD returns null when the library is not resident, so this shows that dlclose really
  // took it out of memory.
  EXPECT_EQ(dlopen(Probe("probe_a.api").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
      << "the library is really unloaded";
  viewer::QuitViewer();
  // The four texts from the first quit stay; a second quit adds none.
  EXPECT_EQ(test::ShownTexts().size(), 4u) << "a second quit finds nothing to do";
}

TEST_F(LoaderTest, AReloadedLibraryStartsWithFreshStaticState) {
  viewer::LoadPlugIn(Probe("probe_a.api"));
  // ProbeMainCalls counts the PlugInMain calls kept in the probe's static data.
  auto calls = reinterpret_cast<int (*)()>(dlsym(viewer::PlugIns()[0].library, "ProbeMainCalls"));
  ASSERT_NE(calls, nullptr);
  EXPECT_EQ(calls(), 1);
  viewer::UnloadAllPlugIns();
  // This must hold for the reload below to map a fresh copy instead of reusing the old one.
  ASSERT_EQ(dlopen(Probe("probe_a.api").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);

  const auto& again = viewer::LoadPlugIn(Probe("probe_a.api"));
  ASSERT_EQ(again.status, PlugInStatus::kLoaded);
  calls = reinterpret_cast<int (*)()>(dlsym(again.library, "ProbeMainCalls"));
  // A fresh copy starts the counter from zero again, so one call gives 1, not 2, and the log holds
  // only the second load's steps.
  EXPECT_EQ(calls(), 1);
  EXPECT_STREQ(LogOf(again), "main(0x20000,instance) handshake(0x20000) setup(0x20000) notifications init");
}

TEST_F(LoaderTest, AnItemOfAnUnloadedLibraryDoesNothing) {
  viewer::LoadPlugIn(Probe("probe_a.api"));
  viewer::UnloadAllPlugIns();
  // RunMenuItem still answers true because the item is found, even though no procedure runs.
  EXPECT_TRUE(test::RunMenuItem("Extensions/A")) << "its procedure is gone: nothing runs";
}

}  // namespace
}  // namespace ombra
