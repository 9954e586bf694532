/*
 * Holds the host's fixed table of menu items and carries out the item picked by name. RunHostItem
 * finds the first row with that name. It then answers the "not done" line, makes the Hand tool
 * active, or passes page and zoom items to OnFrontView, which changes the front document's page
 * view and draws it. HostItems exposes the same table, in menubar order, to whoever builds the
 * menubar.
 */
#include "viewer/ui/host_items.h"

#include <algorithm>
#include <iterator>

#include "viewer/core/op_impls.h"
#include "viewer/doc/documents.h"
#include "viewer/view/page_views.h"

namespace ombra::viewer {

namespace {

// Each row gives the menu, the item name, the title and the action. Rows of one menu appear here
// in the order their items take in it. A name lookup takes the first matching row.
const HostItemInfo kHostItems[] = {
    {"File", "Open", "Open...", HostAction::kNotDone},
    {"File", "Close", "Close", HostAction::kNotDone},
    {"File", "Print", "Print...", HostAction::kNotDone},
    {"File", "Quit", "Exit", HostAction::kNotDone},
    {"Edit", "Undo", "Undo", HostAction::kNotDone},
    {"Edit", "Copy", "Copy", HostAction::kNotDone},
    {"Edit", "SelectAll", "Select All", HostAction::kNotDone},
    {"Edit", "Prefs", "Preferences...", HostAction::kNotDone},
    {"View", "FirstPage", "First Page", HostAction::kFirstPage},
    {"View", "PrevPage", "Previous Page", HostAction::kPrevPage},
    {"View", "NextPage", "Next Page", HostAction::kNextPage},
    {"View", "LastPage", "Last Page", HostAction::kLastPage},
    {"Tools", "Hand", "Hand", HostAction::kHandTool},
    {"Tools", "ZoomIn", "Zoom In", HostAction::kZoomIn},
    {"Tools", "Select", "Select Text", HostAction::kNotDone},
    {"Window", "Cascade", "Cascade", HostAction::kNotDone},
    {"Window", "Tile", "Tile", HostAction::kNotDone},
    {"Help", "AcroHelp", "Acrobat Help...", HostAction::kNotDone},
};

// The title as the item's line names it: without a trailing "...".
std::string Label(const HostItemInfo& item) {
  std::string label = item.title;
  // For example, "Open..." becomes "Open", and "Copy" stays as it is.
  if (label.ends_with("...")) label.resize(label.size() - 3);
  return label;
}

// The page a page item turns to from `current` of `count` pages.
Int32 PageFor(HostAction action, Int32 current, Int32 count) {
  switch (action) {
    case HostAction::kFirstPage: return 0;
    // For example, from page 0 PrevPage stays on 0; with 5 pages, NextPage from page 4 gives
    // min(5, 4) = 4.
    case HostAction::kPrevPage: return std::max(current - 1, 0);
    case HostAction::kNextPage: return std::min(current + 1, count - 1);
    case HostAction::kLastPage: return count - 1;
    case HostAction::kNotDone:
    case HostAction::kHandTool:
    case HostAction::kZoomIn: break;
  }
  return current;
}

// The page and zoom items: on the front document's page view.
std::string OnFrontView(const HostItemInfo& item) {
  const ViewDoc doc = FrontDocument();
  if (doc == nullptr) return Label(item) + ": no document is open";
  PageViewObject& view = PageViewFor(doc);
  if (item.action == HostAction::kZoomIn) {
    // A zoom at half of kMaxZoom or more goes straight to kMaxZoom, so doubling never passes it;
    // otherwise the zoom doubles.
    SetZoom(view, view.zoom >= kMaxZoom / 2 ? kMaxZoom : view.zoom * 2);
  } else {
    // Pages are numbered from 0, and the page count comes from the document's model.
    TurnToPage(view, PageFor(item.action, view.pageNumber, PageCountOf(ModelOf(doc))));
  }
  DrawPending(view);
  return "";
}

}  // namespace

std::span<const HostItemInfo> HostItems() { return kHostItems; }

std::string RunHostItem(const std::string& name) {
  const auto item = std::find_if(std::begin(kHostItems), std::end(kHostItems),
                                 [&](const HostItemInfo& host) { return name == host.name; });
  // An unknown name answers "", the same as an item that ran and has nothing to say.
  if (item == std::end(kHostItems)) return "";
  switch (item->action) {
    case HostAction::kNotDone: return Label(*item) + ": not done by this viewer";
    // Hands SetActiveTool a null tool and 0, and answers no line.
    case HostAction::kHandTool: impl::AcroView::SetActiveTool(nullptr, 0); return "";
    case HostAction::kFirstPage:
    case HostAction::kPrevPage:
    case HostAction::kNextPage:
    case HostAction::kLastPage:
    case HostAction::kZoomIn: return OnFrontView(*item);
  }
  return "";
}

}  // namespace ombra::viewer
