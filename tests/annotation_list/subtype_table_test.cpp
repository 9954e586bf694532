// The subtype table keeps whole names in first-seen order and grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation_list/subtype_table.h"

namespace ombra::glintlist {
namespace {

TEST(SubtypeTableTest, TwoDocumentsCountedOneAfterTheOther) {
  SubtypeTable table;
  table.Note("Text");
  for (const char* name : {"Link", "Text"}) table.Note(name);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_STREQ(table.At(0), "Text");
  EXPECT_STREQ(table.At(1), "Link");
  EXPECT_EQ(table.At(2), nullptr);
  EXPECT_EQ(table.At(-1), nullptr);
}

TEST(SubtypeTableTest, LongNamesAndMoreThanTwentyKeepTheirPositions) {
  std::vector<std::string> names = {"VELK_scribbet", "VELK_foldnook", "VELKScribbet", "VELKFoldnook",
                                    "FileAttachment", "Text", "Link"};
  for (int i = 0; names.size() < 25; ++i) names.push_back("Kind" + std::to_string(i));
  SubtypeTable table;
  for (const std::string& name : names) {
    table.Note(name);
    table.Note(names[0]);  // seen again: no new entry
  }
  table.Note("");  // an annotation without subtype is not tabled
  ASSERT_EQ(table.Count(), 25);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(table.At(static_cast<Int32>(i)), names[i]);
  }
  table.Note("text");  // case counts
  EXPECT_EQ(table.Count(), 26);
}

}  // namespace
}  // namespace ombra::glintlist
