#include "annotation_list/list_window.h"

#include <utility>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/list_ids.h"
#include "annotation_list/list_module.h"
#include "annotation_list/list_repair.h"
#include "annotation_list/window_placement.h"
#include "frame/scope/give_back.h"
#include "frame/ui/small_font.h"

namespace ombra::glintlist {

namespace {

Scale ScaleOfWindow(CWnd* window) {
  CDC* dc = window->GetDC();
  const Scale scale = ScaleOf(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
  window->ReleaseDC(dc);
  return scale;
}

// What the close box still does when a host error breaks in (the host
// refusing to free the rows or to destroy its record of the window): the
// window does not stay open. The rest of the closing is done without the
// host, except the destruction of a record not yet asked for, whose failure
// is dropped (frame/scope/give_back.h); the placement is not written then.
void CloseWithoutHost(CAnnotListDlg* window) {
  if (const HostWindow host = std::exchange(HostListWindow, nullptr))
    frame::GiveBack([host] { AcroView::DestroyWindow(host); });
  ListWindow = nullptr;
  ListOpen = 0;
  window->DestroyWindow();  // PostNcDestroy deletes the object
}

struct CloseAfterError {
  CAnnotListDlg* window;
  void operator()() const { CloseWithoutHost(window); }
};

}  // namespace

void CloseListWindowAfterError() {
  EmptyList();
  if (ListWindow != nullptr) CloseWithoutHost(ListWindow);
}

// The handlers of the second and third parts of the list (actions, export,
// the header filters) join this map in its order.
BEGIN_MESSAGE_MAP(CAnnotListDlg, CDialog)
  ON_BN_CLICKED(kFirstButtonId, &CAnnotListDlg::OnFirst)
  ON_BN_CLICKED(kLastButtonId, &CAnnotListDlg::OnLast)
  ON_BN_CLICKED(kNextButtonId, &CAnnotListDlg::OnNext)
  ON_BN_CLICKED(kPreviousButtonId, &CAnnotListDlg::OnPrevious)
  ON_BN_CLICKED(kSelectAllId, &CAnnotListDlg::OnSelectAll)
  ON_LBN_DBLCLK(kListId, &CAnnotListDlg::OnListDoubleClick)
  ON_BN_CLICKED(kPropertiesId, &CAnnotListDlg::OnProperties)
  ON_BN_CLICKED(kDeleteId, &CAnnotListDlg::OnDelete)
  ON_BN_CLICKED(kTimeStampId, &CAnnotListDlg::OnTimeStamp)
  ON_BN_CLICKED(kExportId, &CAnnotListDlg::OnExport)
  ON_WM_MEASUREITEM()
  ON_LBN_SETFOCUS(kListId, &CAnnotListDlg::OnListSetFocus)
  ON_LBN_SELCHANGE(kListId, &CAnnotListDlg::OnListSelChange)
  ON_WM_DRAWITEM()
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_KEYDOWN()
  ON_WM_CLOSE()
  ON_WM_GETMINMAXINFO()
  ON_BN_CLICKED(kTypeHeaderId, &CAnnotListDlg::OnTypeHeader)
  ON_BN_CLICKED(kPageHeaderId, &CAnnotListDlg::OnPageHeader)
  ON_BN_CLICKED(kInformationHeaderId, &CAnnotListDlg::OnInformationHeader)
  ON_BN_CLICKED(kCreatedHeaderId, &CAnnotListDlg::OnCreatedHeader)
END_MESSAGE_MAP()

CAnnotListDlg::CAnnotListDlg(CWnd* parent)
    : CDialog(kListTemplateId, parent), m_parentWnd(parent), m_templateId(kListTemplateId) {}

CAnnotListDlg::~CAnnotListDlg() {
  m_sizeGrip.DeleteObject();
  m_listFont.DeleteObject();
}

BOOL CAnnotListDlg::Create() { return CDialog::Create(m_templateId, m_parentWnd); }

BOOL CAnnotListDlg::DestroyWindow() { return CDialog::DestroyWindow(); }

void CAnnotListDlg::DoDataExchange(CDataExchange*) {}

void CAnnotListDlg::PostNcDestroy() { delete this; }

BOOL CAnnotListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CDC* dc = GetDC();
  const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
  const Scale scale = ScaleOf(dc->GetDeviceCaps(LOGPIXELSX), dpiY);
  ReleaseDC(dc);
  frame::CreateSmallFont(m_listFont, *this);
  if (CWnd* list = GetDlgItem(kListId)) list->SetFont(&m_listFont, TRUE);
  const SIZE size = OpenSize(gAnnotListSettings, scale);
  SetWindowPos(nullptr, gAnnotListSettings.left, gAnnotListSettings.top, size.cx, size.cy, 0);
  m_sizeGrip.LoadOEMBitmap(OBM_BTSIZE);
  LayOutListWindow(this);
  return TRUE;
}

void CAnnotListDlg::OnOK() {}

void CAnnotListDlg::OnCancel() {}

void CAnnotListDlg::OnClose() {
  const frame::UndoOnUnwind close(CloseAfterError{this});
  const Scale scale = ScaleOfWindow(this);
  FreeListRows();
  RECT rect{};
  GetWindowRect(&rect);
  StorePlacement(&gAnnotListSettings, rect, scale);
  WriteAnnotListSettings(&gAnnotListSettings);
  if (ListWindow != nullptr) {
    // Forgotten before the call: a record the host refused to destroy is not
    // tried again.
    if (const HostWindow host = std::exchange(HostListWindow, nullptr)) AcroView::DestroyWindow(host);
    ListWindow = nullptr;
  }
  ListOpen = 0;
  DestroyWindow();  // PostNcDestroy deletes this object
}

void CAnnotListDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  const Scale scale = ScaleOfWindow(this);
  CDC* dc = GetDC();
  const int width = dc->GetDeviceCaps(HORZRES);
  const int height = dc->GetDeviceCaps(VERTRES);
  ReleaseDC(dc);
  const POINT largest{static_cast<LONG>(static_cast<float>(width) - 20.0f * scale.x),
                      static_cast<LONG>(static_cast<float>(height) - 20.0f * scale.y)};
  info->ptMaxSize = largest;
  info->ptMaxTrackSize = largest;
  info->ptMinTrackSize = POINT{static_cast<LONG>(kMinimumWidthUnits * scale.x),
                               static_cast<LONG>(kMinimumHeightUnits * scale.y)};
  CDialog::OnGetMinMaxInfo(info);
}

HWND ListBox() { return ListWindow != nullptr ? ::GetDlgItem(ListWindow->m_hWnd, kListId) : nullptr; }

}  // namespace ombra::glintlist
