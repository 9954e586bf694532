// Exception frames: a host error inside a guarded call resumes at the
// plug-in's frame with the error's code; without a frame the error reaches
// the viewer's dispatcher, which reports it and goes on.
#include <gtest/gtest.h>

#include <csetjmp>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/tables.h"
#include "viewer/core/viewer_state.h"
#include "viewer/core/core_state.h"
#include "viewer/ui/alerts.h"

namespace ombra {
namespace {

class ExceptionFrameTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
  }
};

int gRestoreCalls = 0;
Int32 gRestoreCode = 0;

[[noreturn]] void Restore(ExceptionFrame* frame, Int32 code) {
  ++gRestoreCalls;
  gRestoreCode = code;
  std::longjmp(frame->jumpBuffer, 1);
}

// A guarded run of host calls as a plug-in writes it. `failing` raises;
// answers the code the frame saw, or -1 when nothing failed. No object with
// a destructor lives between the setjmp and the calls.
Int32 Guarded(void (*failing)()) {
  ExceptionFrame frame;
  Core::PushExceptionFrame(&frame, &Restore);
  if (setjmp(frame.jumpBuffer) == 0) {
    failing();
    Core::PopExceptionFrame();
    return -1;
  }
  Core::PopExceptionFrame();
  return Core::GetExceptionCode();
}

void DivideByZero() { AcroSupport::DivideFixed(1, 0); }
void BadAtom() { Core::StringFromAtom(kNullAtom); }
void Fine() { Core::AtomFromString("fine"); }

TEST_F(ExceptionFrameTest, AFailingCallResumesAtTheFrameWithItsCode) {
  gRestoreCalls = 0;
  EXPECT_EQ(Guarded(&DivideByZero), viewer::kErrBadArgument);
  EXPECT_EQ(gRestoreCalls, 1);
  EXPECT_EQ(gRestoreCode, viewer::kErrBadArgument);
  EXPECT_EQ(Guarded(&Fine), -1);
  EXPECT_EQ(Guarded(&BadAtom), viewer::kErrBadArgument);
  EXPECT_TRUE(viewer::Core().frames.empty()) << "every frame popped";
  EXPECT_TRUE(test::ShownLines().empty()) << "a handled error shows nothing";
}

TEST_F(ExceptionFrameTest, FramesNest) {
  ExceptionFrame outer;
  Core::PushExceptionFrame(&outer, &Restore);
  if (setjmp(outer.jumpBuffer) == 0) {
    const Int32 inner = Guarded(&DivideByZero);
    EXPECT_EQ(inner, viewer::kErrBadArgument);
    EXPECT_EQ(viewer::Core().frames.size(), 1u) << "the outer frame is still there";
    Core::PopExceptionFrame();
  } else {
    Core::PopExceptionFrame();
    ADD_FAILURE() << "the inner error reached the outer frame";
  }
}

TEST_F(ExceptionFrameTest, WithoutAFrameTheDispatcherReportsTheFailure) {
  bool after = false;
  const bool ok = viewer::Dispatch("the execute procedure of menu item \"X\"", [&] {
    AcroSupport::DivideFixed(1, 0);
    after = true;
  });
  EXPECT_FALSE(ok);
  EXPECT_FALSE(after);
  ASSERT_EQ(test::ShownTexts().size(), 1u);
  EXPECT_EQ(test::ShownTexts()[0],
            "An error occurred in the execute procedure of menu item \"X\": "
            "AcroSupport.DivideFixed: division by zero");
  EXPECT_TRUE(viewer::Dispatch("a quiet call", [] { Fine(); }));
}

// An error inside a call into a plug-in made from within an operation (an
// enumeration procedure, a notification) must not jump over the viewer's
// frames to an older plug-in frame: the barrier sends it up as an exception,
// and the operation's own guard then resumes at the frame.
void FailInsideCallback() {
  viewer::CallIntoPlugIn([] {
    EXPECT_FALSE(viewer::PlugInFrameOnTop());
    AcroSupport::DivideFixed(1, 0);
  });
}

TEST_F(ExceptionFrameTest, ABarrierKeepsAnInnerErrorFromJumpingToAnOuterFrame) {
  ExceptionFrame frame;
  Core::PushExceptionFrame(&frame, &Restore);
  if (setjmp(frame.jumpBuffer) == 0) {
    EXPECT_TRUE(viewer::PlugInFrameOnTop());
    EXPECT_THROW(FailInsideCallback(), viewer::HostError);
    EXPECT_TRUE(viewer::PlugInFrameOnTop()) << "the barrier is gone again";
    Core::PopExceptionFrame();
  } else {
    Core::PopExceptionFrame();
    ADD_FAILURE() << "jumped over the barrier";
  }
}

TEST_F(ExceptionFrameTest, ADispatchedCallDropsFramesItsPlugInLeftBehind) {
  ExceptionFrame forgotten;
  viewer::Dispatch("a sloppy call", [&] { Core::PushExceptionFrame(&forgotten, &Restore); });
  EXPECT_TRUE(viewer::Core().frames.empty());
}

void ReturningRestore(ExceptionFrame*, Int32) {}

TEST_F(ExceptionFrameTest, ARestoreProcedureThatReturnsHandsTheErrorToTheDispatcher) {
  const bool ok = viewer::Dispatch("a call with a bad frame", [] {
    ExceptionFrame frame;
    Core::PushExceptionFrame(&frame, &ReturningRestore);
    AcroSupport::DivideFixed(1, 0);
  });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(viewer::Core().frames.empty());
  ASSERT_EQ(test::ShownTexts().size(), 1u);
}

TEST_F(ExceptionFrameTest, PoppingWithoutAFrameIsAnError) {
  EXPECT_THROW(Core::PopExceptionFrame(), viewer::HostError);
  EXPECT_THROW(Core::PushExceptionFrame(nullptr, &Restore), viewer::HostError);
}

}  // namespace
}  // namespace ombra
