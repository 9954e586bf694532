// The word-flag logic of the rectangle text tool: flags from the ranges of
// text selections, runs, and the ranges built back from the flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rect_text_pick/word_flags.h"
#include "tests/tools/fake_host.h"

namespace ombra::lassora {
namespace {

using test::FakeHost;
using Ranges = std::vector<TextRange>;

using test::Show;

// The flags live inside a larger buffer whose guard words before and after
// must never change.
struct GuardedFlags {
  // The guard pattern fills eight words on each side. Storage is WordFlagCount(n) words plus 16,
  // all zero between the guards.
  static constexpr Int16 kGuard = 0x5A5A;
  static constexpr Int32 kGuardCount = 8;
  explicit GuardedFlags(Int32 n)
      : n(n), storage(static_cast<std::size_t>(WordFlagCount(n) + 2 * kGuardCount), 0) {
    for (Int32 i = 0; i < kGuardCount; ++i) {
      storage[static_cast<std::size_t>(i)] = kGuard;
      storage[storage.size() - 1 - static_cast<std::size_t>(i)] = kGuard;
    }
  }
  // The flags begin after the leading guard words.
  Int16* flags() { return storage.data() + kGuardCount; }
  bool GuardsIntact() const {
    for (Int32 i = 0; i < kGuardCount; ++i) {
      if (storage[static_cast<std::size_t>(i)] != kGuard) return false;
      if (storage[storage.size() - 1 - static_cast<std::size_t>(i)] != kGuard) return false;
    }
    return true;
  }
  // Flags from n up to WordFlagCount(n) are padding and must still be zero after any set or clear.
  bool PaddingClear() {
    for (Int32 i = n; i < WordFlagCount(n); ++i) {
      if (flags()[i] != 0) return false;
    }
    return true;
  }
  Int32 n;
  std::vector<Int16> storage;
};

// The vector is sized to exactly the run count and pre-filled with -9, so any slot BuildWordRanges
// leaves unwritten shows up in Show.
Ranges RangesOf(GuardedFlags& f) {
  const Int32 runs = CountFlagRuns(f.flags(), f.n);
  Ranges ranges(static_cast<std::size_t>(runs), TextRange{-9, -9, -9, -9});
  const Int32 count = BuildWordRanges(ranges.data(), f.flags(), f.n, runs);
  EXPECT_EQ(count, runs);
  return ranges;
}

enum class Mode { kAdd, kRemove };

// Ranges are {first, past-last}: {0,3} plus {3,6} merge to {0,6}. Ends past n are cut to n
// ({18,30} gives {18,20}), and negative starts are cut to 0 ({-5,3} gives {0,3}).
TEST(WordFlags, CombiningTwoSelections) {
  struct Case {
    const char* name;
    Mode mode;
    Ranges current;
    Ranges rect;
    Int32 n;
    const char* expected;
  } cases[] = {
      {"add apart", Mode::kAdd, {{0, 5, 0, 0}}, {{10, 13, 0, 0}}, 20, "{0,5}{10,13}"},
      {"add overlapping", Mode::kAdd, {{2, 8, 0, 0}}, {{5, 12, 0, 0}}, 20, "{2,12}"},
      {"add touching", Mode::kAdd, {{0, 3, 0, 0}}, {{3, 6, 0, 0}}, 20, "{0,6}"},
      {"add inside", Mode::kAdd, {{0, 10, 0, 0}}, {{3, 6, 0, 0}}, 20, "{0,10}"},
      {"remove middle", Mode::kRemove, {{0, 10, 0, 0}}, {{3, 6, 0, 0}}, 20, "{0,3}{6,10}"},
      {"remove all", Mode::kRemove, {{2, 5, 0, 0}}, {{0, 20, 0, 0}}, 20, ""},
      {"remove nothing covered", Mode::kRemove, {{2, 5, 0, 0}}, {{8, 9, 0, 0}}, 20, "{2,5}"},
      {"last word ends at n", Mode::kAdd, {{15, 20, 0, 0}}, {}, 20, "{15,20}"},
      {"beyond n ignored", Mode::kAdd, {{18, 30, 0, 0}}, {{40, 50, 0, 0}}, 20, "{18,20}"},
      {"several current ranges", Mode::kAdd, {{0, 2, 0, 0}, {4, 6, 0, 0}}, {{1, 5, 0, 0}}, 20,
       "{0,6}"},
      {"negative start", Mode::kAdd, {{-5, 3, 0, 0}}, {}, 20, "{0,3}"},
      {"wholly negative", Mode::kAdd, {{-9, -2, 0, 0}}, {{-4, 0, 0, 0}}, 20, ""},
      {"negative removal", Mode::kRemove, {{0, 4, 0, 0}}, {{-3, 2, 0, 0}}, 20, "{2,4}"},
      {"empty page", Mode::kAdd, {{0, 3, 0, 0}}, {{1, 2, 0, 0}}, 0, ""},
      {"one word page", Mode::kAdd, {{0, 1, 0, 0}}, {}, 1, "{0,1}"},
  };
  // Each case gets a fresh host and fresh flags. The current selection is set first, then the
  // rectangle's selection is added or cleared.
  for (Case& c : cases) {
    FakeHost host;
    GuardedFlags f(c.n);
    SetWordFlags(host.AddTextSelection(c.current), f.flags(), c.n);
    if (c.mode == Mode::kAdd) {
      SetWordFlags(host.AddTextSelection(c.rect), f.flags(), c.n);
    } else {
      ClearWordFlags(host.AddTextSelection(c.rect), f.flags(), c.n);
    }
    EXPECT_EQ(Show(RangesOf(f)), c.expected) << c.name;
    EXPECT_TRUE(f.GuardsIntact()) << c.name;
    EXPECT_TRUE(f.PaddingClear()) << c.name;
  }
}

// Three ranges in one selection must give three range reads, one per range.
TEST(WordFlags, EveryRangeOfTheSelectionIsRead) {
  FakeHost host;
  GuardedFlags f(10);
  SetWordFlags(host.AddTextSelection({{0, 1, 0, 0}, {3, 4, 0, 0}, {8, 9, 0, 0}}), f.flags(), 10);
  EXPECT_EQ(host.rangeReads, 3);
  EXPECT_EQ(Show(RangesOf(f)), "{0,1}{3,4}{8,9}");
}

// Any nonzero flag marks a word. A run is a maximal stretch of marked words, for example
// {0,1,1,0,0,1,1} gives {1,3}{5,7}.
TEST(WordFlags, RunsCountedAndBuiltFromFlags) {
  struct Case {
    std::vector<Int16> words;  // the first n flags; padding follows
    Int32 runs;
    const char* ranges;
  } cases[] = {
      {{}, 0, ""},
      {{0, 0, 0}, 0, ""},
      {{1, 1, 1}, 1, "{0,3}"},
      {{1, 0, 1, 0, 1}, 3, "{0,1}{2,3}{4,5}"},
      {{0, 1, 1, 0, 0, 1, 1}, 2, "{1,3}{5,7}"},
  };
  for (const Case& c : cases) {
    const auto n = static_cast<Int32>(c.words.size());
    GuardedFlags f(n);
    for (Int32 i = 0; i < n; ++i) f.flags()[i] = c.words[static_cast<std::size_t>(i)];
    EXPECT_EQ(CountFlagRuns(f.flags(), n), c.runs);
    EXPECT_EQ(Show(RangesOf(f)), c.ranges);
  }
}

// There are three runs but room for only two. The count passed in caps the output, so the third
// slot keeps its -9.
TEST(WordFlags, BuildWritesNoMoreRangesThanItHasRoomFor) {
  GuardedFlags f(6);
  const Int16 words[6] = {1, 0, 1, 0, 1, 0};
  for (int i = 0; i < 6; ++i) f.flags()[i] = words[i];
  Ranges ranges(3, TextRange{-9, -9, -9, -9});
  EXPECT_EQ(BuildWordRanges(ranges.data(), f.flags(), 6, 2), 2);
  EXPECT_EQ(ranges[2].first, -9);
  ranges.resize(2);
  EXPECT_EQ(Show(ranges), "{0,1}{2,3}");
}

}  // namespace
}  // namespace ombra::lassora
