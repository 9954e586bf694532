/*
 * Runs the modal dialog that sets the created-date filter. RunForCommand picks the mode and
 * caption from the menu command and copies the stored date into the dialog's members. OnInitDialog
 * sets fonts and normalises each field once. OnOK checks all six fields before writing them and
 * the mode to gAnnotListSettings and the settings file. While the dialog is open, each date field
 * records itself in m_currentField when it gains the focus, so the shared up and down buttons know
 * what to step, and each is rewritten in standard form when it loses the focus. m_hour holds the
 * 24-hour hour while the field shows 12-hour numbers beside the AM/PM control.
 */
#include "annotation_list/date_filter_dialog.h"

#include <iterator>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/date_fields.h"
#include "annotation_list/filter_choices.h"
#include "frame/ui/focus_bracket.h"
#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"

namespace ombra::glintlist {

namespace {

constexpr int kSpinUpButton = 1021;
constexpr int kSpinDownButton = 1022;
constexpr int kGroupBox = 1028;
// The separators between the fields: month / day / year, year , hour, and
// hour : minute : second.
constexpr int kMonthDaySlash = 1033;
constexpr int kDayYearSlash = 1034;
constexpr int kYearHourComma = 1035;
constexpr int kHourMinuteColon = 1036;
constexpr int kMinuteSecondColon = 1037;

// Painted behind every edit control by OnCtlColor.
constexpr COLORREF kEditBackground = RGB(0xC0, 0xC0, 0xC0);

// The controls that get the small font, in order.
constexpr int kSmallFontControls[] = {kMonthField, kMonthDaySlash,   kDayField,    kDayYearSlash,
                                      kYearField,  kYearHourComma,   kHourField,   kHourMinuteColon,
                                      kMinuteField, kMinuteSecondColon, kSecondField, kAmPmField};

}  // namespace

// Setting the focus records the current field, the two buttons become WM_VSCROLL for OnVScroll,
// and losing the focus normalises the field.
BEGIN_MESSAGE_MAP(CDateFilterDlg, CDialog)
  ON_BN_CLICKED(kSpinDownButton, &CDateFilterDlg::OnSpinDown)
  ON_BN_CLICKED(kSpinUpButton, &CDateFilterDlg::OnSpinUp)
  ON_WM_VSCROLL()
  ON_EN_SETFOCUS(kDayField, &CDateFilterDlg::OnSetFocusDay)
  ON_EN_SETFOCUS(kMonthField, &CDateFilterDlg::OnSetFocusMonth)
  ON_EN_SETFOCUS(kYearField, &CDateFilterDlg::OnSetFocusYear)
  ON_EN_SETFOCUS(kHourField, &CDateFilterDlg::OnSetFocusHour)
  ON_EN_SETFOCUS(kMinuteField, &CDateFilterDlg::OnSetFocusMinute)
  ON_EN_SETFOCUS(kSecondField, &CDateFilterDlg::OnSetFocusSecond)
  ON_WM_CTLCOLOR()
  ON_EN_KILLFOCUS(kHourField, &CDateFilterDlg::OnKillFocusHour)
  ON_EN_KILLFOCUS(kMinuteField, &CDateFilterDlg::OnKillFocusMinute)
  ON_EN_KILLFOCUS(kSecondField, &CDateFilterDlg::OnKillFocusSecond)
  ON_EN_KILLFOCUS(kDayField, &CDateFilterDlg::OnKillFocusDay)
  ON_EN_KILLFOCUS(kYearField, &CDateFilterDlg::OnKillFocusYear)
  ON_EN_KILLFOCUS(kMonthField, &CDateFilterDlg::OnKillFocusMonth)
END_MESSAGE_MAP()

CDateFilterDlg::~CDateFilterDlg() = default;

INT_PTR CDateFilterDlg::RunForCommand(UINT command) {
  switch (command) {
    case kCreatedBeforeItem:
      m_mode = kCreatedBefore;
      m_caption = "Before:";
      break;
    case kCreatedAfterItem:
      m_mode = kCreatedAfter;
      m_caption = "After:";
      break;
    // Any command other than the Before and After items opens the On form.
    default:
      m_mode = kCreatedOn;
      m_caption = "On:";
      break;
  }
  const AnnotListSettings& s = gAnnotListSettings;
  // The stored year counts from 1900, so a stored 124 shows as 2024; OnOK subtracts 1900 again.
  m_year = s.year + 1900;
  m_month = s.month;
  m_day = s.day;
  m_hour = s.hour;
  m_minute = s.minute;
  m_second = s.second;
  // A stored hour outside 0 to 23 shows AM.
  m_ampm = (s.hour >= 12 && s.hour <= 23) ? "PM" : "AM";
  return DoModal();
}

void CDateFilterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // After UpdateData(TRUE), m_hour holds the typed 12-hour number, which OnOK converts back with
  // the indicator.
  DDX_Text(dx, kAmPmField, m_ampm);
  DDX_Text(dx, kHourField, m_hour);
  DDX_Text(dx, kDayField, m_day);
  DDX_Text(dx, kMinuteField, m_minute);
  DDX_Text(dx, kMonthField, m_month);
  DDX_Text(dx, kSecondField, m_second);
  DDX_Text(dx, kYearField, m_year);
}

BOOL CDateFilterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  frame::CenterWindowHorizontally(m_hWnd);

  frame::CreateSmallFont(m_smallFont, *this, FW_NORMAL);
  if (CWnd* group = GetDlgItem(kGroupBox)) {
    group->SetFont(&m_smallFont, TRUE);
    group->SetWindowText(m_caption.c_str());
  }
  for (int id : kSmallFontControls) frame::SetFontOnControl(*this, id, m_smallFont);

  // Fills the fields from the members before the leave handlers below read them back.
  UpdateData(FALSE);
  m_spinUp.AutoLoad(kSpinUpButton, this);
  m_spinDown.AutoLoad(kSpinDownButton, this);

  // Running each leave handler once writes leading zeros and turns the 24-hour hour into 12-hour
  // text: a stored 15 shows as 03 with PM.
  OnKillFocusMonth();
  OnKillFocusDay();
  OnKillFocusYear();
  OnKillFocusHour();
  OnKillFocusMinute();
  OnKillFocusSecond();
  return TRUE;  // the month field, the first tab stop, gets the focus
}

std::string CDateFilterDlg::FieldText(int id) const {
  std::string text;
  // A missing control reads as empty text, which ReadTypedNumber turns into 0.
  if (CWnd* field = GetDlgItem(id)) field->GetWindowText(text);
  return text;
}

void CDateFilterDlg::SetField(const DateField& field, Int32 value) {
  SetDlgItemText(field.id, DateFieldText(field, value).c_str());
}

void CDateFilterDlg::Refuse(const DateField& field, Int32 high) {
  AcroView::ShowMessage(DateFieldMessage(field, high).c_str());
  GotoDlgCtrl(GetDlgItem(field.id));
}

// --- Field normalisers ------------------------------------------------------

void CDateFilterDlg::LeaveField(const DateField& field) {
  Int32 value = ReadTypedNumber(FieldText(field.id));
  // Applied before the range check, so a typed 95 gives 1995, while 100 to 1899 are still refused.
  if (field.id == kYearField && value < 100) value += 1900;  // a two-digit year is of the 1900s
  // Month and day are rewritten even when out of range, a typed 13 showing as 13, and are left for
  // OK. The day could not be checked here, because its field.high is kMonthsLastDay and not a real
  // day.
  if (!field.checkedOnLeaving || InDateFieldRange(field, value, field.high)) {
    SetField(field, value);
  } else {
    // The typed text stays and the focus returns to the field.
    Refuse(field, field.high);
  }
}

void CDateFilterDlg::OnKillFocusMonth() { LeaveField(kDateFields[kMonthEntry]); }
void CDateFilterDlg::OnKillFocusDay() { LeaveField(kDateFields[kDayEntry]); }
void CDateFilterDlg::OnKillFocusYear() { LeaveField(kDateFields[kYearEntry]); }
void CDateFilterDlg::OnKillFocusMinute() { LeaveField(kDateFields[kMinuteEntry]); }
void CDateFilterDlg::OnKillFocusSecond() { LeaveField(kDateFields[kSecondEntry]); }

void CDateFilterDlg::OnKillFocusHour() {
  const DateField& field = kDateFields[kHourEntry];
  // The indicator is taken as it stands, so typing 3 while PM shows gives 15.
  m_hour = HourFrom12(ReadTypedNumber(FieldText(field.id)), m_ampm);
  std::string ampm;
  const Int32 shown = HourTo12(m_hour, &ampm);
  // 24 typed with PM stays 24 and is refused, leaving text and indicator as they were; 24 typed
  // with AM becomes 12 and shows as 12 PM.
  if (!InDateFieldRange(field, m_hour, field.high)) return Refuse(field, field.high);
  m_ampm = ampm;
  SetField(field, shown);
  SetDlgItemText(kAmPmField, m_ampm.c_str());
}

// --- Stepping ---------------------------------------------------------------

void CDateFilterDlg::OnSpinDown() { SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); }
// Both buttons reuse the scroll handler by sending it line codes.
void CDateFilterDlg::OnSpinUp() { SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0); }

void CDateFilterDlg::OnVScroll(UINT code, UINT, CScrollBar*) {
  if (code != SB_LINEUP && code != SB_LINEDOWN) return;
  // Only the six fields with focus handlers are stepped; giving the AM/PM control the focus leaves
  // the last date field current.
  const DateField* field = FindDateField(m_currentField);
  if (field == nullptr) return;
  const int step = code == SB_LINEUP ? 1 : -1;
  // Text that is not a whole number is not stepped, but the focus still goes back to the field.
  const std::optional<Int32> number = WholeNumber(FieldText(field->id));
  if (number && field->id == kHourField) {
    // The hour moves on the 24-hour clock, not the text.
    m_hour = WrapDateFieldValue(*field, static_cast<long long>(m_hour) + step, field->high);
    SetField(*field, HourTo12(m_hour, &m_ampm));
    SetDlgItemText(kAmPmField, m_ampm.c_str());
  } else if (number) {
    // The day wraps by the month and year as typed now: stepping up from 28 in February 2023 gives
    // 1.
    const Int32 high = DateFieldHigh(*field, ReadTypedNumber(FieldText(kMonthField)),
                                     ReadTypedNumber(FieldText(kYearField)));
    SetField(*field, WrapDateFieldValue(*field, static_cast<long long>(*number) + step, high));
  }
  GotoDlgCtrl(GetDlgItem(field->id));
}

void CDateFilterDlg::OnSetFocusDay() { m_currentField = kDayField; }
void CDateFilterDlg::OnSetFocusMonth() { m_currentField = kMonthField; }
void CDateFilterDlg::OnSetFocusYear() { m_currentField = kYearField; }
void CDateFilterDlg::OnSetFocusHour() { m_currentField = kHourField; }
void CDateFilterDlg::OnSetFocusMinute() { m_currentField = kMinuteField; }
void CDateFilterDlg::OnSetFocusSecond() { m_currentField = kSecondField; }

// --- Colours ----------------------------------------------------------------

HBRUSH CDateFilterDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
  HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
  // Only edit controls get the grey; the brush is created on first use and kept in m_editBrush for
  // later calls.
  if (kind != CTLCOLOR_EDIT) return brush;
  dc->SetBkColor(kEditBackground);
  if (m_editBrush.GetSafeHandle() == nullptr) m_editBrush.CreateSolidBrush(kEditBackground);
  return m_editBrush;
}

// --- OK -----------------------------------------------------------------------

void CDateFilterDlg::OnOK() {
  // DDX refuses text that is not a number and keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  // The hour of the day is 0 to 23: a 24 typed with "PM" shown (Enter does
  // not leave the field, so its normaliser has not run) is refused with the
  // hour message, whose words stay as the system has them.
  const Int32 hour = HourFrom12(m_hour, m_ampm);
  // Indexed by DateFieldIndex, so each value lines up with its table entry.
  Int32 values[std::size(kDateFields)] = {};
  values[kMonthEntry] = m_month;
  values[kDayEntry] = m_day;
  values[kYearEntry] = m_year;
  values[kHourEntry] = hour;
  values[kMinuteEntry] = m_minute;
  values[kSecondEntry] = m_second;
  // The first field out of its range ends OK; the later ones are not looked at.
  for (std::size_t i = 0; i < std::size(kDateFields); ++i) {
    const DateField& field = kDateFields[i];
    // The month checked first means an invalid month is refused before the day. Day 31 in month 4
    // is refused with 30 in the message.
    const Int32 high = DateFieldHigh(field, m_month, m_year);
    if (!InDateFieldRange(field, values[i], high)) return Refuse(field, high);
  }

  AnnotListSettings& s = gAnnotListSettings;
  // Stored back counted from 1900.
  s.year = m_year - 1900;
  s.month = m_month;
  s.day = m_day;
  s.hour = hour;
  s.minute = m_minute;
  s.second = m_second;
  s.millisecond = 0;
  // The day of the week is not worked out from the date; it is stored as 0.
  s.dayOfWeek = 0;
  s.gmtOffset = 0;
  s.createdChoice = m_mode;
  // Written to the file at once, before the dialog closes.
  WriteAnnotListSettings(&s);
  EndDialog(IDOK);
}

Bool16 RunDateFilterDialog(UINT command) {
  // The focus bracket lasts until the dialog returns; any result but IDOK answers 0.
  frame::FocusBracket focus;
  CDateFilterDlg dialog;
  return dialog.RunForCommand(command) == IDOK ? 1 : 0;
}

}  // namespace ombra::glintlist
