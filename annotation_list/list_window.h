// The list window: a modeless floating tool window over the host's main
// window (dialog template 114) that lists the annotations of the front
// document. The object lives exactly as long as its window (PostNcDestroy
// deletes it); the module variables (list_module.h) say whether it exists
// and is open.
//
// Its members are spread over files by concern: lifecycle and placement
// (list_window.cpp), layout and drawing (list_drawing.cpp), navigation and
// the status texts (list_navigation.cpp), the actions on the rows'
// annotations (list_actions.cpp), the text export (list_export.cpp), and
// the header filters with the command entry (list_headers.cpp).
#pragma once

#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::glintlist {

class CAnnotListDlg : public CDialog {
 public:
  explicit CAnnotListDlg(CWnd* parent);
  ~CAnnotListDlg() override;

  // Creates the modeless window from template 114; answers whether it
  // succeeded (OnInitDialog has run then).
  BOOL Create();

  BOOL DestroyWindow() override;

  // Rewrites the two status fields from the selection.
  void OnListSelChange();

  // After the host added or removed an annotation whose row the list
  // changed: the status fields follow the rows. When no row is left
  // selected (the removed row was the selection), the row before `place`
  // (the removed row's position; row 0 for the first) is selected, as after
  // the list's own Delete.
  void FollowRowChange(Int32 place);

 protected:
  // Applies the header popups' items (list_headers.cpp), then the
  // standard command routing.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void PostNcDestroy() override;
  BOOL OnInitDialog() override;
  // Enter and Escape do not end the list window: its close box does.
  void OnOK() override;
  void OnCancel() override;

  // Navigation (list_navigation.cpp).
  void OnFirst();
  void OnLast();
  void OnNext();
  void OnPrevious();
  void OnSelectAll();
  void OnListSetFocus();
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags);

  // Layout and drawing (list_drawing.cpp).
  void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);

  // Actions on the rows' annotations (list_actions.cpp).
  void OnListDoubleClick();
  void OnProperties();
  void OnDelete();
  void OnTimeStamp();

  // The text export (list_export.cpp).
  void OnExport();

  // Lifecycle (list_window.cpp).
  void OnClose();
  void OnGetMinMaxInfo(MINMAXINFO* info);

  // The header filters (list_headers.cpp).
  void OnTypeHeader();
  void OnPageHeader();
  void OnInformationHeader();
  void OnCreatedHeader();

  CFont m_listFont;
  CBitmap m_sizeGrip;
  CWnd* m_parentWnd = nullptr;
  UINT m_templateId = 0;

  DECLARE_MESSAGE_MAP()
};

// Places the controls below and right of the list for the window's size.
void LayOutListWindow(CWnd* window);

// Draws one navigation button (1002 to 1005); answers whether it drew.
bool DrawNavigationButton(CWnd* window, LPDRAWITEMSTRUCT item);

// The list window closed as its close box closes it when a host error
// breaks in, and emptied (EmptyList): the host's record of it destroyed (a
// refusal dropped), the window destroyed, the list marked closed; the
// placement is not written. For a window whose opening could not fill it.
void CloseListWindowAfterError();

// The list box 1009 of the list window (null without a window).
HWND ListBox();

// The two status fields for `selected` items selected, the first of them at
// position `first` (CAnnotListDlg::OnListSelChange's texts); nothing when
// none is selected or there is no window. Calls no host operation.
void ShowSelectionStatus(Int32 selected, Int32 first);

}  // namespace ombra::glintlist
