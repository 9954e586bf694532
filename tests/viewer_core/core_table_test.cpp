// The Core and AcroSupport tables as a plug-in sees them: atoms, callbacks,
// tables by version, host properties, memory, fixed arithmetic, paths.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "frame/host/host_api.h"
#include "tests/support/viewer_test.h"
#include "tests/viewer_core/bound_tables.h"
#include "viewer/core/callbacks.h"
#include "viewer/core/host_error.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/host_settings.h"
#include "viewer/core/paths.h"
#include "viewer/core/tables.h"

namespace ombra {
namespace {

// The tables are bound after the base SetUp, so calls such as Core::AtomFromString go through
// gBoundTables as a plug-in's would.
class CoreTableTest : public test::ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    test::BindTablesForTest();
  }
};

TEST_F(CoreTableTest, AtomsAreMadeOnceAndLookedUpWithoutMaking) {
  // Seeded with 77 so that a failed lookup visibly resets it to kNullAtom.
  Atom found = 77;
  EXPECT_FALSE(Core::LookUpAtom("VELK_glintroll", &found));
  EXPECT_EQ(found, kNullAtom);

  const Atom atom = Core::AtomFromString("VELK_glintroll");
  EXPECT_NE(atom, kNullAtom);
  EXPECT_EQ(Core::AtomFromString("VELK_glintroll"), atom);
  EXPECT_NE(Core::AtomFromString("velk_glintroll"), atom) << "atoms are case-sensitive";
  EXPECT_TRUE(Core::LookUpAtom("VELK_glintroll", &found));
  EXPECT_EQ(found, atom);
  EXPECT_STREQ(Core::StringFromAtom(atom), "VELK_glintroll");
  EXPECT_THROW(Core::StringFromAtom(kNullAtom), viewer::HostError);
}

// The distinct return values show which procedure a callback handle reaches.
Bool16 AnswerSeven(void*) { return 7; }
Bool16 AnswerEight(void*) { return 8; }

TEST_F(CoreTableTest, CallbacksAreNonZeroHandlesToTheirProcedures) {
  const ExtensionId extension = viewer::NewTestExtension("test");
  const Callback seven = Core::MakeCallback(extension, reinterpret_cast<GenericProc>(&AnswerSeven));
  const Callback eight = Core::MakeCallback(extension, reinterpret_cast<GenericProc>(&AnswerEight));
  EXPECT_NE(seven, 0u);
  EXPECT_NE(seven, eight);
  EXPECT_EQ(viewer::CallbackAs<ItemProc>(seven)(nullptr), 7);
  EXPECT_EQ(viewer::CallbackAs<ItemProc>(eight)(nullptr), 8);
  EXPECT_EQ(viewer::CallbackExtension(seven), extension);
  // Handle 0 and a handle never issued both resolve to no procedure.
  EXPECT_EQ(viewer::CallbackProc(0), nullptr);
  EXPECT_EQ(viewer::CallbackProc(eight + 100), nullptr);
  EXPECT_THROW(Core::MakeCallback(extension, nullptr), viewer::HostError);

  viewer::RetireCallbacks(extension);
  EXPECT_EQ(viewer::CallbackProc(seven), nullptr) << "a callback of an unloaded library is dead";
}

struct TableCase {
  const char* table;
  // When `offered` is empty, the viewer's default offer is used.
  std::vector<UInt32> offered;  // empty: the default offer
  UInt32 requested;
  bool answered;
};

class GetTableTest : public CoreTableTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(GetTableTest, AnswersATableOfferedAtTheVersionOrHigher) {
  const TableCase& c = GetParam();
  // The versions are written in decimal: {0x20000, 0x20002} becomes "Win=131072,131074".
  if (!c.offered.empty()) viewer::ApplyHostSetting("table", std::string(c.table) + "=" + [&] {
    std::string list;
    for (UInt32 v : c.offered) list += (list.empty() ? "" : ",") + std::to_string(v);
    return list;
  }());
  const HostTable table = Core::GetTable(Core::AtomFromString(c.table), c.requested);
  EXPECT_EQ(table != nullptr, c.answered);
}

// A table is answered when an offered version is at least the one requested. Win offered 0x20000
// and 0x20002 answers 0x20001, but 0x20000 alone does not. Forms is never answered.
INSTANTIATE_TEST_SUITE_P(
    Versions, GetTableTest,
    ::testing::Values(TableCase{"AcroView", {}, 0x20002, true},
                      TableCase{"AcroView", {}, 0x20001, true},
                      TableCase{"AcroView", {}, 0x20003, false},
                      TableCase{"AcroView", {0x20001}, 0x20002, false},
                      TableCase{"AcroView", {0x20001}, 0x20001, true},
                      TableCase{"Win", {0x20000}, 0x20002, false},
                      TableCase{"Win", {0x20000}, 0x20001, false},
                      TableCase{"Win", {0x20000}, 0x20000, true},
                      TableCase{"Win", {0x20000, 0x20002}, 0x20001, true},
                      TableCase{"Core", {}, 0x20000, true},
                      TableCase{"Core", {}, 0x20002, false},
                      TableCase{"PDModel", {}, 0x20002, true},
                      TableCase{"Forms", {}, 0x20000, false}));

TEST_F(CoreTableTest, GetTableAnswersTheTableItself) {
  EXPECT_EQ(Core::GetTable(Core::AtomFromString("AcroView"), 0x20002),
            viewer::TableProcs(TableId::AcroView).data());
  // The value "none" withdraws the Cos table.
  viewer::ApplyHostSetting("table", "Cos=none");
  EXPECT_EQ(Core::GetTable(Core::AtomFromString("Cos"), 0x20000), nullptr);
}

TEST_F(CoreTableTest, HostPropertiesAreSettable) {
  const Atom product = Core::AtomFromString("Product");
  const Atom canEdit = Core::AtomFromString("CanEdit");
  EXPECT_STREQ(Core::GetHostProperty(product), "Exchange");
  EXPECT_STREQ(Core::GetHostProperty(canEdit), "1");
  EXPECT_EQ(Core::GetHostProperty(Core::AtomFromString("Unknown")), nullptr);

  // "none" removes a property entirely, so the lookup returns null.
  viewer::ApplyHostSetting("product", "Reader");
  viewer::ApplyHostSetting("can-edit", "none");
  EXPECT_STREQ(Core::GetHostProperty(product), "Reader");
  EXPECT_EQ(Core::GetHostProperty(canEdit), nullptr);
  viewer::ApplyHostSetting("product", "none");
  EXPECT_EQ(Core::GetHostProperty(product), nullptr);
}

TEST_F(CoreTableTest, HostSettingsRefuseBadValues) {
  // Each pair is refused with std::invalid_argument. The pairs include a malformed number, a
  // negative room, an unknown table, a missing "=", and an unknown setting.
  for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"viewer-version", "x"}, {"table", "Nope=0x20000"}, {"table", "AcroView"},
           {"host-version", "12abc"}, {"toolbar-room", "-1"}, {"extensions-menu", "maybe"},
           {"no-such-setting", "1"}}) {
    EXPECT_THROW(viewer::ApplyHostSetting(name, value), std::invalid_argument) << name << ' ' << value;
  }
  viewer::ApplyHostSetting("viewer-version", "2.1");
  Int16 major = 0, minor = 0;
  AcroView::GetViewerVersion(&major, &minor);
  EXPECT_EQ(major, 2);
  EXPECT_EQ(minor, 1);
}

TEST_F(CoreTableTest, MemoryBlocksAreTrackedAndBadFreesRefused) {
  // A zero-byte request still yields a distinct non-null block that counts as outstanding.
  void* a = AcroSupport::AllocMemory(16);
  void* b = AcroSupport::AllocMemory(0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(viewer::OutstandingBlockCount(), 2u);
  std::memset(a, 'x', 16);
  void* grown = AcroSupport::ReallocMemory(a, 4096);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(static_cast<char*>(grown)[15], 'x');
  // Only the 4096 grown bytes count. The zero-byte block adds nothing.
  EXPECT_EQ(viewer::OutstandingBlockBytes(), 4096u);
  AcroSupport::FreeMemory(grown);
  AcroSupport::FreeMemory(b);
  // Freeing null is accepted and releases nothing. The count then drops to 0 from the two real
  // frees.
  AcroSupport::FreeMemory(nullptr);
  EXPECT_EQ(viewer::OutstandingBlockCount(), 0u);

  int local = 0;
  // A pointer the host never allocated, and a block freed twice, both throw HostError.
  EXPECT_THROW(AcroSupport::FreeMemory(&local), viewer::HostError);
  EXPECT_THROW(AcroSupport::FreeMemory(grown), viewer::HostError) << "freed twice";
}

TEST_F(CoreTableTest, AllocationFailureCanBeInjected) {
  // FailAllocationsAfter(1) lets the first allocation succeed. Every later allocation and
  // reallocation then returns null.
  viewer::FailAllocationsAfter(1);
  void* first = AcroSupport::AllocMemory(8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(AcroSupport::AllocMemory(8), nullptr);
  EXPECT_EQ(AcroSupport::ReallocMemory(first, 64), nullptr);
  EXPECT_TRUE(viewer::IsHostBlock(first)) << "a failed realloc keeps the old block";
  AcroSupport::FreeMemory(first);
}

struct FixedCase {
  Fixed a;
  Fixed b;
  Fixed product;
  Fixed quotient;
};

TEST_F(CoreTableTest, FixedArithmeticRoundsToNearestAndSaturates) {
  // Fixed is 16.16, so 0x10000 is 1. Worked values: 1/3 is 65536/3 = 21845.33, which gives 0x5555,
  // and 2/3 is 43690.67, which gives 0xAAAB. INT_MIN * -1 is 2^31 / 65536 = 0x8000. 0x10000 / 1
  // would be 2^32 and saturates to INT_MAX.
  const FixedCase cases[] = {
      {0x10000, 0x10000, 0x10000, 0x10000},       // 1 * 1, 1 / 1
      {0x20000, 0x8000, 0x10000, 0x40000},        // 2 * .5, 2 / .5
      {-0x30000, 0x20000, -0x60000, -0x18000},    // -3 * 2, -3 / 2
      {1, 0x8000, 1, 2},                          // half of the smallest step rounds away
      {-1, 0x8000, -1, -2},
      {1, 0x30000, 3, 0},                         // a third of a step rounds to 0
      {0x10000, 0x30000, 0x30000, 0x5555},        // 1/3 = 0.33333 -> 0x5555
      {0x20000, 0x30000, 0x60000, 0xAAAB},        // 2/3 rounds up
      {INT_MAX, INT_MAX, INT_MAX, 0x10000},       // saturates
      {INT_MIN, 0x20000, INT_MIN, INT_MIN / 2},
      {INT_MIN, -1, 0x8000, INT_MAX},             // INT_MIN / tiny: saturates, no UB
      {0x10000, 1, 1, INT_MAX},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(AcroSupport::MultiplyFixed(c.a, c.b), c.product) << c.a << " * " << c.b;
    EXPECT_EQ(AcroSupport::DivideFixed(c.a, c.b), c.quotient) << c.a << " / " << c.b;
  }
  // The try/catch checks the error code, not just the type: division by zero must report
  // kErrBadArgument.
  try {
    AcroSupport::DivideFixed(0x10000, 0);
    ADD_FAILURE() << "division by zero answered";
  } catch (const viewer::HostError& e) {
    EXPECT_EQ(e.code(), viewer::kErrBadArgument);
  }
}

TEST_F(CoreTableTest, ErrorTextIsBoundedAndTerminated) {
  char buffer[128];
  EXPECT_EQ(AcroSupport::GetErrorText(viewer::kErrFileNotFound, buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "File not found");
  char tiny[5] = {'x', 'x', 'x', 'x', 'x'};
  // With size 4, three characters and the terminator are written. tiny[4] is left as it was.
  AcroSupport::GetErrorText(viewer::kErrFileNotFound, tiny, 4);
  EXPECT_STREQ(tiny, "Fil");
  EXPECT_EQ(tiny[4], 'x') << "nothing written past the size";
}

TEST_F(CoreTableTest, PathsKeepTheirOwnTextUntilReleased) {
  FileSystem fs = AcroSupport::GetDefaultFileSystem();
  ASSERT_NE(fs, nullptr);
  // Two paths are made from the same string, so the test can show that their texts are separate
  // buffers.
  PathHandle a = AcroSupport::PathFromString(fs, "/tmp/a.pdf", 0);
  PathHandle b = AcroSupport::PathFromString(fs, "/tmp/a.pdf", 0);
  const char* textA = AcroSupport::PathToString(fs, a, 0);
  const char* textB = AcroSupport::PathToString(fs, b, 0);
  EXPECT_STREQ(textA, "/tmp/a.pdf");
  EXPECT_NE(textA, textB) << "two paths never share their text";
  EXPECT_EQ(AcroSupport::PathToString(fs, a, 0), textA) << "stable while the path lives";
  EXPECT_EQ(viewer::OutstandingPathCount(), 2u);
  AcroSupport::ReleasePath(fs, a);
  AcroSupport::ReleasePath(fs, b);
  EXPECT_EQ(viewer::OutstandingPathCount(), 0u);
  // Releasing a path twice, making one from null, or acquiring from null all throw HostError.
  EXPECT_THROW(AcroSupport::ReleasePath(fs, a), viewer::HostError) << "released twice";
  EXPECT_THROW(AcroSupport::PathFromString(fs, nullptr, 0), viewer::HostError);
  EXPECT_THROW(AcroSupport::AcquireFilePath(nullptr), viewer::HostError);
}

}  // namespace
}  // namespace ombra
