// The host's progress monitor: the record a plug-in gets, what `dump
// progress` prints of what it was told, the runs kept for the session, and a
// host without a monitor.
#include <gtest/gtest.h>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/ui/progress.h"

namespace ombra {
namespace {

// Binds the host tables so the test can call AcroView procedures directly, without a plug-in.
class ProgressMonitorTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
  }
};

// Drives the monitor as a plug-in does: begin, duration, the values, end.
void Drive(Int32 duration, std::initializer_list<Int32> values, bool end = true) {
  // GetProgressMonitor stores the client data through this pointer, and each procedure is called
  // with it.
  void* client = nullptr;
  ProgressProcs* procs = AcroView::GetProgressMonitor(&client);
  ASSERT_NE(procs, nullptr);
  procs->Begin(client);
  procs->SetDuration(duration, client);
  for (Int32 value : values) procs->SetCurrentValue(value, client);
  // With end false the run is left open, which the dump shows as a run with no "; end".
  if (end) procs->End(client);
}

TEST_F(ProgressMonitorTest, TheRecordHasFourProceduresAndClientData) {
  void* client = nullptr;
  ProgressProcs* procs = AcroView::GetProgressMonitor(&client);
  ASSERT_NE(procs, nullptr);
  // The client data is non-null, so the output parameter was really written.
  EXPECT_NE(client, nullptr) << "client data stored through the pointer";
  EXPECT_EQ(procs->reserved, nullptr);
  EXPECT_NE(procs->Begin, nullptr);
  EXPECT_NE(procs->End, nullptr);
  EXPECT_NE(procs->SetDuration, nullptr);
  EXPECT_NE(procs->SetCurrentValue, nullptr);
  // A null pointer for the client data is accepted and gives back the same record.
  EXPECT_EQ(AcroView::GetProgressMonitor(nullptr), procs) << "one record for the session";
}

TEST_F(ProgressMonitorTest, DumpShowsEveryValueOnceThenNothing) {
  const struct {
    const char* name;
    void (*drive)();
    const char* text;
  } cases[] = {
      {"nothing told", [] {}, "progress: none\n"},
      {"values after each page", [] { Drive(201, {0, 0, 96, 102, 201}); },
       "begin; duration 201; values 0 0 96 102 201 (5 updates); end\n"},
      {"no values (start and end only)", [] { Drive(803, {}); }, "begin; duration 803; end\n"},
      {"one value", [] { Drive(3, {0}); }, "begin; duration 3; values 0 (1 update); end\n"},
      {"two runs", [] { Drive(2, {0, 1}); Drive(4, {0}); },
       "begin; duration 2; values 0 1 (2 updates); end\nbegin; duration 4; values 0 (1 update); end\n"},
      {"a run still going", [] { Drive(10, {0, 5}, false); },
       "begin; duration 10; values 0 5 (2 updates)\n"},
      {"an end without a begin", [] {
         void* client = nullptr;
         ProgressProcs* procs = AcroView::GetProgressMonitor(&client);
         procs->End(client);
       }, "end\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears anything left over from the previous case before driving this one.
    viewer::TakeProgressText();
    c.drive();
    EXPECT_EQ(viewer::TakeProgressText(), c.text);
    // A second take right away finds nothing, so each dump clears what it printed.
    EXPECT_EQ(viewer::TakeProgressText(), "progress: none\n") << "a dump forgets what it printed";
  }
}

TEST_F(ProgressMonitorTest, RunsOfTheSessionAreKept) {
  Drive(201, {0, 96, 201});
  Drive(803, {});
  // Taking the text clears the dump but not the list of runs kept for the session.
  viewer::TakeProgressText();
  const auto& runs = viewer::ProgressRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].duration, 201);
  EXPECT_EQ(runs[0].values, (std::vector<Int32>{0, 96, 201}));
  EXPECT_TRUE(runs[0].ended);
  EXPECT_EQ(runs[1].duration, 803);
  EXPECT_TRUE(runs[1].values.empty());
  EXPECT_TRUE(runs[1].ended);
}

TEST_F(ProgressMonitorTest, DumpProgressCommand) {
  Drive(5, {0, 5});
  // Progress driven before the session is printed by its first dump only; the second finds none.
  const test::SessionRun run = test::RunSession("dump progress\ndump progress\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "> dump progress\nbegin; duration 5; values 0 5 (2 updates); end\n"
            "> dump progress\nprogress: none\n");
}

TEST_F(ProgressMonitorTest, AHostWithoutAMonitorAnswersNull) {
  const test::SessionRun off = test::RunSession("host progress-monitor off\n");
  ASSERT_EQ(off.status, 0) << off.err;
  // Set to a non-null value first so the test can see that GetProgressMonitor writes null through
  // the pointer when it has no monitor.
  void* client = reinterpret_cast<void*>(1);
  EXPECT_EQ(AcroView::GetProgressMonitor(&client), nullptr);
  EXPECT_EQ(client, nullptr);
  // Host settings changed by one session stay in force after it, so the monitor has to be turned
  // back on explicitly.
  const test::SessionRun on = test::RunSession("host progress-monitor on\n");
  ASSERT_EQ(on.status, 0) << on.err;
  EXPECT_NE(AcroView::GetProgressMonitor(&client), nullptr);
}

}  // namespace
}  // namespace ombra
