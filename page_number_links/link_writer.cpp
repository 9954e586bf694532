/*
 * Turns one found entry into a Link annotation. WriteLink adds the offset to the page index and
 * lets GoToPages hold both pages and build the GoTo action. Only when that action is valid does it
 * add the annotation, then set the action, the border from LinkBorder, the RGB colour and a
 * highlight name under a key chosen by visibility. A pending-annotation guard takes the link off
 * again unless every step up to Keep succeeded. Because LinkBorder may raise `width`, the settings
 * record passed in can change.
 */
#include "page_number_links/link_writer.h"

#include <cstdint>

#include "frame/annot/pending_annot.h"
#include "page_number_links/scan/goto_action.h"

namespace ombra::threadly {

namespace {

// The highlight names by `highlight` setting: None, Invert, Outline, Inset.
const char* HighlightName(Int32 highlight) {
  // Any value other than 1, 2 or 3, including 0 and negative ones, falls to the None name.
  switch (highlight) {
    case 1: return "I";
    case 2: return "O";
    case 3: return "P";
    default: return "N";
  }
}

}  // namespace

BorderRecord LinkBorder(PageLinkSettings& settings) {
  BorderRecord border{};
  if (settings.style == 1) {
    border.dashCount = 1;
    border.dash[0] = 3 * kFixedOne;
  }
  if (settings.visible != 0) {
    // An invisible rectangle keeps the zero width of the value-initialised border. A visible one
    // with width 0 writes 1 back into the settings.
    if (settings.width == 0) settings.width = 1;
    border.width = settings.width;
  }
  return border;
}

void WriteLink(Doc document, Int32 page, Int32 pageIndex, const FixedRect& rect,
               PageLinkSettings& settings) {
  // The sum is formed in 64 bits and then narrowed; the caller has checked it is a page. Example:
  // printed 12 gives pageIndex 11; with offset 2 the target is 13.
  const auto target = static_cast<Int32>(std::int64_t{pageIndex} + settings.offset);
  const scan::GoToPages pages(document, page, target);
  Action action{};
  if (pages.MakeAction(settings.destType, settings.fitType, &action)) {
    const Page sourcePage = pages.Source();
    const Annot link = PDModel::AddNewAnnot(sourcePage, PDModel::GetAnnotCount(sourcePage) - 1,
                                            Core::AtomFromString("Link"), &rect);
    // A host error before the link is complete takes it off the page again.
    frame::PendingAnnot pending(sourcePage, link);
    PDModel::SetLinkAction(link, action);
    const BorderRecord border = LinkBorder(settings);
    PDModel::SetLinkBorder(link, &border);
    // The components are the settings' Fixed values (65536 full); the fourth slot is 0.
    const Color color{kColorSpaceRGB, {settings.red, settings.green, settings.blue, 0}};
    PDModel::SetAnnotColor(link, &color);
    CosDoc cosDocument = PDModel::GetCosDoc(document);
    const char* key = settings.visible != 0 ? "VisibleRect" : "InvisibleRect";
    Cos::PutDictValue(PDModel::GetAnnotCosObject(link), Core::AtomFromString(key),
                      Cos::NewName(cosDocument, 0, Core::AtomFromString(HighlightName(settings.highlight))));
    // Reached only after every host call above returned; an error before it leaves Keep uncalled,
    // and the guard removes the link.
    pending.Keep();
  }
}

}  // namespace ombra::threadly
