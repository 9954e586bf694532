// The texts of the text commands' string tables: the alerts and the
// descriptions of the Properties dialogs.
#pragma once

#include <string>

#include "frame/host/host_api.h"

namespace ombra::scan {

// The messages both text commands show (strings 10 to 12 of each
// deliverable).
inline constexpr int kPageOutsideDocumentMessage = 10;  // "Page number encountered that..."
inline constexpr int kNoWordsMessage = 11;              // "There are no words in the selection..."
inline constexpr int kNoTextSelectionMessage = 12;      // "You must select some text before..."

// Loads string `id` (at most 249 characters) and shows it in a host alert
// with icon kind 3 and one "OK" button.
void ShowStringAlert(int id);

// String `id` of this deliverable's string table ("" when there is none).
std::string ModuleString(int id);

}  // namespace ombra::scan
