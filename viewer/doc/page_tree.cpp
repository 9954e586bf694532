#include "viewer/doc/page_tree.h"

#include <qpdf/QPDF.hh>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "viewer/doc/document.h"
#include "viewer/doc/file_keys.h"

namespace ombra::viewer {

namespace {

enum class KidKind { kNode, kPage, kUnknown };

// Lists a page tree that qpdf's listing would leave as it is, reading its
// pages from the file's bytes; any doubt ends it.
class PlainTree {
 public:
  explicit PlainTree(Document& doc) : doc_(doc), file_(FileKeysOf(doc)) {}

  std::optional<std::vector<QPDFObjectHandle>> List() {
    QPDFObjectHandle root = doc_.pdf->getRoot().getKey("/Pages");
    // A root with /Parent is one qpdf goes looking above.
    if (!root.isDictionary() || root.hasKey("/Parent")) return std::nullopt;
    if (!Walk(root, 0)) return std::nullopt;
    return std::move(pages_);
  }

 private:
  // What a kid's bytes say it is: a node (a /Kids array), a page (no
  // /Kids, /Type /Page), or neither for certain.
  KidKind KindOf(QPDFObjGen kid) {
    static constexpr std::array<std::string_view, 2> kKeys{"/Kids", "/Type"};
    std::array<FileKeys::Answer, 2> answers;
    if (!file_.Keys(kid, kKeys, answers)) return KidKind::kUnknown;
    const FileKeys::Answer& kids = answers[0];
    const FileKeys::Answer& type = answers[1];
    if (kids.kind == FileKeys::Kind::kArray) return KidKind::kNode;
    if (kids.kind == FileKeys::Kind::kAbsent && type.kind == FileKeys::Kind::kName && type.text == "Page") {
      return KidKind::kPage;
    }
    return KidKind::kUnknown;
  }

  // Lists the pages under a node; false when the tree is not plain there.
  bool Walk(QPDFObjectHandle node, int depth) {
    if (depth > kMaxPageTreeDepth || !node.isIndirect() || !nodes_.insert(node.getObjGen()).second) {
      return false;
    }
    if (!node.isDictionaryOfType("/Pages")) return false;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) return false;
    const int count = kids.getArrayNItems();
    for (int i = 0; i < count; ++i) {
      QPDFObjectHandle kid = kids.getArrayItem(i);
      if (!kid.isIndirect()) return false;
      switch (KindOf(kid.getObjGen())) {
        case KidKind::kNode:
          if (!Walk(kid, depth + 1)) return false;
          break;
        case KidKind::kPage:
          if (!listed_.insert(kid.getObjGen()).second) return false;
          pages_.push_back(kid);
          break;
        case KidKind::kUnknown:
          return false;
      }
    }
    return true;
  }

  Document& doc_;
  FileKeys& file_;
  std::set<QPDFObjGen> nodes_;
  std::set<QPDFObjGen> listed_;
  std::vector<QPDFObjectHandle> pages_;
};

}  // namespace

void ListPages(Document& doc) {
  if (auto pages = PlainTree(doc).List()) {
    doc.pageObjects = std::move(*pages);
    doc.pagesAreDictionaries = true;
  } else {
    doc.pageObjects = doc.pdf->getAllPages();
    doc.pagesAreDictionaries = std::all_of(doc.pageObjects.begin(), doc.pageObjects.end(),
                                           [](QPDFObjectHandle& page) { return page.isDictionary(); });
  }
  for (std::size_t i = 0; i < doc.pageObjects.size(); ++i) {
    doc.pageNumbers.emplace(doc.pageObjects[i].getObjGen(), static_cast<Int32>(i));
  }
}

}  // namespace ombra::viewer
