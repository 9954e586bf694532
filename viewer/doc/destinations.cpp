/*
 * Reads destinations and actions of a document. A destination is followed through /D dictionaries
 * and named lookups (the /Names /Dests name tree or the root /Dests dictionary) to its array,
 * which ReadDestination decodes into a DestInfo of page, fit and Fixed coordinates. GoToTargetPage
 * runs ResolveDestination and then ReadDestination on a GoTo action. A link without /A is given a
 * made GoTo action built from its /Dest, and file specifications are read out as text.
 */
#include "viewer/doc/destinations.h"

#include <set>
#include <vector>

#include "viewer/doc/fixed_values.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// How deep a name tree may nest before the rest is ignored.
constexpr int kMaxTreeDepth = 64;

// Walks the tree depth first with an explicit stack. Kids are pushed in reverse, so the leftmost
// is searched first. The seen set skips indirect nodes already visited, which stops loops, and
// deeper nodes are dropped. Each /Names array is searched in full without using /Limits, and the
// first byte-equal key wins.
QPDFObjectHandle LookUpNameTree(QPDFObjectHandle root, const std::string& key) {
  std::set<QPDFObjGen> seen;
  std::vector<std::pair<QPDFObjectHandle, int>> stack{{root, 0}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (!node.isDictionary() || depth > kMaxTreeDepth) continue;
    if (node.isIndirect() && !seen.insert(node.getObjGen()).second) continue;
    QPDFObjectHandle names = node.getKey("/Names");
    if (names.isArray()) {
      const int n = names.getArrayNItems();
      for (int i = 0; i + 1 < n; i += 2) {
        QPDFObjectHandle k = names.getArrayItem(i);
        if (k.isString() && k.getStringValue() == key) return names.getArrayItem(i + 1);
      }
    }
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (kids.isArray()) {
      const int n = kids.getArrayNItems();
      for (int i = n - 1; i >= 0; --i) stack.emplace_back(kids.getArrayItem(i), depth + 1);
    }
  }
  return QPDFObjectHandle::newNull();
}

// preferDests picks which source is asked first; the other is asked only when the first gives
// null. For the name /Chap1, the root /Dests key "/Chap1" is tried before the tree.
QPDFObjectHandle LookUpNamed(Document& doc, const std::string& key, bool preferDests) {
  QPDFObjectHandle root = doc.pdf->getRoot();
  QPDFObjectHandle fromTree = QPDFObjectHandle::newNull();
  QPDFObjectHandle names = root.getKey("/Names");
  auto tree = [&] {
    return names.isDictionary() ? LookUpNameTree(names.getKey("/Dests"), key)
                                : QPDFObjectHandle::newNull();
  };
  auto dests = [&] {
    QPDFObjectHandle d = root.getKey("/Dests");
    return d.isDictionary() ? d.getKey("/" + key) : QPDFObjectHandle::newNull();
  };
  QPDFObjectHandle first = preferDests ? dests() : tree();
  if (!first.isNull()) return first;
  return preferDests ? tree() : dests();
}

double NumberOr0(QPDFObjectHandle array, int index) {
  // Missing or non-number items read as 0, so short arrays still decode.
  if (index >= array.getArrayNItems()) return 0;
  QPDFObjectHandle item = array.getArrayItem(index);
  return item.isNumber() ? item.getNumericValue() : 0;
}

}  // namespace

QPDFObjectHandle ResolveDestination(Document& doc, QPDFObjectHandle dest) {
  // A named destination's value may itself be a dictionary with /D; two
  // steps are all the format allows.
  for (int step = 0; step < 3; ++step) {
    // Each step turns a name, string or /D dictionary into its value. A string whose tree value is
    // a dictionary reaches its /D array on the third pass. Anything still unresolved after three
    // passes, or of another type, gives null.
    if (dest.isArray()) return dest;
    if (dest.isDictionary()) {
      dest = dest.getKey("/D");
    } else if (dest.isName()) {
      dest = LookUpNamed(doc, dest.getName().substr(1), true);
    } else if (dest.isString()) {
      dest = LookUpNamed(doc, dest.getStringValue(), false);
    } else {
      break;
    }
  }
  return QPDFObjectHandle::newNull();
}

std::optional<DestInfo> ReadDestination(Document& doc, QPDFObjectHandle array) {
  // A destination needs at least a target and a fit name.
  if (!array.isArray() || array.getArrayNItems() < 2) return std::nullopt;
  DestInfo info;
  QPDFObjectHandle target = array.getArrayItem(0);
  if (IsPageDictionary(doc, target)) {
    info.page = PageNumberOfObject(doc, target);
  } else if (target.isInteger()) {
    if (target.getIntValue() < 0 || target.getIntValue() > INT32_MAX) return std::nullopt;
    info.page = static_cast<Int32>(target.getIntValue());
    info.remote = true;
  } else {
    // Other targets are left to PageNumberOfObject; a negative result means no page.
    info.page = PageNumberOfObject(doc, target);
    if (info.page < 0) return std::nullopt;
  }
  QPDFObjectHandle fit = array.getArrayItem(1);
  if (!fit.isName()) return std::nullopt;
  info.fit = fit.getName().substr(1);
  if (info.fit == "XYZ") {
    info.rect.left = ToFixed(NumberOr0(array, 2));
    info.rect.top = ToFixed(NumberOr0(array, 3));
    info.zoom = ToFixed(NumberOr0(array, 4));
  } else if (info.fit == "FitH" || info.fit == "FitBH") {
    info.rect.top = ToFixed(NumberOr0(array, 2));
  } else if (info.fit == "FitV" || info.fit == "FitBV") {
    info.rect.left = ToFixed(NumberOr0(array, 2));
  } else if (info.fit == "FitR") {
    // FitR items 2 to 5 are left, bottom, right and top; they are passed in the order 2, 5, 4, 3.
    info.rect = FixedRect{ToFixed(NumberOr0(array, 2)), ToFixed(NumberOr0(array, 5)),
                          ToFixed(NumberOr0(array, 4)), ToFixed(NumberOr0(array, 3))};
  } else if (info.fit != "Fit" && info.fit != "FitB") {
    return std::nullopt;
  }
  return info;
}

QPDFObjectHandle LinkActionOf(QPDFObjectHandle annot) {
  QPDFObjectHandle action = annot.getKey("/A");
  // An /A dictionary wins over /Dest.
  if (action.isDictionary()) return action;
  QPDFObjectHandle dest = annot.getKey("/Dest");
  if (dest.isNull()) return QPDFObjectHandle::newNull();
  // The made action is a new direct dictionary that is not stored in the annotation.
  QPDFObjectHandle made = QPDFObjectHandle::newDictionary();
  made.replaceKey("/S", QPDFObjectHandle::newName("/GoTo"));
  made.replaceKey("/D", dest);
  return made;
}

Int32 GoToTargetPage(Document& doc, QPDFObjectHandle action) {
  if (!action.isDictionary()) return -1;
  QPDFObjectHandle s = action.getKey("/S");
  if (!s.isName() || s.getName() != "/GoTo") return -1;
  auto info = ReadDestination(doc, ResolveDestination(doc, action.getKey("/D")));
  // Non-GoTo actions, unresolvable destinations and remote pages all give -1.
  return info && !info->remote ? info->page : -1;
}

std::string FileSpecText(QPDFObjectHandle spec) {
  if (spec.isString()) return TextStringTo1252(spec);
  if (!spec.isDictionary()) return {};
  // A dictionary is read by /UF first, then /F, then the platform keys, and the first string value
  // found is converted.
  for (const char* key : {"/UF", "/F", "/Unix", "/DOS", "/Mac"}) {
    QPDFObjectHandle value = spec.getKey(key);
    if (value.isString()) return TextStringTo1252(value);
  }
  return {};
}

QPDFObjectHandle ActionFileSpec(QPDFObjectHandle action) {
  if (!action.isDictionary()) return QPDFObjectHandle::newNull();
  QPDFObjectHandle spec = action.getKey("/F");
  if (!spec.isNull()) return spec;
  // Without /F, the platform launch entries are tried in this order; each may be a dictionary
  // holding /F or a plain string.
  for (const char* platform : {"/Unix", "/Win", "/Mac"}) {
    QPDFObjectHandle launch = action.getKey(platform);
    if (launch.isDictionary() && !launch.getKey("/F").isNull()) return launch.getKey("/F");
    if (launch.isString()) return launch;
  }
  return QPDFObjectHandle::newNull();
}

}  // namespace ombra::viewer
