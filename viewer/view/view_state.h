// State of the viewer's view subsystem (see viewer/core/viewer_state.h):
// page views, selections, words, word finders, text selections, input,
// cursors and annotation handlers. Nothing of viewer/view lives elsewhere.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "frame/host/host_api.h"
#include "viewer/view/annot_handlers.h"
#include "viewer/view/cursors.h"
#include "viewer/view/handles.h"
#include "viewer/view/host_colors.h"
#include "viewer/view/input.h"
#include "viewer/view/page_text.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/word_finders.h"

namespace ombra::viewer {

// Dropping the state (ResetViewer) frees the viewer's own objects; the
// memory blocks of "Annotation" selections belong to AcroSupport's allocator,
// which is dropped with the core state.
struct ViewState {
  // Declared first so that it outlives everything registered in it.
  std::unordered_map<const void*, ViewHandleKind> handles;

  std::map<ViewDoc, std::unique_ptr<PageViewObject>> pageViews;
  std::map<ViewDoc, SelectionSlot> selections;
  std::map<Doc, std::unique_ptr<DocText>> texts;
  std::map<const WordFinderObject*, std::unique_ptr<WordFinderObject>> finders;
  std::map<const TextSelectionObject*, std::unique_ptr<TextSelectionObject>> textSelections;
  std::map<Atom, RegisteredAnnotHandler> annotHandlers;
  InputState input;
  CursorState cursors;
  HostColorState hostColors;
};

}  // namespace ombra::viewer
