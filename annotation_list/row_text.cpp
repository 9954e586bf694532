/*
 * Builds the four-column text of one annotation from the live document: the type column, the
 * 1-based page, an information column and the date column, joined by tabs. For links, the
 * information comes from the link's action (page, file, URI); for other subtypes, it comes from
 * the title. FormatRowTextForRow checks the row against the front document before acquiring the
 * page, then formats it and copies the result out.
 */
#include "annotation_list/row_text.h"

#include <cstring>
#include <utility>

#include "annotation_list/row_text_format.h"
#include "frame/annot/annot_subtype.h"

namespace ombra::glintlist {

namespace {

inline constexpr Int32 kCosStringType = 5;
// File names and URIs longer than this are cut to it and given "...".
inline constexpr std::size_t kShortNameLength = 21;
inline constexpr Int32 kTitleBufferSize = 32;

void CopyOut(const std::string& text, char* out) {
  // Example: a 300-character text is cut to 255 characters and then the terminator, which fits the
  // 256-byte row buffer.
  const std::size_t count = std::min<std::size_t>(text.size(), kRowTextSize - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
}

// The text of a launch or remote action's file: its file specification when
// the action's destination is valid, else the quoted word "Unknown"; the
// last path piece, shortened.
std::string FileText(Action action) {
  // This default stays when the destination is not valid; otherwise FileSpecToString writes at
  // most 254 bytes into the 256-byte buffer.
  char text[kRowTextSize] = "\"Unknown\"";
  if (PDModel::IsDestValid(PDModel::GetActionDest(action))) {
    PDModel::FileSpecToString(PDModel::GetActionFileSpec(action), text, 254);
  }
  FileNameTail(text);
  return ShortenedText(text, kShortNameLength);
}

}  // namespace

bool IsCosObjectOfType(CosObj object, Int32 type) {
  const Int32 found = Cos::GetObjectType(object);
  // A found type of 0 never matches, even when type 0 is asked for.
  return found != 0 && found == type;
}

void CopyCosString(char* out, CosObj object, Int32 size) {
  if (size <= 0) return;
  Int32 length = 0;
  const char* bytes = Cos::GetStringValue(object, &length);
  // A null value or negative length copies nothing; example: size 256 and length 300 copy 255
  // bytes.
  const Int32 count = bytes == nullptr ? 0 : std::min(std::max(length, 0), size - 1);
  if (count > 0) std::memcpy(out, bytes, static_cast<std::size_t>(count));
  out[count] = '\0';
}

void DescribeLinkAction(std::string& out, Annot annotation) {
  const Action action = PDModel::GetLinkAction(annotation);
  // A link without /A and /Dest has no action to describe.
  if (!PDModel::IsActionValid(action)) {
    out += "No information";
    return;
  }
  const Atom kindAtom = PDModel::GetActionSubtype(action);
  // A null subtype atom gives an empty kind, which falls through to "No information".
  const std::string kind = kindAtom == kNullAtom ? "" : Core::StringFromAtom(kindAtom);
  if (kind == "GoTo") {
    const Dest dest = PDModel::GetActionDest(action);
    if (PDModel::IsDestValid(dest)) {
      Int32 page = 0;
      Atom fit = kNullAtom;
      FixedRect rect{};
      Fixed zoom = 0;
      PDModel::GetDestAttributes(dest, &page, &fit, &rect, &zoom);
      // The destination page is 0-based; the text shows it 1-based.
      out += "To page " + std::to_string(page + 1);
    } else {
      out += "To page \"Unknown\"";
    }
  } else if (kind == "Launch") {
    out += "Launch \"" + FileText(action) + "\"";
  } else if (kind == "GoToR") {
    out += "Go to \"" + FileText(action) + "\"";
  } else if (kind == "URI") {
    const CosObj uri = Cos::GetDictValue(PDModel::GetActionCosObject(action), Core::AtomFromString("URI"));
    if (IsCosObjectOfType(uri, kCosStringType)) {
      char text[kRowTextSize];
      CopyCosString(text, uri, kRowTextSize);
      out += ShortenedText(text, kShortNameLength);
    } else {
      out += "No URL found";
    }
  } else {
    out += "No information";
  }
}

void FormatRowText(char* out, Annot annotation, Int32 page) {
  const std::string subtype = frame::AnnotSubtypeText(annotation);
  std::string information;
  if (subtype == "Link") {
    DescribeLinkAction(information, annotation);
  } else {
    char title[kTitleBufferSize] = "";
    // A missing or empty title (length 0 or less) gives "No label" for notes and "n/a" for any
    // other subtype.
    const Int32 length = PDModel::GetAnnotTitle(annotation, title, kTitleBufferSize);
    if (length <= 0) {
      information = subtype == "Text" ? "No label" : "n/a";
    } else {
      information = ShortenedText(title, 27);
    }
  }
  // DateColumn starts with its own tab, so a dated row and a "\tn/a" row both end up with four
  // columns.
  std::string text = PrintableText(TypeColumn(subtype)) + "\t" + std::to_string(page + 1) + "\t" +
                     PrintableText(std::move(information));
  DateRecord date{};
  text += PDModel::GetAnnotDate(annotation, &date) ? DateColumn(date) : "\tn/a";
  CopyOut(text, out);
}

bool FormatRowTextForRow(const ListRow& row, char* out) {
  out[0] = '\0';
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return false;
  const Doc model = AcroView::GetDocModel(front);
  if (row.page < 0 || row.page >= PDModel::GetPageCount(model)) return false;
  // The page is acquired only after the range check and is released on both paths; a missing
  // annotation leaves `out` empty.
  const Page page = PDModel::AcquirePage(model, row.page);
  const bool present = row.index >= 0 && row.index < PDModel::GetAnnotCount(page);
  if (present) {
    char text[kRowTextSize];
    FormatRowText(text, PDModel::GetAnnot(page, row.index), row.page);
    std::memcpy(out, text, kRowTextSize);
  }
  PDModel::ReleasePage(page);
  return present;
}

}  // namespace ombra::glintlist
