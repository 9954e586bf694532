// Tools (SetActiveTool's calls at once, in order) and notifications (run in
// registration order, nested, with failures reported).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/host_error.h"
#include "viewer/core/plugin_loader.h"
#include "viewer/ui/notifications.h"
#include "viewer/ui/tools.h"

namespace ombra {
namespace {

// Log that the tool and notification procedures append to; SetUp clears it so each test starts
// with an empty list.
std::vector<std::string> gCalls;

class ToolsTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
    gCalls.clear();
    // The extension's name, "tools test", appears in the failure message that
    // HandlersRunInRegistrationOrder checks.
    extension_ = viewer::NewTestExtension("tools test");
  }
  template <class P>
  Callback Wrap(P* proc) {
    return Core::MakeCallback(extension_, reinterpret_cast<GenericProc>(proc));
  }
  ExtensionId extension_ = 0;
};

// Globals, so Which can tell the two tools apart by address; each test resets them because their
// state outlives a test.
ToolRecord gFirst{};
ToolRecord gSecond{};

// Any tool other than gFirst reports "second".
const char* Which(ToolRecord* tool) { return tool == &gFirst ? "first" : "second"; }

void Activate(ToolRecord* tool, Bool16 persistent) {
  gCalls.push_back(std::string("activate ") + Which(tool) + (persistent ? " persistent" : ""));
  // The tool is already the active one while its activate procedure runs.
  EXPECT_EQ(AcroView::GetActiveTool(), tool);
}
void Deactivate(ToolRecord* tool) { gCalls.push_back(std::string("deactivate ") + Which(tool)); }
Atom FirstType() { return Core::AtomFromString("VELK_first"); }

TEST_F(ToolsTest, SetActiveToolCallsDeactivateThenActivateAtOnce) {
  ToolRecord* hand = AcroView::GetActiveTool();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(viewer::ToolName(hand), "Hand");
  for (ToolRecord* tool : {&gFirst, &gSecond}) {
    *tool = ToolRecord{};
    tool->size = sizeof(ToolRecord);
    tool->activate = Wrap(&Activate);
    tool->deactivate = Wrap(&Deactivate);
    AcroView::RegisterTool(tool);
  }
  // The type is set after registration, yet ToolName then answers the type's atom string instead
  // of an empty or default name.
  gFirst.type = Wrap(&FirstType);
  EXPECT_EQ(viewer::ToolName(&gFirst), "VELK_first");

  // Hand is active here, but only our own procedures are logged, so the first call logs just the
  // activation of first.
  AcroView::SetActiveTool(&gFirst, 1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"activate first persistent"}));
  EXPECT_TRUE(viewer::ActiveToolPersistent());
  AcroView::SetActiveTool(&gSecond, 0);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"activate first persistent", "deactivate first",
                                              "activate second"}));
  // Choosing the active tool again runs no procedure but still updates persistence, here from 0 to
  // 1.
  AcroView::SetActiveTool(&gSecond, 1);
  EXPECT_EQ(gCalls.size(), 3u) << "the active tool again: no procedure runs";
  EXPECT_TRUE(viewer::ActiveToolPersistent());
  // A null tool deactivates the current one and returns to the Hand.
  AcroView::SetActiveTool(nullptr, 0);
  EXPECT_EQ(gCalls.back(), "deactivate second");
  EXPECT_EQ(AcroView::GetActiveTool(), hand);

  ToolRecord stranger{};
  stranger.size = sizeof(ToolRecord);
  // The size is valid, but the tool was never registered, so SetActiveTool throws.
  EXPECT_THROW(AcroView::SetActiveTool(&stranger, 0), viewer::HostError) << "not registered";
  ToolRecord tiny{};
  // 4 is below sizeof(ToolRecord), so RegisterTool rejects it.
  tiny.size = 4;
  EXPECT_THROW(AcroView::RegisterTool(&tiny), viewer::HostError);
}

TEST_F(ToolsTest, ForgettingAnExtensionsToolsFallsBackToTheHand) {
  gFirst = ToolRecord{};
  gFirst.size = sizeof(ToolRecord);
  gFirst.activate = Wrap(&Activate);
  AcroView::RegisterTool(&gFirst);
  AcroView::SetActiveTool(&gFirst, 0);
  // The active tool belonged to extension_; forgetting it makes a host tool active and leaves no
  // registered tools.
  viewer::ForgetToolsOf(extension_);
  EXPECT_TRUE(viewer::IsHostTool(AcroView::GetActiveTool()));
  EXPECT_TRUE(viewer::RegisteredTools().empty());
}

class NotificationsTest : public ToolsTest {};

void First(void*) { gCalls.push_back("first"); }
void Second(void* data) { gCalls.push_back(std::string("second ") + static_cast<const char*>(data)); }
void FailingHandler(void*) {
  gCalls.push_back("failing");
  // Throws, so "not reached" is never logged; the raise catches the failure, shows one message and
  // goes on to the next handler.
  Core::StringFromAtom(kNullAtom);
  gCalls.push_back("not reached");
}

TEST_F(NotificationsTest, HandlersRunInRegistrationOrderAndAFailureDoesNotStopTheOthers) {
  static char tag[] = "data";
  AcroView::RegisterNotification(kNotifyAppQuit, extension_, Wrap(&First), nullptr);
  AcroView::RegisterNotification(kNotifyAppQuit, extension_, Wrap(&FailingHandler), nullptr);
  AcroView::RegisterNotification(kNotifyAppQuit, extension_, Wrap(&Second), tag);
  // Registered for another notification, so RaiseAppQuit must not run it; "first" appears once.
  AcroView::RegisterNotification(kNotifySelectionCleared, extension_, Wrap(&First), nullptr);
  viewer::RaiseAppQuit();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "failing", "second data"}));
  ASSERT_EQ(test::ShownTexts().size(), 1u);
  EXPECT_NE(test::ShownTexts()[0].find("the handler of notification 1 of tools test"), std::string::npos);
  // A null callback is rejected.
  EXPECT_THROW(AcroView::RegisterNotification(kNotifyAppQuit, extension_, 0, nullptr), viewer::HostError);
}

std::vector<std::string>* gLog = &gCalls;
// -1 until a handler stores the injected code.
Int32 gSeenError = -1;

void OnAnnotRemoved(Page, Int32 index, Int32 error, void*) {
  gSeenError = error;
  gLog->push_back("removed " + std::to_string(index));
  // A handler that causes another notification: it runs at once, nested.
  if (index > 0) viewer::RaiseAnnotRemoved(nullptr, index - 1);
}

TEST_F(NotificationsTest, NestedRaisingRunsAtOnceAndTheErrorCodeIsInjectable) {
  AcroView::RegisterNotification(kNotifyAnnotRemoved, extension_, Wrap(&OnAnnotRemoved), nullptr);
  viewer::SetNotificationErrorCode(7);
  viewer::RaiseAnnotRemoved(nullptr, 2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"removed 2", "removed 1", "removed 0"}));
  EXPECT_EQ(gSeenError, 7);
  gCalls.clear();
  viewer::RaiseAnnotRemoved(nullptr, 40);
  // Index 40 would log 41 entries; nesting stops at 16 and reports it in a shown message.
  EXPECT_EQ(gCalls.size(), 16u) << "nesting stops at its depth limit";
  EXPECT_FALSE(test::ShownTexts().empty());
}

int gLateCalls = 0;
void Late(void*) { ++gLateCalls; }
ExtensionId gExtension = 0;
// Adds one more Late handler on each raise; one added during a raise first runs on the next raise.
void RegistersAnother(void*) {
  AcroView::RegisterNotification(kNotifyAppQuit, gExtension,
                                 Core::MakeCallback(gExtension, reinterpret_cast<GenericProc>(&Late)),
                                 nullptr);
}

TEST_F(NotificationsTest, AHandlerRegisteredWhileRaisingRunsFromTheNextNotification) {
  gExtension = extension_;
  gLateCalls = 0;
  AcroView::RegisterNotification(kNotifyAppQuit, extension_, Wrap(&RegistersAnother), nullptr);
  viewer::RaiseAppQuit();
  EXPECT_EQ(gLateCalls, 0);
  // The second raise runs only the Late handler from the first raise; the one it adds now is not
  // run yet.
  viewer::RaiseAppQuit();
  EXPECT_EQ(gLateCalls, 1);
  // Drops RegistersAnother and every Late registered so far, so the last raise runs nothing.
  viewer::ForgetNotificationsOf(extension_);
  viewer::RaiseAppQuit();
  EXPECT_EQ(gLateCalls, 1);
}

}  // namespace
}  // namespace ombra
