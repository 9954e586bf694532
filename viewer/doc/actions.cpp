// PDModel operations on actions, destinations, file specifications and the
// action and border of link annotations.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/annotations.h"
#include "viewer/doc/cos_table.h"
#include "viewer/doc/destinations.h"
#include "viewer/doc/document.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// Both readDash and SetLinkBorder stop at this many dash entries, so a longer dash array is cut to
// its first ten when read and when written.
constexpr int kMaxDashes = 10;

// An action's dictionary while it is valid (a dictionary naming its kind).
bool ActionOf(Action action, CosValue& out) {
  // A handle counts as an action only when it resolves into an open document as a dictionary whose
  // /S is a name. The resolved value is left in out either way.
  out = Resolve(AsCosObj(action));
  return out.doc != nullptr && out.obj.isDictionary() && out.obj.getKey("/S").isName();
}

// This is the /S name without its leading slash, so /GoToR gives "GoToR". A missing or non-name /S
// gives an empty string.
std::string ActionKind(QPDFObjectHandle action) {
  QPDFObjectHandle s = action.getKey("/S");
  return s.isName() ? s.getName().substr(1) : std::string();
}

// The destination of a GoToR or Launch action that names none: the first
// page of the target file, made once per action.
CosObj ImpliedRemoteDest(const CosValue& action) {
  // The id is cached on the action's entry, so repeated calls hand back the same Dest instead of
  // building a new array each time. Zero means none has been made yet.
  if (action.entry->impliedDest == 0) {
    // An integer 0 stands where a page object would go, naming the first page by index.
    QPDFObjectHandle dest = QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
        QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newName("/Fit")});
    action.entry->impliedDest = WordsOf(*action.doc, dest).id;
  }
  return CosObj{action.entry->impliedDest, kTagEntry};
}

// A GoTo leads within its own document. Its destination may give a page
// number where a page object belongs (readers take it as a page index); one
// past the document's last page leads nowhere.
bool LeadsPastLastPage(Document& doc, QPDFObjectHandle array) {
  // Only destinations that ReadDestination marks remote are checked. For example, in a five-page
  // document, page 5 is one past the last index, 4, so it leads nowhere.
  const std::optional<DestInfo> info = ReadDestination(doc, array);
  return info && info->remote && info->page >= static_cast<Int32>(doc.pageObjects.size());
}

}  // namespace

namespace impl::PDModel {

// --- Destinations ----------------------------------------------------------

Dest NewDest(Doc docHandle, Page pageHandle, Atom fitType, const FixedRect* rect, Fixed zoom,
             Int32 pageNumber) {
  // With no page handle, the page comes from pageNumber. A given handle must belong to this
  // document.
  Document& doc = DocumentOf(docHandle, "NewDest");
  QPDFObjectHandle page;
  if (pageHandle != nullptr) {
    PageObj& p = PageOfHandle(pageHandle);
    if (p.doc != &doc) RaiseHostError(kErrBadPage, "NewDest: the page belongs to another document");
    page = p.page;
  } else {
    page = PageRecord(doc, pageNumber).page;
  }
  // A null atom gives an empty fit. That falls to the unknown-fit branch below and yields the
  // invalid Dest{0, 0}.
  const char* fitText = AtomText(fitType);
  const std::string fit = fitText != nullptr ? fitText : "";
  // A missing rect reads as all zeros, so XYZ, FitH and the other fits get 0 coordinates.
  const FixedRect r = rect != nullptr ? *rect : FixedRect{0, 0, 0, 0};
  std::vector<QPDFObjectHandle> items{page, QPDFObjectHandle::newName("/" + fit)};
  if (fit == "XYZ") {
    items.push_back(FixedReal(r.left));
    items.push_back(FixedReal(r.top));
    // A zero zoom is written as null, which a PDF destination takes as keeping the current zoom.
    items.push_back(zoom == 0 ? QPDFObjectHandle::newNull() : FixedReal(zoom));
  } else if (fit == "FitH" || fit == "FitBH") {
    items.push_back(FixedReal(r.top));
  } else if (fit == "FitV" || fit == "FitBV") {
    items.push_back(FixedReal(r.left));
  } else if (fit == "FitR") {
    for (const QPDFObjectHandle& side : FixedRectArray(r).getArrayAsVector()) items.push_back(side);
  } else if (fit != "Fit" && fit != "FitB") {
    // An unknown fit makes no destination: the caller sees an invalid one.
    return Dest{0, 0};
  }
  // Unlike NewGoToAction's dictionary, this array is not made an indirect object of the document.
  return FromCosObj<Dest>(WordsOf(doc, QPDFObjectHandle::newArray(items)));
}

Bool16 IsDestValid(Dest dest) {
  CosValue v = Resolve(AsCosObj(dest));
  if (v.doc == nullptr) return 0;
  // The destination is resolved first, so a named destination is valid only when its name leads to
  // an array that reads.
  return ReadDestination(*v.doc, ResolveDestination(*v.doc, v.obj)).has_value() ? 1 : 0;
}

void GetDestAttributes(Dest dest, Int32* pageNumber, Atom* fitType, FixedRect* rect, Fixed* zoom) {
  // A destination that does not resolve or read leaves info at its defaults. Every non-null output
  // is still written, and null output pointers are skipped.
  DestInfo info;
  CosValue v = Resolve(AsCosObj(dest));
  if (v.doc != nullptr) {
    if (auto read = ReadDestination(*v.doc, ResolveDestination(*v.doc, v.obj))) info = *read;
  }
  if (pageNumber != nullptr) *pageNumber = info.page;
  if (fitType != nullptr) *fitType = info.fit.empty() ? kNullAtom : AtomOf(info.fit);
  if (rect != nullptr) *rect = info.rect;
  if (zoom != nullptr) *zoom = info.zoom;
}

// --- Actions ---------------------------------------------------------------

Action NewGoToAction(Doc docHandle, Dest dest, Doc destDocHandle) {
  Document& doc = DocumentOf(docHandle, "NewGoToAction");
  CosValue d = Resolve(AsCosObj(dest));
  std::optional<DestInfo> info;
  QPDFObjectHandle array;
  if (d.doc != nullptr) {
    array = ResolveDestination(*d.doc, d.obj);
    info = ReadDestination(*d.doc, array);
  }
  // The destination must read, and it must belong to the target document, which is the action's
  // own document unless destDocHandle names another.
  if (!info) RaiseHostError(kErrBadArgument, "NewGoToAction: the destination is not valid");
  Document& target = destDocHandle != nullptr ? DocumentOf(destDocHandle, "NewGoToAction") : doc;
  if (d.doc != &target) {
    RaiseHostError(kErrBadArgument, "NewGoToAction: the destination is not in the target document");
  }
  QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
  action.replaceKey("/Type", QPDFObjectHandle::newName("/Action"));
  // Within one document the original /D is kept as given, so a named destination stays a name.
  if (&target == &doc) {
    action.replaceKey("/S", QPDFObjectHandle::newName("/GoTo"));
    action.replaceKey("/D", d.obj);
  } else {
    // A destination in another open document: go there by its file.
    namespace fs = std::filesystem;
    // Both sit in the same folder, e.g. /a/x.pdf and /a/y.pdf, gives the bare "y.pdf". Otherwise
    // the target's full path is stored.
    const fs::path from = fs::path(doc.path).parent_path();
    const fs::path to(target.path);
    const std::string file = to.parent_path() == from ? to.filename().string() : to.string();
    // The resolved array is copied, and its page slot becomes the page index, since a GoToR names
    // its page by number rather than by an object of this document.
    std::vector<QPDFObjectHandle> remote = array.getArrayAsVector();
    remote[0] = QPDFObjectHandle::newInteger(info->page);
    action.replaceKey("/S", QPDFObjectHandle::newName("/GoToR"));
    action.replaceKey("/F", TextStringFrom1252(Utf8To1252(file)));
    action.replaceKey("/D", QPDFObjectHandle::newArray(remote));
  }
  // The new action is made an indirect object of the source document, not of the target.
  return FromCosObj<Action>(WordsOf(doc, NewIndirectObject(doc, action)));
}

Bool16 IsActionValid(Action action) {
  CosValue v;
  return ActionOf(action, v) ? 1 : 0;
}

Atom GetActionSubtype(Action action) {
  CosValue v;
  if (!ActionOf(action, v)) return kNullAtom;
  const std::string kind = ActionKind(v.obj);
  return kind.empty() ? kNullAtom : AtomOf(kind);
}

Dest GetActionDest(Action action) {
  CosValue v;
  if (!ActionOf(action, v)) return Dest{0, 0};
  const std::string kind = ActionKind(v.obj);
  QPDFObjectHandle d = v.obj.getKey("/D");
  if (kind == "GoTo") {
    // Named destinations are looked up here. When resolution gives null, the raw /D is handed
    // back, so the Dest is invalid rather than missing.
    QPDFObjectHandle array = ResolveDestination(*v.doc, d);
    if (LeadsPastLastPage(*v.doc, array)) return Dest{0, 0};
    return FromCosObj<Dest>(WordsOf(*v.doc, array.isNull() ? d : array));
  }
  if (kind == "GoToR" || kind == "Launch") {
    // An explicit array is used as it stands. A name or a missing /D falls back to the implied
    // first-page destination.
    if (d.isArray()) return FromCosObj<Dest>(WordsOf(*v.doc, d));
    return FromCosObj<Dest>(ImpliedRemoteDest(v));
  }
  return Dest{0, 0};
}

CosObj GetActionCosObject(Action action) {
  CosValue v;
  // The handle's own object is answered, not the dictionary it resolved to.
  return ActionOf(action, v) ? AsCosObj(action) : NullCosObj();
}

FileSpec GetActionFileSpec(Action action) {
  CosValue v;
  if (!ActionOf(action, v)) return FileSpec{0, 0};
  return FromCosObj<FileSpec>(WordsOf(*v.doc, ActionFileSpec(v.obj)));
}

void FileSpecToString(FileSpec spec, char* buffer, Int32 size) {
  CosValue v = Resolve(AsCosObj(spec));
  CopyBounded(FileSpecText(v.obj), buffer, size);
}

// --- Links -----------------------------------------------------------------

Action GetLinkAction(Annot link) {
  AnnotRef ref = RequireAnnot(link, "GetLinkAction");
  // An /A dictionary wins over /Dest. A link with neither has no action.
  QPDFObjectHandle a = ref.dict.getKey("/A");
  if (a.isDictionary()) return FromCosObj<Action>(WordsOf(*ref.doc, a));
  if (ref.dict.getKey("/Dest").isNull()) return Action{0, 0};
  // An action built from /Dest is cached on the annotation's entry, so each call answers the same
  // handle until SetLinkAction clears it.
  if (ref.entry->impliedAction == 0) {
    ref.entry->impliedAction = WordsOf(*ref.doc, LinkActionOf(ref.dict)).id;
  }
  return Action{ref.entry->impliedAction, kTagEntry};
}

void SetLinkAction(Annot link, Action action) {
  AnnotRef ref = RequireAnnot(link, "SetLinkAction");
  CosValue v;
  if (!ActionOf(action, v)) RaiseHostError(kErrBadArgument, "SetLinkAction: the action is not valid");
  if (v.doc != ref.doc) RaiseHostError(kErrBadArgument, "SetLinkAction: the action belongs to another document");
  // /Dest is removed and the cached implied action dropped, so GetLinkAction answers the new /A
  // rather than a stale GoTo.
  ref.dict.replaceKey("/A", v.obj);
  ref.dict.removeKey("/Dest");
  ref.entry->impliedAction = 0;
  ref.doc->MarkModified();
  NotifyKeyChanged(ref, "A");
}

void GetLinkBorder(Annot link, BorderRecord* out) {
  AnnotRef ref = RequireAnnot(link, "GetLinkBorder");
  // The defaults are a solid border of width 1 with zero corner radii, used when neither /BS nor a
  // usable /Border is present.
  BorderRecord border{};
  border.width = 1;
  auto intOf = [](QPDFObjectHandle v) {
    // Values are rounded and held to ±100000 before narrowing to Int32, so e.g. 2.6 gives 3 and a
    // huge width gives 100000. A non-number gives 0.
    return v.isNumber() ? static_cast<Int32>(std::clamp(std::lround(v.getNumericValue()), -100000L, 100000L)) : 0;
  };
  auto readDash = [&](QPDFObjectHandle dash) {
    if (!dash.isArray()) return;
    // getArrayNItems counts every item, so non-numeric entries still take a slot and read as 0.
    const int n = std::min(dash.getArrayNItems(), kMaxDashes);
    for (int i = 0; i < n; ++i) {
      QPDFObjectHandle v = dash.getArrayItem(i);
      border.dash[i] = v.isNumber() ? ToFixed(v.getNumericValue()) : 0;
    }
    border.dashCount = n;
  };
  // A border style dictionary, when there is one, replaces /Border whole
  // (PDF ignores /Border then): its /W is the width, 1 when missing.
  QPDFObjectHandle b = ref.dict.getKey("/Border");
  QPDFObjectHandle bs = ref.dict.getKey("/BS");
  if (bs.isDictionary()) {
    QPDFObjectHandle w = bs.getKey("/W");
    if (w.isNumber()) border.width = intOf(w);
    QPDFObjectHandle s = bs.getKey("/S");
    if (s.isName() && s.getName() == "/D") {
      QPDFObjectHandle d = bs.getKey("/D");
      if (d.isArray()) {
        readDash(d);
      } else {
        // A dashed style with no /D array gets a single 3-unit dash.
        border.dashCount = 1;
        border.dash[0] = 3 * kFixedOne;
      }
    }
  } else if (b.isArray() && b.getArrayNItems() >= 3) {
    border.hCornerRadius = intOf(b.getArrayItem(0));
    border.vCornerRadius = intOf(b.getArrayItem(1));
    border.width = intOf(b.getArrayItem(2));
    if (b.getArrayNItems() >= 4) readDash(b.getArrayItem(3));
  }
  if (out != nullptr) *out = border;
}

void SetLinkBorder(Annot link, const BorderRecord* border) {
  AnnotRef ref = RequireAnnot(link, "SetLinkBorder");
  if (border == nullptr) RaiseHostError(kErrBadArgument, "SetLinkBorder: no border");
  std::vector<QPDFObjectHandle> items{QPDFObjectHandle::newInteger(border->hCornerRadius),
                                      QPDFObjectHandle::newInteger(border->vCornerRadius),
                                      QPDFObjectHandle::newInteger(border->width)};
  // A negative dashCount writes no dash array, and a count above ten is cut to ten.
  const int dashes = std::clamp<int>(border->dashCount, 0, kMaxDashes);
  if (dashes > 0) {
    std::vector<QPDFObjectHandle> dash;
    // Dash lengths are written as reals, while radii and width are written as integers.
    for (int i = 0; i < dashes; ++i) dash.push_back(FixedReal(border->dash[i]));
    items.push_back(QPDFObjectHandle::newArray(dash));
  }
  ref.dict.replaceKey("/Border", QPDFObjectHandle::newArray(items));
  // /BS would win over /Border in other readers.
  ref.dict.removeKey("/BS");
  // The document is marked modified before listeners hear of the /Border change, as SetLinkAction
  // does for /A.
  ref.doc->MarkModified();
  NotifyKeyChanged(ref, "Border");
}

}  // namespace impl::PDModel

}  // namespace ombra::viewer
