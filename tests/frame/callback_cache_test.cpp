// CallbackOf keeps one callback handle per procedure, however many
// procedures a library hands the host.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/host/library_state.h"
#include "tests/frame/frame_test_support.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/tables.h"

// The frame's binding names its library by the descriptor; this program
// stands in for a library of its own.
const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Callback test",
    .word = "callbacks",
    .commandItem = {},
    .toolbarButton = {},
};

namespace ombra::test {
namespace {

template <int N>
Bool16 Procedure() {
  return static_cast<Bool16>(N);
}

template <int... N>
std::array<GenericProc, sizeof...(N)> Procedures(std::integer_sequence<int, N...>) {
  return {reinterpret_cast<GenericProc>(&Procedure<N>)...};
}

class CallbackCacheTest : public BoundFrameTest {};

// Far more procedures than a small fixed cache held: each keeps the handle
// it was given first, and each handle calls its own procedure.
TEST_F(CallbackCacheTest, OneHandlePerProcedureHoweverMany) {
  const auto procs = Procedures(std::make_integer_sequence<int, 200>());
  std::vector<Callback> first;
  for (GenericProc proc : procs) first.push_back(frame::CallbackOf(proc));
  const std::set<Callback> distinct(first.begin(), first.end());
  EXPECT_EQ(distinct.size(), procs.size());
  EXPECT_EQ(distinct.count(0), 0u);
  for (std::size_t i = 0; i < procs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frame::CallbackOf(procs[i]), first[i]);
    EXPECT_EQ(viewer::CallbackProc(first[i]), procs[i]);
  }
  EXPECT_EQ(frame::CallbackOf(static_cast<GenericProc>(nullptr)), 0u);
}

}  // namespace
}  // namespace ombra::test
