#include "annotation_list/date_filter_dialog.h"

#include <cstdio>

#include "annotation_list/annot_list_settings.h"
#include "annotation_list/date_fields.h"
#include "annotation_list/filter_choices.h"
#include "frame/ui/focus_bracket.h"
#include "frame/ui/placement.h"
#include "frame/ui/small_font.h"

namespace ombra::glintlist {

namespace {

constexpr int kMonthField = 1014;
constexpr int kDayField = 1015;
constexpr int kYearField = 1013;
constexpr int kHourField = 1017;
constexpr int kMinuteField = 1018;
constexpr int kSecondField = 1019;
constexpr int kAmPmField = 1020;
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

constexpr COLORREF kEditBackground = RGB(0xC0, 0xC0, 0xC0);

// The messages are the system's own, word for word.
constexpr char kMonthMessage[] = "You entered an invalid month. Please enter a number between 1 and 12.";
constexpr char kYearMessage[] = "You entered an invalid year. Please enter a number between 1900 and 9999.";
constexpr char kHourMessage[] = "You entered an invalid hour. Please enter a number between 1 and 24.";
constexpr char kMinuteMessage[] = "You entered an invalid minute. Please enter a number between 0 and 59.";
constexpr char kSecondMessage[] = "You entered an invalid second. Please enter a number between 0 and 59.";

std::string DayMessage(Int32 lastDay) {
  return "You entered an invalid day. Please enter a number between 1 and " + std::to_string(lastDay) + ".";
}

// The controls that get the small font, in order.
constexpr int kSmallFontControls[] = {kMonthField, kMonthDaySlash,   kDayField,    kDayYearSlash,
                                      kYearField,  kYearHourComma,   kHourField,   kHourMinuteColon,
                                      kMinuteField, kMinuteSecondColon, kSecondField, kAmPmField};

}  // namespace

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
    default:
      m_mode = kCreatedOn;
      m_caption = "On:";
      break;
  }
  const AnnotListSettings& s = gAnnotListSettings;
  m_year = s.year + 1900;
  m_month = s.month;
  m_day = s.day;
  m_hour = s.hour;
  m_minute = s.minute;
  m_second = s.second;
  m_ampm = (s.hour >= 12 && s.hour <= 23) ? "PM" : "AM";
  return DoModal();
}

void CDateFilterDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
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

  CDC* dc = GetDC();
  const int pixelsPerInch = dc != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  if (dc != nullptr) ReleaseDC(dc);
  m_smallFont.CreateFont(frame::SmallFontHeight(pixelsPerInch), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                         ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         VARIABLE_PITCH | FF_SWISS, frame::kSmallFontFace);
  if (CWnd* group = GetDlgItem(kGroupBox)) {
    group->SetFont(&m_smallFont, TRUE);
    group->SetWindowText(m_caption.c_str());
  }
  for (int id : kSmallFontControls) frame::SetFontOnControl(*this, id, m_smallFont);

  UpdateData(FALSE);
  m_spinUp.AutoLoad(kSpinUpButton, this);
  m_spinDown.AutoLoad(kSpinDownButton, this);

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
  if (CWnd* field = GetDlgItem(id)) field->GetWindowText(text);
  return text;
}

void CDateFilterDlg::SetFieldNumber(int id, const char* format, Int32 value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  SetDlgItemText(id, text);
}

void CDateFilterDlg::Refuse(int id, const char* message) {
  AcroView::ShowMessage(message);
  GotoDlgCtrl(GetDlgItem(id));
}

// --- Field normalisers ------------------------------------------------------

void CDateFilterDlg::OnKillFocusMonth() { SetFieldNumber(kMonthField, "%02d", ReadTypedNumber(FieldText(kMonthField))); }

void CDateFilterDlg::OnKillFocusDay() { SetFieldNumber(kDayField, "%02d", ReadTypedNumber(FieldText(kDayField))); }

void CDateFilterDlg::OnKillFocusYear() {
  Int32 year = ReadTypedNumber(FieldText(kYearField));
  if (year < 100) year += 1900;
  if (year >= 1900 && year <= 9999) {
    SetFieldNumber(kYearField, "%04d", year);
  } else {
    Refuse(kYearField, kYearMessage);
  }
}

void CDateFilterDlg::OnKillFocusMinute() {
  const Int32 minute = ReadTypedNumber(FieldText(kMinuteField));
  if (minute >= 0 && minute <= 59) {
    SetFieldNumber(kMinuteField, "%02d", minute);
  } else {
    Refuse(kMinuteField, kMinuteMessage);
  }
}

void CDateFilterDlg::OnKillFocusSecond() {
  const Int32 second = ReadTypedNumber(FieldText(kSecondField));
  if (second >= 0 && second <= 59) {
    SetFieldNumber(kSecondField, "%02d", second);
  } else {
    Refuse(kSecondField, kSecondMessage);
  }
}

void CDateFilterDlg::OnKillFocusHour() {
  m_hour = HourFrom12(ReadTypedNumber(FieldText(kHourField)), m_ampm);
  std::string ampm;
  const Int32 shown = HourTo12(m_hour, &ampm);
  if (m_hour < 0 || m_hour > 23) {
    Refuse(kHourField, kHourMessage);
    return;
  }
  m_ampm = ampm;
  SetFieldNumber(kHourField, "%02d", shown);
  SetDlgItemText(kAmPmField, m_ampm.c_str());
}

// --- Stepping ---------------------------------------------------------------

void CDateFilterDlg::OnSpinDown() { SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); }
void CDateFilterDlg::OnSpinUp() { SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0); }

void CDateFilterDlg::OnVScroll(UINT code, UINT, CScrollBar*) {
  if (code != SB_LINEUP && code != SB_LINEDOWN) return;
  if (m_currentField == 0) return;
  const int step = code == SB_LINEUP ? 1 : -1;
  const std::optional<Int32> number = WholeNumber(FieldText(m_currentField));
  if (number) {
    const long long v = static_cast<long long>(*number) + step;
    switch (m_currentField) {
      case kYearField:
        SetFieldNumber(kYearField, "%04d", static_cast<Int32>(v > 9999 ? 1900 : v < 1900 ? 9999 : v));
        break;
      case kMonthField:
        SetFieldNumber(kMonthField, "%02d", static_cast<Int32>(v > 12 ? 1 : v < 1 ? 12 : v));
        break;
      case kDayField: {
        const Int32 last =
            LastDayOfMonth(ReadTypedNumber(FieldText(kMonthField)), ReadTypedNumber(FieldText(kYearField)));
        SetFieldNumber(kDayField, "%02d", static_cast<Int32>(v > last ? 1 : v < 1 ? last : v));
        break;
      }
      case kHourField: {
        // The hour moves on the 24-hour clock, not the text.
        m_hour += step;
        if (m_hour < 0) m_hour = 23;
        if (m_hour > 23) m_hour = 0;
        SetFieldNumber(kHourField, "%02d", HourTo12(m_hour, &m_ampm));
        SetDlgItemText(kAmPmField, m_ampm.c_str());
        break;
      }
      case kMinuteField:
      case kSecondField:
        SetFieldNumber(m_currentField, "%02d", static_cast<Int32>(v > 59 ? 0 : v < 0 ? 59 : v));
        break;
      default:
        break;
    }
  }
  GotoDlgCtrl(GetDlgItem(m_currentField));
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
  if (kind != CTLCOLOR_EDIT) return brush;
  dc->SetBkColor(kEditBackground);
  if (m_editBrush.GetSafeHandle() == nullptr) m_editBrush.CreateSolidBrush(kEditBackground);
  return m_editBrush;
}

// --- OK -----------------------------------------------------------------------

void CDateFilterDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_month < 1 || m_month > 12) return Refuse(kMonthField, kMonthMessage);
  const Int32 lastDay = LastDayOfMonth(m_month, m_year);
  if (m_day < 1 || m_day > lastDay) return Refuse(kDayField, DayMessage(lastDay).c_str());
  if (m_year < 1900 || m_year > 9999) return Refuse(kYearField, kYearMessage);
  // The hour of the day is 0 to 23: a 24 typed with "PM" shown (Enter does
  // not leave the field, so its normaliser has not run) is refused with the
  // hour message, whose words stay as the system has them.
  const Int32 hour = HourFrom12(m_hour, m_ampm);
  if (hour < 0 || hour > 23) return Refuse(kHourField, kHourMessage);
  if (m_minute < 0 || m_minute > 59) return Refuse(kMinuteField, kMinuteMessage);
  if (m_second < 0 || m_second > 59) return Refuse(kSecondField, kSecondMessage);

  AnnotListSettings& s = gAnnotListSettings;
  s.year = m_year - 1900;
  s.month = m_month;
  s.day = m_day;
  s.hour = hour;
  s.minute = m_minute;
  s.second = m_second;
  s.millisecond = 0;
  s.dayOfWeek = 0;
  s.gmtOffset = 0;
  s.createdChoice = m_mode;
  WriteAnnotListSettings(&s);
  EndDialog(IDOK);
}

Bool16 RunDateFilterDialog(UINT command) {
  frame::FocusBracket focus;
  CDateFilterDlg dialog;
  return dialog.RunForCommand(command) == IDOK ? 1 : 0;
}

}  // namespace ombra::glintlist
