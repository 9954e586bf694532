// The scripted user's dialog steps: the one table of step kinds, with the
// word and arguments of each kind's text form (read by the parser and by
// DialogStep::Describe) and what the step needs of the control it names
// (checked before the step is applied).
#pragma once

#include <string>

#include "platform/scripted_user.h"

namespace platform::internal {

// The arguments a step takes in its text form.
enum class StepArgs {
  kNone,       // enter
  kId,         // press ID
  kIdText,     // set ID "text"
  kIdOnOff,    // check ID on|off
  kIdIndex,    // combo ID INDEX
  kIdItemMod,  // click ID ITEM [shift|ctrl]
  kIdItem,     // dblclick ID ITEM
  kNumber,     // key VK
  kTwoNumbers  // size W H
};

// What a step needs of the control it names. A step of the dialog itself
// (enter, key, size, ...) names none; every other step needs a visible,
// enabled control of that kind, else it is refused with "control ID is not
// a ..." (or hidden, disabled, missing).
enum class ControlNeed { kNoControl, kAnyControl, kEdit, kCheckBox, kRadioButton, kComboBox, kButton, kListBox };

struct StepKindInfo {
  const char* word;
  DialogStep::Kind kind;
  StepArgs args;
  const char* usage;  // null: not written in scripts
  ControlNeed need;
};

const StepKindInfo& StepKindOf(DialogStep::Kind kind);
// The kind a script writes as `word` (lower case), or null.
const StepKindInfo* StepKindNamed(const std::string& word);

}  // namespace platform::internal
