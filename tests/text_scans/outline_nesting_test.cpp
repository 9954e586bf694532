// Where outline entries go by their levels: the path of entries made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outline_entries/outline_nesting.h"

namespace ombra::tabsmith {
namespace {

struct Entry {
  Int16 level;
  bool made;  // false: the host reported its destination invalid
};

// The parent of each entry made, in order: "root" or "eN" (the Nth entry,
// from 1); "-" for an entry not made.
std::string Parents(const std::vector<Entry>& entries) {
  NestingPath path;
  std::string result;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    if (!result.empty()) result += ' ';
    bool underRoot = false;
    const Bookmark parent = path.ParentFor(entries[n].level, &underRoot);
    if (!entries[n].made) {
      result += '-';
      continue;
    }
    result += underRoot ? "root" : "e" + std::to_string(parent.id);
    path.Made(Bookmark{static_cast<UInt32>(n + 1), 1}, entries[n].level);
  }
  return result;
}

TEST(NestingPath, EntriesGoUnderTheNearestEntryOfALowerLevel) {
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* parents;
  } cases[] = {
      {"1 2 2 1 3", {{1, true}, {2, true}, {2, true}, {1, true}, {3, true}}, "root e1 e1 root e4"},
      {"first entry 3, then 2", {{3, true}, {2, true}}, "root root"},
      {"1 3 2: the 2 goes under the 1", {{1, true}, {3, true}, {2, true}}, "root e1 e1"},
      {"2 not made, then 2", {{2, false}, {2, true}}, "- root"},
      {"1 2 not made 3", {{1, true}, {2, false}, {3, true}}, "root - e1"},
      {"1 2 3 2 1", {{1, true}, {2, true}, {3, true}, {2, true}, {1, true}}, "root e1 e2 e1 root"},
      {"an entry not made moves nothing", {{1, true}, {2, true}, {1, false}, {2, true}}, "root e1 - e1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Parents(c.entries), c.parents);
  }
}

}  // namespace
}  // namespace ombra::tabsmith
