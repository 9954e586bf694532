// Which changed keys re-date an annotation, by `choice` and kind.
#include <gtest/gtest.h>

#include <string>

#include "annotation_list/date_keeping.h"

namespace ombra::test {
namespace {

TEST(DateKeepingTest, TheMatrixOfFlagsKindsAndKeys) {
  enum Kind { kNote, kLink, kInk };
  const char* keys[] = {"Rect", "Contents", "T", "A", "C", "Border", "M"};
  // For each choice and kind: the keys that re-date, in the order above.
  const struct {
    Int32 choice;
    Kind kind;
    const char* redating;  // one letter per key: x re-dates, . does not
  } cases[] = {
      {101, kNote, "....x.."}, {101, kLink, "x...xx."}, {101, kInk, "x...xx."},
      {10, kNote, ".xx...."},  {10, kLink, "...x..."}, {10, kInk, "...x..."},
      {111, kNote, ".xx.x.."}, {111, kLink, "x..xxx."}, {111, kInk, "x..xxx."},
      {0, kNote, "......."},   {0, kLink, "......."},  {0, kInk, "......."},
      {100, kNote, "......."}, {100, kLink, "x......"}, {1, kNote, "....x.."},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("choice " + std::to_string(c.choice) + ", kind " + std::to_string(c.kind) + ", key " + keys[k]);
      EXPECT_EQ(glintlist::KeyRedatesAnnotation(c.choice, c.kind == kNote, keys[k]), c.redating[k] == 'x');
    }
  }
  EXPECT_FALSE(glintlist::KeyRedatesAnnotation(111, false, "rect"));  // names match with case
}

}  // namespace
}  // namespace ombra::test
