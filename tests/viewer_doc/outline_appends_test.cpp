// New last entries of an outline when the document changes between two
// appends: the entry the first append left at the end of the chain is taken
// for the end the next time only while nothing else has changed the chain.
#include <functional>
#include <string>
#include <vector>

#include "tests/viewer_doc/doc_test.h"

namespace ombra::test {
namespace {

class OutlineAppendsTest : public DocTest {};

CosObj CosOf(Bookmark entry) { return CosObj{entry.id, entry.tag}; }

// The root's entry of that title, found along /First and /Next.
Bookmark RootEntry(Doc doc, const std::string& title) {
  const Bookmark root = PDModel::GetRootBookmark(doc);
  for (CosObj entry = Cos::GetDictValue(CosOf(root), A("First")); Cos::GetObjectType(entry) == kCosDict;
       entry = Cos::GetDictValue(entry, A("Next"))) {
    Int32 length = 0;
    const char* text = Cos::GetStringValue(Cos::GetDictValue(entry, A("Title")), &length);
    if (std::string(text, static_cast<std::size_t>(length)) == title) return Bookmark{entry.id, entry.tag};
  }
  ADD_FAILURE() << "no entry " << title;
  return Bookmark{0, 0};
}

// A, B, C; "New" added last; then one change; then "Newer" added last. The
// saved file's chain holds "Newer" once, at its end, and its /Last names it.
TEST_F(OutlineAppendsTest, ANewLastEntryAfterOtherChangesGoesAtTheEndOfTheChain) {
  const struct {
    const char* name;
    std::function<void(Doc)> change;
    std::vector<std::string> chain;
  } cases[] = {
      {"nothing between", [](Doc) {}, {"A", "B", "C", "New", "Newer"}},
      {"New taken out", [](Doc doc) { PDModel::DestroyBookmark(RootEntry(doc, "New")); }, {"A", "B", "C", "Newer"}},
      {"C taken out", [](Doc doc) { PDModel::DestroyBookmark(RootEntry(doc, "C")); }, {"A", "B", "New", "Newer"}},
      {"an entry added after B",
       [](Doc doc) { PDModel::AddNewSiblingBookmark(RootEntry(doc, "B"), "Beside"); },
       {"A", "B", "Beside", "C", "New", "Newer"}},
      {"an entry added after New",
       [](Doc doc) { PDModel::AddNewSiblingBookmark(RootEntry(doc, "New"), "Beside"); },
       {"A", "B", "C", "New", "Beside", "Newer"}},
      {"a child added to the root",
       [](Doc doc) { PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "Other"); },
       {"A", "B", "C", "New", "Other", "Newer"}},
      {"B's /Next taken away through Cos",
       [](Doc doc) { Cos::PutDictValue(CosOf(RootEntry(doc, "B")), A("Next"), Cos::NewNull()); },
       {"A", "B", "Newer"}},
      {"the root's /First set to New through Cos",
       [](Doc doc) {
         Cos::PutDictValue(CosOf(PDModel::GetRootBookmark(doc)), A("First"), CosOf(RootEntry(doc, "New")));
       },
       {"New", "Newer"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string number = std::to_string(++n);
    fixtures::DocSpec spec = fixtures::ManyPages(3);
    spec.outline = {{"A", 0, {}}, {"B", 1, {}}, {"C", 2, {}}};
    const Doc doc = OpenSpec(spec, "appends" + number + ".pdf");
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "New")));
    c.change(doc);
    ASSERT_TRUE(PDModel::IsBookmarkValid(PDModel::AddNewChildBookmark(PDModel::GetRootBookmark(doc), "Newer")));
    SaveAndReopen("saved" + number + ".pdf");
    const SavedChain saved = ReadSavedChain(PathOf("saved" + number + ".pdf"));
    EXPECT_EQ(saved.titles, c.chain);
    EXPECT_TRUE(saved.lastIsEnd);
  }
}

}  // namespace
}  // namespace ombra::test
