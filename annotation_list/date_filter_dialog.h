// The date dialog of the list's date filter (template 127, "On...",
// "After...", "Before..." in the Created popup): six small fields for the
// filter date and time with an AM/PM indicator, two arrow buttons that step
// the field that last had the focus, field normalisers on leaving a field,
// and an OK that checks every field and stores the date, the time and
// `createdChoice`, then writes the whole settings section.
#pragma once

#include <string>

#include "annotation_list/date_fields.h"
#include "frame/host/host_api.h"
#include "platform/classlib.h"

namespace ombra::glintlist {

inline constexpr UINT kDateFilterTemplate = 127;

class CDateFilterDlg : public CDialog {
 public:
  CDateFilterDlg() : CDialog(kDateFilterTemplate) {}
  ~CDateFilterDlg() override;

  // Sets the mode and caption for the popup command (kCreatedBeforeItem,
  // kCreatedAfterItem, any other: on), loads the fields from the filter
  // date and runs the dialog; answers the modal result.
  virtual INT_PTR RunForCommand(UINT command);

  std::string m_ampm;  // "AM" or "PM", field 1020
  Int32 m_hour = 0;    // 24-hour while the dialog runs; after OK's exchange the 12-hour field
  Int32 m_day = 0;
  Int32 m_minute = 0;
  Int32 m_month = 0;
  Int32 m_second = 0;
  Int32 m_year = 0;    // four digits
  CBitmapButton m_spinUp;
  CBitmapButton m_spinDown;
  CFont m_smallFont;
  std::string m_caption;    // "On:", "After:" or "Before:"
  int m_currentField = 0;   // the date field that last had the focus
  Int32 m_mode = 0;         // the createdChoice set: kCreatedOn, kCreatedAfter or kCreatedBefore
  CBrush m_editBrush;       // light grey, made on first use

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void OnSpinDown();
  void OnSpinUp();
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
  void OnSetFocusDay();
  void OnSetFocusMonth();
  void OnSetFocusYear();
  void OnSetFocusHour();
  void OnSetFocusMinute();
  void OnSetFocusSecond();
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
  void OnKillFocusHour();
  void OnKillFocusMinute();
  void OnKillFocusSecond();
  void OnKillFocusDay();
  void OnKillFocusYear();
  void OnKillFocusMonth();

  std::string FieldText(int id) const;
  void SetField(const DateField& field, Int32 value);
  // Shows the field's message for its high end `high` and puts the focus
  // back on the field.
  void Refuse(const DateField& field, Int32 high);
  // The normaliser of a field losing the focus (all but the hour).
  void LeaveField(const DateField& field);

  DECLARE_MESSAGE_MAP()
};

// Keeps the focus, runs the dialog without a parent; true for OK.
Bool16 RunDateFilterDialog(UINT command);

}  // namespace ombra::glintlist
