// glintlist32 on two real documents that no one here wrote: Debian's bzip2
// manual (38 pages, 201 links on pages 3, 4, 5, 7, 8, 11, 19, 34, 37) and
// valgrind manual (397 pages, 803 links). The setup installs both; a
// missing manual fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "tests/annotation_list/list_test_support.h"

namespace ombra::test {
namespace {

class ListManualTest : public ListTest {
 protected:
  ListWindowView OpenManual(const char* path, const std::vector<SettingLine>& settings = {}) {
    EXPECT_TRUE(std::filesystem::exists(path)) << path << " is missing: the setup installs it";
    Load(settings);
    Run(std::string("open \"") + path + "\"\nmenu Extensions/Ombra/Glintlist\n");
    return Window();
  }
};

// The links of the bzip2 manual by 1-based page.
// A row text without its date column (the plug-in dates the manual's
// undated links when it opens).
std::string WithoutDate(const std::string& text) { return text.substr(0, text.rfind("\\t")); }

const std::map<int, int> kBzip2Links = {{3, 96}, {4, 6}, {5, 18}, {7, 2}, {8, 2},
                                        {11, 62}, {19, 2}, {34, 10}, {37, 3}};

TEST_F(ListManualTest, Bzip2RowsProgressAndStatus) {
  const ListWindowView view = OpenManual(OMBRA_BZIP2_MANUAL);
  EXPECT_EQ(view.items, 201);
  EXPECT_EQ(view.selected, "[0]");
  EXPECT_EQ(view.status1, "Item 1 of 201");
  EXPECT_EQ(view.status2, "Page item number: 1");
  ASSERT_FALSE(view.rowTexts.empty());
  EXPECT_EQ(WithoutDate(view.rowTexts.front()), R"(Link\t3\tTo page 4)");

  // The monitor: 0, then the annotations seen after each page.
  std::string values = "0";
  int seen = 0;
  for (int page = 1; page <= 38; ++page) {
    if (kBzip2Links.count(page)) seen += kBzip2Links.at(page);
    values += " " + std::to_string(seen);
  }
  EXPECT_EQ(Run("dump progress\n"), "> dump progress\nbegin; duration 201; values " + values + " (39 updates); end\n");

  // Texts after every page from the first time more than 125 were seen
  // (page 11, 186), each followed by the empty second field.
  std::vector<std::string> expected;
  for (const char* kind : {"Counting: ", "Gathering Info: "}) {
    int count = 0;
    for (int page = 1; page <= 38; ++page) {
      if (kBzip2Links.count(page)) count += kBzip2Links.at(page);
      if (count <= 125) continue;
      expected.push_back("1016 \"" + std::string(kind) + std::to_string(count) + "\"");
      expected.push_back("1015 \"\"");
    }
  }
  expected.push_back("1016 \"Item 1 of 201\"");
  expected.push_back("1015 \"Page item number: 1\"");
  EXPECT_EQ(view.textsGiven, expected);
  EXPECT_EQ(std::count(view.drawn.begin(), view.drawn.end(), "window: fill (180,184)-(482,200) colour 808080 (window)"),
            56);

  // The last rows: web addresses cut at 21 characters, without quotes.
  Act("press 1005");
  const ListWindowView last = Window();
  EXPECT_EQ(last.status1, "Item 201 of 201");
  ASSERT_GE(last.rowTexts.size(), 3u);
  std::vector<std::string> tail;
  for (auto row = last.rowTexts.end() - 3; row != last.rowTexts.end(); ++row) tail.push_back(WithoutDate(*row));
  EXPECT_EQ(tail, (std::vector<std::string>{R"(Link\t37\turl(http://www.zlib.o...)",
                                            R"(Link\t37\turl(http://www.gzip.o...)",
                                            R"(Link\t37\turl(http://www.oberhu...)"}));
  EXPECT_TRUE(ShownLines().empty());
}

// The last of the 201 rows is the third link of page 37.
TEST_F(ListManualTest, Bzip2Navigation) {
  ExpectNavigation(NavigationCases(201, 3), [&] { OpenManual(OMBRA_BZIP2_MANUAL); });
}

TEST_F(ListManualTest, Bzip2Filters) {
  const struct {
    const char* name;
    std::vector<SettingLine> settings;
    int rows;
  } cases[] = {
      {"pages 3 to 5", {{"frompage", "2"}, {"topage", "4"}}, 120},
      {"contains To page 3", {{"informationChoice", "5"}, {"string3", "To page 3"}}, 48},
      {"contains To page 5", {{"informationChoice", "5"}, {"string3", "To page 5"}}, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetViewerForCase();
    const ListWindowView view = OpenManual(OMBRA_BZIP2_MANUAL, c.settings);
    EXPECT_EQ(view.items, c.rows);
    EXPECT_EQ(view.status1, "Item 1 of " + std::to_string(c.rows));
    // 201 annotations are seen whatever the filters pass.
    EXPECT_NE(std::find(view.textsGiven.begin(), view.textsGiven.end(), "1016 \"Counting: 186\""),
              view.textsGiven.end());
  }
}

TEST_F(ListManualTest, ValgrindRowsAndSelectAll) {
  const ListWindowView view = OpenManual(OMBRA_VALGRIND_MANUAL);
  EXPECT_EQ(view.items, 803);
  EXPECT_EQ(view.status1, "Item 1 of 803");
  Run("dump progress\n");
  Act("press 1006");
  EXPECT_EQ(Run("dump progress\n"), "> dump progress\nbegin; duration 803; values 0 (1 update); end\n");
  const ListWindowView all = Window();
  EXPECT_EQ(all.selected, "[0-802]");
  EXPECT_EQ(all.status1, "803 Items Selected");
  EXPECT_EQ(all.status2, "Multiple Items Selected");
  EXPECT_TRUE(ShownLines().empty());
}

}  // namespace
}  // namespace ombra::test
