// The frame's guarded call: a host error inside it ends the guarded function
// at the failing call and answers the error's code, with the frame popped;
// the error text is shown in a host note.
#include <gtest/gtest.h>

#include <string>

#include "frame/host/guarded_call.h"
#include "tests/frame/frame_test_support.h"
#include "viewer/core/core_state.h"
#include "viewer/core/host_error.h"
#include "viewer/core/injected_errors.h"
#include "viewer/core/viewer_state.h"

namespace ombra::test {
namespace {

class GuardedCallTest : public BoundFrameTest {};

TEST_F(GuardedCallTest, AnswersNoErrorWhenTheFunctionReturns) {
  int steps = 0;
  EXPECT_EQ(frame::RunGuarded([&] {
              Core::AtomFromString("fine");
              ++steps;
            }),
            frame::kNoHostError);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(viewer::Core().frames.empty());
}

// The steps before the failing call stay done and are seen by the caller;
// the ones after it never run.
TEST_F(GuardedCallTest, AFailingCallEndsTheFunctionAndAnswersItsCode) {
  int steps = 0;
  FailNext("Core.AtomFromString");
  EXPECT_EQ(frame::RunGuarded([&] {
              ++steps;
              Core::AtomFromString("fails");
              ++steps;
            }),
            viewer::kErrInjected);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(viewer::Core().frames.empty());
  EXPECT_TRUE(ShownLines().empty()) << "a guarded error shows nothing by itself";
}

TEST_F(GuardedCallTest, AnInnerFailureLeavesTheOuterRunGoingOn) {
  Int32 inner = frame::kNoHostError;
  bool outerFinished = false;
  const Int32 outer = frame::RunGuarded([&] {
    inner = frame::RunGuarded([] { AcroSupport::DivideFixed(1, 0); });
    Core::AtomFromString("after the inner run");
    outerFinished = true;
  });
  EXPECT_EQ(inner, viewer::kErrBadArgument);
  EXPECT_EQ(outer, frame::kNoHostError);
  EXPECT_TRUE(outerFinished);
  EXPECT_TRUE(viewer::Core().frames.empty());
}

TEST_F(GuardedCallTest, AnErrorOfThePlugInsOwnPopsTheFrameAndGoesOn) {
  EXPECT_THROW(frame::RunGuarded([] { throw std::runtime_error("the plug-in's own"); }),
               std::runtime_error);
  EXPECT_TRUE(viewer::Core().frames.empty());
}

TEST_F(GuardedCallTest, TheErrorTextIsShownInAHostNote) {
  frame::ShowHostErrorText(viewer::kErrInjected);
  ASSERT_EQ(ShownTexts().size(), 1u);
  EXPECT_EQ(ShownTexts()[0], "Injected error");
}

}  // namespace
}  // namespace ombra::test
