// The texts a session script gives the plug-ins: a script is UTF-8, the
// plug-ins' captions, menu titles, button names and settings are
// Windows-1252, so a script names them, and types into their controls, in
// UTF-8; a character the code page cannot hold is a script error.
#include <gtest/gtest.h>

#include <string>

#include "frame/host/host_api.h"
#include "platform/window.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/plugin_loader.h"

namespace ombra {
namespace {

// "Préférences" as the plug-ins and the script write it.
constexpr char kTitle1252[] = "Pr\xE9" "f\xE9rences";
// The same title as kTitle1252, written as UTF-8 the way a script would write it.
constexpr char kTitleUtf8[] = "Pr\u00E9f\u00E9rences";

class ScriptTextsTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
    // Menu items made in the tests below are owned by this extension.
    extension_ = viewer::NewTestExtension("texts test");
  }
  ExtensionId extension_ = 0;
};

TEST_F(ScriptTextsTest, AWindowIsNamedAndTypedIntoInUtf8) {
  // The window keeps its title in Windows-1252; the script below finds it by the UTF-8 spelling.
  HWND window = CreateWindowEx(0, "Window", kTitle1252, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE, 5, 5, 200, 20, window,
                             reinterpret_cast<HMENU>(1001), nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  const test::SessionRun run = test::RunSession(std::string("window \"") + kTitleUtf8 +
                                                "\" set 1001 \"Caf\u00E9 \u2013 na\u00EFve \u20AC5\"\n" +
                                                "dump window \"" + kTitleUtf8 + "\" 1001\n");
  EXPECT_EQ(run.err, "");
  char typed[64];
  GetWindowText(edit, typed, sizeof typed);
  // The edit control holds the typed text converted to Windows-1252, one byte per character.
  EXPECT_STREQ(typed, "Caf\xE9 \x96 na\xEFve \x80" "5");
  // What is printed of it is UTF-8 again.
  EXPECT_NE(run.out.find("step set 1001 \"Caf\u00E9 \u2013 na\u00EFve \u20AC5\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1001 edit \"Caf\u00E9 \u2013 na\u00EFve \u20AC5\""), std::string::npos) << run.out;
}

TEST_F(ScriptTextsTest, MenuPathsButtonNamesSettingsAndHostPropertiesInUtf8) {
  Menu extensions = AcroView::AcquireMenuByName(AcroView::GetMenubar(), "Extensions");
  // The item's title is stored in Windows-1252, while the menu-state line below names it in UTF-8.
  AcroView::AddMenuItem(extensions,
                        AcroView::NewMenuItem(kTitle1252, "prefs", nullptr, 0, 0, 0, nullptr, extension_), 0);
  AcroView::ReleaseMenu(extensions);
  AcroView::AddToolbarButton(AcroView::GetToolbar(),
                             AcroView::NewToolbarButton(Core::AtomFromString("VELK:caf\xE9"), nullptr, 0, 0), 0,
                             nullptr);
  const test::SessionRun run = test::RunSession(std::string("menu-state Extensions/") + kTitleUtf8 + "\n" +
                                                "button-state VELK:caf\u00E9\n" +
                                                "setting \"" + kTitleUtf8 + "\" cl\u00E9 \"\u00E9t\u00E9\"\n" +
                                                "host property Cl\u00E9=\u00C9t\u00E9\n");
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(std::string("Extensions/") + kTitleUtf8 + ": enabled, not marked\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("VELK:caf\u00E9: enabled, not marked\n"), std::string::npos) << run.out;
  // The settings file is written in Windows-1252, both the section name here and the key and value
  // below.
  EXPECT_NE(test::ReadSettingsFile().find(std::string("[") + kTitle1252 + "]"), std::string::npos);
  EXPECT_NE(test::ReadSettingsFile().find("cl\xE9=\xE9t\xE9"), std::string::npos);
  // The host property is stored in Windows-1252, yet described again in UTF-8.
  EXPECT_EQ(viewer::HostProperty("Cl\xE9"), "\xC9t\xE9");
  EXPECT_NE(viewer::DescribeHostSettings().find("property Cl\u00E9=\u00C9t\u00E9\n"), std::string::npos);
}

TEST_F(ScriptTextsTest, ATextWindows1252CannotHoldIsAScriptError) {
  // A window titled "?" gives the "window ?" case below a window to find, so the error comes from
  // the typed text and not from a missing window.
  CreateWindowEx(0, "Window", "\x3F", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  const struct {
    const char* name;
    std::string line;
    std::string error;
  } cases[] = {
      {"a window title", "dump window \"\u2713\"", "dump window: \"\u2713\" (U+2713) is not in Windows-1252"},
      {"typed text", "window ? set 1 \"ok \u2713\"", "window: \"\u2713\" (U+2713) is not in Windows-1252"},
      {"a dialog's answer", "answer set 1 \"\U0001F600\"; press OK",
       "answer: \"\U0001F600\" (U+1F600) is not in Windows-1252"},
      {"a menu path", "menu Edit/\u2713", "menu: \"\u2713\" (U+2713) is not in Windows-1252"},
      {"a button", "button \u0141", "button: \"\u0141\" (U+0141) is not in Windows-1252"},
      {"a setting", "setting S K \u03A9", "setting: \"\u03A9\" (U+03A9) is not in Windows-1252"},
      {"a host property", "host product \u2713", "host setting product: \"\u2713\" (U+2713) is not in Windows-1252"},
      {"a C1 control character", "menu Edit/\u0081", "menu: \"\u0081\" (U+0081) is not in Windows-1252"},
      {"Latin-1, not UTF-8", "menu Edit/Caf\xE9", "menu: byte 0xE9 is not UTF-8"},
      {"a cut sequence", "setting S K \"a\xC3\"", "setting: byte 0xC3 is not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::SessionRun run = test::RunSession(c.line + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "test.session:1: " + c.error + "\n");
  }
  // Even the setting case wrote nothing, since its text was refused before anything was stored.
  EXPECT_EQ(test::ReadSettingsFile(), "") << "nothing written";
}

}  // namespace
}  // namespace ombra
