// Control ids of the list window (dialog template 114 of glintlist32.rc).
#pragma once

namespace ombra::glintlist {

inline constexpr unsigned kListTemplateId = 114;

inline constexpr int kFirstButtonId = 1002;     // navigation: first row
inline constexpr int kPreviousButtonId = 1003;  // previous row
inline constexpr int kNextButtonId = 1004;      // next row
inline constexpr int kLastButtonId = 1005;      // last row
inline constexpr int kSelectAllId = 1006;
inline constexpr int kPropertiesId = 1007;
inline constexpr int kDeleteId = 1008;
inline constexpr int kListId = 1009;
inline constexpr int kTimeStampId = 1014;
inline constexpr int kSecondStatusId = 1015;  // "Page item number: ..."
inline constexpr int kFirstStatusId = 1016;   // "Item ... of ..."
inline constexpr int kExportId = 1017;
inline constexpr int kTypeHeaderId = 1025;
inline constexpr int kPageHeaderId = 1026;
inline constexpr int kInformationHeaderId = 1027;
inline constexpr int kCreatedHeaderId = 1028;
inline constexpr int kSizeGripId = 1040;
inline constexpr int kSeparatorId = 1043;

// A navigation button with id n shows bitmap n, and n + 1000 while pressed.
inline constexpr int kPressedBitmapOffset = 1000;

// The smallest window, in 1/96 inch.
inline constexpr int kMinimumWidthUnits = 482;
inline constexpr int kMinimumHeightUnits = 204;

}  // namespace ombra::glintlist
