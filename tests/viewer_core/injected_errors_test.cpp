// Injected host errors: `host fail OPERATION=N` makes the N-th call of an
// operation from now on raise "Injected error", once.
#include <gtest/gtest.h>

#include <csetjmp>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/host_error.h"
#include "viewer/core/injected_errors.h"

namespace ombra {
namespace {

// Binding the tables lets the tests call host operations directly. Settings made through a session
// with Host are seen by those direct calls.
class InjectedErrorsTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
  }

  // Sends one "host" line to a session. A nonzero status fails the test.
  static void Host(const std::string& setting) {
    const test::SessionRun run = test::RunSession("host " + setting + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
  }
};

// Jumping with 1 makes the setjmp in GuardedAtomCall return nonzero, which takes its error branch.
[[noreturn]] void RestoreByJump(ExceptionFrame* frame, Int32) { std::longjmp(frame->jumpBuffer, 1); }

// One guarded call of Core.AtomFromString: the code its frame saw, or -1.
Int32 GuardedAtomCall() {
  ExceptionFrame frame;
  Core::PushExceptionFrame(&frame, &RestoreByJump);
  // The frame is pushed before setjmp and popped on both paths, so each call leaves the frame
  // stack as it found it. The code is read after the pop.
  if (setjmp(frame.jumpBuffer) == 0) {
    Core::AtomFromString("x");
    Core::PopExceptionFrame();
    return -1;
  }
  Core::PopExceptionFrame();
  return Core::GetExceptionCode();
}

TEST_F(InjectedErrorsTest, TheNthCallFailsOnce) {
  // The count of 3 runs from now. Calls one and two return -1, the third raises kErrInjected, and
  // the fourth succeeds because the injection is spent.
  Host("fail Core.AtomFromString=3");
  EXPECT_EQ(GuardedAtomCall(), -1);
  EXPECT_EQ(GuardedAtomCall(), -1);
  EXPECT_EQ(GuardedAtomCall(), viewer::kErrInjected);
  EXPECT_EQ(GuardedAtomCall(), -1) << "an injection fails one call";
  char text[64];
  AcroSupport::GetErrorText(viewer::kErrInjected, text, sizeof text);
  EXPECT_STREQ(text, "Injected error");
}

TEST_F(InjectedErrorsTest, OtherOperationsAreNotCounted) {
  Host("fail Core.AtomFromString=1");
  // DivideFixed is a different operation, so its 4 / 2 = 2 in fixed units does not use up the
  // count. The first atom call still fails.
  EXPECT_EQ(AcroSupport::DivideFixed(4 * kFixedOne, 2 * kFixedOne), 2 * kFixedOne);
  EXPECT_EQ(GuardedAtomCall(), viewer::kErrInjected);
}

TEST_F(InjectedErrorsTest, NoneClearsAndShowHostListsThePending) {
  Host("fail AcroView.PrintPages=2");
  Host("fail Core.AtomFromString=1");
  const test::SessionRun shown = test::RunSession("show host\n");
  // The expected listing names Core.AtomFromString before AcroView.PrintPages, though they were
  // set in the other order.
  EXPECT_NE(shown.out.find("fail Core.AtomFromString=1\nfail AcroView.PrintPages=2\n"), std::string::npos)
      << shown.out;
  // "none" removes only this operation's pending failure. The PrintPages failure stays, and it is
  // described without the "fail " prefix.
  Host("fail Core.AtomFromString=none");
  EXPECT_EQ(GuardedAtomCall(), -1);
  EXPECT_EQ(viewer::DescribeInjectedFailures(), std::vector<std::string>{"AcroView.PrintPages=2"});
}

TEST_F(InjectedErrorsTest, WithoutAFrameTheErrorReachesTheViewer) {
  Host("fail Core.AtomFromString=1");
  // With no frame pushed, the injected error leaves as a C++ HostError that carries both the code
  // and the text.
  try {
    Core::AtomFromString("x");
    ADD_FAILURE() << "no error";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrInjected);
    EXPECT_STREQ(e.what(), "Injected error");
  }
}

TEST_F(InjectedErrorsTest, BadSettingsAreScriptErrors) {
  // These settings lack a count, name an unknown table or operation, give 0 or a non-number, or
  // use an unknown setting. Each must fail the session and leave nothing pending.
  for (const char* bad : {"fail AcroView.PrintPages", "fail Nothing.Here=1", "fail AcroView.Nope=1",
                          "fail AcroView.PrintPages=0", "fail AcroView.PrintPages=x", "progress-monitor maybe"}) {
    SCOPED_TRACE(bad);
    const test::SessionRun run = test::RunSession(std::string("host ") + bad + "\n");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("host setting"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(viewer::DescribeInjectedFailures().empty());
}

TEST(OperationNames, FoundByTableAndName) {
  // Names take the form "Table.Operation" and are matched exactly: a bare operation name is not
  // found, and case is not folded.
  const auto printPages = viewer::FindOperation("AcroView.PrintPages");
  ASSERT_TRUE(printPages.has_value());
  EXPECT_EQ(printPages->table, TableId::AcroView);
  EXPECT_EQ(printPages->selector, 55);
  EXPECT_EQ(viewer::OperationName(*printPages), "AcroView.PrintPages");
  EXPECT_FALSE(viewer::FindOperation("PrintPages").has_value());
  EXPECT_FALSE(viewer::FindOperation("AcroView.printpages").has_value());
}

}  // namespace
}  // namespace ombra
