#include "annotation_list/list_command.h"

#include <utility>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/filters.h"
#include "annotation_list/list_ids.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/list_window.h"
#include "annotation_list/row_model.h"
#include "annotation_list/window_placement.h"
#include "frame/host/binding.h"
#include "frame/scope/give_back.h"
#include "frame/scope/redraw_off.h"

namespace ombra::glintlist {

namespace {

inline constexpr Int32 kChangePermission = 8;

bool FrontDocumentAllowsChanges() {
  const ViewDoc front = AcroView::GetFrontDocument();
  if (front == nullptr) return false;
  return (PDModel::GetDocPermissions(AcroView::GetDocModel(front)) & kChangePermission) != 0;
}

// The list window registered with the host, once per creation.
void RegisterWithHost() {
  HostListWindow = AcroView::NewWindowFromPlatformWindow(2, 1, nullptr, frame::GetExtensionId(),
                                                         ListWindow->m_hWnd);
}

// A window just made, when a host error breaks into its registering: it is
// destroyed again, so that no window the host does not know stays behind
// (hidden, and never destroyed, it would outlive the plug-in).
void UnmakeWindow() {
  if (ListWindow == nullptr) return;
  CAnnotListDlg* window = std::exchange(ListWindow, nullptr);
  window->DestroyWindow();  // the object deletes itself
}

}  // namespace

bool OpenListWindow(bool activate) {
  CWnd* parent = CWnd::FromHandle(frame::HostMainWindow());
  if (ListWindow == nullptr) {
    ListWindow = new CAnnotListDlg(parent);
    if (!ListWindow->Create()) {
      // The window was never made: nothing registered, nothing to fill.
      delete ListWindow;
      ListWindow = nullptr;
      return false;
    }
    ::SetActiveWindow(ListWindow->m_hWnd);
    const frame::UndoOnUnwind unmake(&UnmakeWindow);
    RegisterWithHost();
    ListWindow->ShowWindow(SW_SHOW);
  } else if (activate) {
    ::SetActiveWindow(ListWindow->m_hWnd);
  }
  return true;
}

Bool16 ExecuteOpenList(void*) {
  CheckSavedPlacement(&gAnnotListSettings);
  ListOpen = 0;
  if (!OpenListWindow(true)) return 0;
  ListOpen = 1;
  {
    // A window that cannot show the front document's annotations is not
    // left open empty: whatever breaks in closes it again, as before the
    // command (its redrawing given back first).
    const frame::UndoOnUnwind unfilled(&CloseListWindowAfterError);
    const frame::RedrawOff quiet(ListBox());
    AcroView::UpdateToolbar(AcroView::GetToolbar());
    const ViewDoc front = AcroView::GetFrontDocument();
    BeginFilterPasses();
    ClearListRows();
    FillRows(front);
  }
  ListWindow->OnListSelChange();
  return 1;
}

Bool16 IsAnnotListMenuEnabled(void*) {
  return FrontDocumentAllowsChanges() && ListOpen == 0 ? 1 : 0;
}

Bool16 IsAnnotListButtonEnabled(void*) {
  if (gAnnotListSettings.button == 0) return 0;
  return FrontDocumentAllowsChanges() && ListOpen == 0 ? 1 : 0;
}

Bool16 UnloadAnnotListPlugIn() {
  if (ListWindow != nullptr) {
    FreeListRows();
    if (ListOpen == 1) {
      ListWindow->DestroyWindow();  // the object deletes itself
      ListWindow = nullptr;
      ListOpen = 0;
    }
  }
  return 1;
}

}  // namespace ombra::glintlist
