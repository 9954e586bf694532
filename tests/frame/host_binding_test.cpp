// Loading a deliverable: the handshake versions, the tables it binds to, and
// the host checks of the init procedures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/frame/frame_test_support.h"
#include "tests/support/viewer_test.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"

namespace ombra::test {
namespace {

namespace vw = ombra::viewer;
using vw::PlugInStatus;

// ---- host versions and tables ----

struct BindingCase {
  // One row per host setup: `what` labels failures, `hostVersion` goes to SetHostVersion before
  // the load, and `answeredVersion` is the version citelet32 must answer in the handshake,
  // whatever the status.
  const char* what;
  UInt32 hostVersion;
  TableId table;                 // the table whose offer is changed
  std::vector<UInt32> offered;   // empty: the default offer
  // The rows show 0x20000 answered for hosts at 0x20000 or 0x30000, and the host's own 0x10000
  // answered to a 0x10000 host, which then refuses the plug-in.
  UInt32 answeredVersion;
  PlugInStatus status;
};

// Each row loads only citelet32 into a fresh viewer, so the Ombra submenu holds nothing but what
// that one load registered.
class HostBindingTest : public ViewerTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(HostBindingTest, BindsOnlyToTheTablesItNeeds) {
  const BindingCase& c = GetParam();
  vw::SetHostVersion(c.hostVersion);
  // An empty `offered` leaves every table at its default offer, so `table` matters only in rows
  // that list versions.
  if (!c.offered.empty()) vw::SetTableVersions(c.table, c.offered);
  const vw::PlugInInfo info = LoadPlugIn("citelet32");
  EXPECT_EQ(info.answeredVersion, c.answeredVersion) << c.what;
  EXPECT_EQ(info.status, c.status) << c.what << ": " << vw::PlugInStatusText(info.status);
  // On a load, the deliverable's name and its one command item are checked. On any refusal the
  // submenu must stay empty, so a refused handshake registers no menu item.
  if (c.status == PlugInStatus::kLoaded) {
    EXPECT_EQ(info.name, "VELK_citelet");
    EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), std::vector<std::string>{"Citelet"});
  } else {
    EXPECT_TRUE(MenuItemTitles("Extensions/Ombra").empty()) << c.what;
  }
  // No row shows a line, the refused handshakes included.
  EXPECT_TRUE(ShownLines().empty());
}

// Rows that offer a single table version show which tables the deliverable needs. AcroView only at
// 0x20001, or Cos only at 0x20000, refuses the handshake. Win at 0x20000 or 0x20001 still loads,
// and Win only at 0x10000 refuses.
INSTANTIATE_TEST_SUITE_P(
    Table, HostBindingTest,
    ::testing::Values(
        BindingCase{"host 0x20000", 0x20000, TableId::Win, {}, 0x20000, PlugInStatus::kLoaded},
        BindingCase{"host 0x30000 is answered 0x20000", 0x30000, TableId::Win, {}, 0x20000,
                    PlugInStatus::kLoaded},
        BindingCase{"host 0x10000 is answered 0x10000, then refused", 0x10000, TableId::Win, {},
                    0x10000, PlugInStatus::kHandshakeRefused},
        BindingCase{"AcroView only at 0x20001", 0x20000, TableId::AcroView, {0x20001}, 0x20000,
                    PlugInStatus::kHandshakeRefused},
        BindingCase{"Cos only at 0x20000", 0x20000, TableId::Cos, {0x20000}, 0x20000,
                    PlugInStatus::kHandshakeRefused},
        BindingCase{"Win only at 0x20000", 0x20000, TableId::Win, {0x20000}, 0x20000,
                    PlugInStatus::kLoaded},
        BindingCase{"Win only at 0x20001", 0x20000, TableId::Win, {0x20001}, 0x20000,
                    PlugInStatus::kLoaded},
        BindingCase{"Win below every version asked", 0x20000, TableId::Win, {0x10000}, 0x20000,
                    PlugInStatus::kHandshakeRefused}));

// ---- host checks ----

struct CheckCase {
  const char* what;
  // "viewer-version" goes through ApplyHostSetting and is dereferenced there, so every such row
  // carries a value. Any other key goes to SetHostProperty, where std::nullopt is the property
  // left unset, as in "no product" and "no CanEdit".
  const char* key;                    // host property changed, or "viewer-version"
  std::optional<std::string> value;
  std::vector<std::string> failing;   // deliverables whose init fails
  std::vector<std::string> shown;     // texts shown while loading all eleven
};

// The six deliverables whose init fails unless Product is "Exchange". The "exchange" row shows the
// comparison is case-sensitive.
const std::vector<std::string> kProductChecked = {"foldnook32", "glintlist32", "hearthset32",
                                                  "scribbet32", "tabsmith32", "threadly32"};
// The text shown once, and only by glintlist32, when the viewer version is 2.1. It is compared
// character for character with the shown text.
const char kVersionMessage[] =
    "Sorry, his version of the Glintlist plug-in has requires at least Acrobat 3.0. It will "
    "now fail to load.";

class HostCheckTest : public ViewerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(HostCheckTest, FailingChecksLoadNothingOfThePlugIn) {
  const CheckCase& c = GetParam();
  if (std::string(c.key) == "viewer-version") {
    vw::ApplyHostSetting("viewer-version", *c.value);
  } else {
    vw::SetHostProperty(c.key, c.value);
  }
  // All eleven load in one run, so each deliverable's check is seen beside the others' results.
  LoadAllPlugIns();

  std::vector<std::string> expectedItems;
  // Each deliverable's PlugInInfo is found by its file name plus ".api". A missing entry stops the
  // row.
  for (const DeliverableFacts& f : Deliverables()) {
    const vw::PlugInInfo* info = nullptr;
    for (const vw::PlugInInfo& i : vw::PlugIns()) {
      if (i.file == std::string(f.file) + ".api") info = &i;
    }
    ASSERT_NE(info, nullptr) << f.file;
    // A deliverable listed in `failing` must end in kInitFailed. Every other one must load and add
    // its product title, so the submenu lists exactly the loaded products, in load order.
    const bool fails = IndexOf(c.failing, f.file) >= 0;
    EXPECT_EQ(info->status, fails ? PlugInStatus::kInitFailed : PlugInStatus::kLoaded)
        << c.what << ": " << f.file;
    if (!fails) expectedItems.push_back(f.product);
  }
  EXPECT_EQ(MenuItemTitles("Extensions/Ombra"), expectedItems) << c.what;
  // The shown texts are compared as a whole list, so only the "viewer 2.1" row may show anything.
  EXPECT_EQ(ShownTexts(), c.shown) << c.what;
}

// CanEdit set to "0" still loads clipress32, so by these rows only a missing CanEdit fails it.
INSTANTIATE_TEST_SUITE_P(
    Table, HostCheckTest,
    ::testing::Values(
        CheckCase{"the editing edition", "Product", "Exchange", {}, {}},
        CheckCase{"product Reader", "Product", "Reader", kProductChecked, {}},
        CheckCase{"no product", "Product", std::nullopt, kProductChecked, {}},
        CheckCase{"product in other case", "Product", "exchange", kProductChecked, {}},
        CheckCase{"viewer 2.1", "viewer-version", "2.1", {"glintlist32"}, {kVersionMessage}},
        CheckCase{"viewer 4.0", "viewer-version", "4.0", {}, {}},
        CheckCase{"no CanEdit", "CanEdit", std::nullopt, {"clipress32"}, {}},
        CheckCase{"CanEdit of any text", "CanEdit", "0", {}, {}}));

class HostCheckOrderTest : public ViewerTest {};

// Product and viewer version are both wrong here, yet glintlist32 fails without its version text.
// The product check therefore runs first and ends the init before the version check shows
// anything.
TEST_F(HostCheckOrderTest, TheProductCheckComesBeforeTheViewerVersion) {
  vw::SetHostProperty("Product", "Reader");
  vw::ApplyHostSetting("viewer-version", "2.0");
  EXPECT_EQ(LoadPlugIn("glintlist32").status, PlugInStatus::kInitFailed);
  EXPECT_TRUE(ShownTexts().empty());
}

}  // namespace
}  // namespace ombra::test
