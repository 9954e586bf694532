// The application object of a module: attach and detach, its profile.
#include <cstdlib>
#include <cstring>

#include "platform/classlib.h"
#include "platform_test.h"

namespace {

// Counts the calls to InitInstance and ExitInstance, so the test can tell how many times attach
// and detach ran them.
class TestApp : public CWinApp {
 public:
  TestApp() : CWinApp("platform tests") {}
  int inits = 0;
  int exits = 0;
  BOOL InitInstance() override {
    ++inits;
    return TRUE;
  }
  int ExitInstance() override {
    ++exits;
    return CWinApp::ExitInstance();
  }
};

// This is the single global application object, which AppOfModule finds for this test module.
TestApp theApp;

class AppTest : public PlatformTest {};

TEST_F(AppTest, AttachRunsInitInstanceOnceAndDetachExitInstance) {
  HINSTANCE self = platform::ThisModule();
  EXPECT_EQ(platform::AppOfModule(self), &theApp);
  // The counts are taken as a baseline because theApp is global and may already have been attached
  // earlier.
  int inits = theApp.inits;
  int exits = theApp.exits;
  EXPECT_TRUE(platform::AttachModule(self));
  // The second attach still reports success, but InitInstance runs only once.
  EXPECT_TRUE(platform::AttachModule(self));
  EXPECT_EQ(theApp.inits, inits + 1);
  EXPECT_EQ(theApp.m_hInstance, self);
  ASSERT_NE(theApp.m_pszProfileName, nullptr);
  // The profile name comes from the application name "platform tests", with the space changed to
  // an underscore and ".INI" added.
  EXPECT_STREQ(theApp.m_pszProfileName, "platform_tests.INI");
  platform::DetachModule(self);
  // Only the first of the two detaches runs ExitInstance.
  platform::DetachModule(self);
  EXPECT_EQ(theApp.exits, exits + 1);
}

TEST_F(AppTest, ProfileFunctionsUseTheApplicationsOwnFileName) {
  const char* saved = theApp.m_pszProfileName;
  // The name is allocated with strdup so that the std::free below can release it; the saved
  // pointer is then put back.
  theApp.m_pszProfileName = strdup("ombra12.ini");
  EXPECT_TRUE(theApp.WriteProfileString("Citelet 1.2", "Choice", "2"));
  EXPECT_TRUE(theApp.WriteProfileInt("Citelet 1.2", "state", -5));
  // Section and key are matched without regard to case, while the file keeps the case they were
  // written with ("Choice").
  EXPECT_EQ(theApp.GetProfileString("citelet 1.2", "choice"), "2");
  EXPECT_EQ(static_cast<int>(theApp.GetProfileInt("Citelet 1.2", "state", 0)), -5);
  EXPECT_EQ(theApp.GetProfileString("Citelet 1.2", "missing", "x"), "x");
  EXPECT_EQ(ReadFile("ombra12.ini"), "[Citelet 1.2]\nChoice=2\nstate=-5\n");
  std::free(const_cast<char*>(theApp.m_pszProfileName));
  theApp.m_pszProfileName = saved;
}

TEST_F(AppTest, DialogColoursAreKept) {
  theApp.SetDialogBkColor(RGB(255, 255, 255), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(theApp.GetDialogBkColor(), 0xFFFFFFu);
  EXPECT_EQ(theApp.GetDialogTextColor(), 0xC0C0C0u);
  // With no arguments, the background colour goes back to the grey C0C0C0.
  theApp.SetDialogBkColor();
  EXPECT_EQ(theApp.GetDialogBkColor(), RGB(192, 192, 192));
}

}  // namespace
