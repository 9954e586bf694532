// The scripted user's dialog steps: how they are made and described, and
// the table of step kinds.
#include "dialog_steps.h"

#include "platform/transcript_text.h"

namespace platform {

namespace internal {

namespace {

// Every step kind with its word, arguments and the control it needs: the
// one list that parsing, describing and applying read.
constexpr StepKindInfo kStepKinds[] = {
    {"set", DialogStep::Kind::SetText, StepArgs::kIdText, "set ID \"text\"", ControlNeed::kEdit},
    {"check", DialogStep::Kind::Check, StepArgs::kIdOnOff, "check ID on|off", ControlNeed::kCheckBox},
    {"radio", DialogStep::Kind::PickRadio, StepArgs::kId, "radio ID", ControlNeed::kRadioButton},
    {"combo", DialogStep::Kind::PickCombo, StepArgs::kIdIndex, "combo ID INDEX", ControlNeed::kComboBox},
    {"focus", DialogStep::Kind::Focus, StepArgs::kId, "focus ID", ControlNeed::kAnyControl},
    {"press", DialogStep::Kind::Press, StepArgs::kId, "press ID", ControlNeed::kButton},
    {"enter", DialogStep::Kind::Enter, StepArgs::kNone, "enter", ControlNeed::kNoControl},
    {"escape", DialogStep::Kind::Escape, StepArgs::kNone, "escape", ControlNeed::kNoControl},
    {"close", DialogStep::Kind::Close, StepArgs::kNone, "close", ControlNeed::kNoControl},
    {"show", DialogStep::Kind::Show, StepArgs::kNone, "show", ControlNeed::kNoControl},
    {"inspect", DialogStep::Kind::Inspect, StepArgs::kNone, nullptr, ControlNeed::kNoControl},  // tests only
    {"click", DialogStep::Kind::Click, StepArgs::kIdItemMod, "click ID ITEM [shift|ctrl]", ControlNeed::kListBox},
    {"dblclick", DialogStep::Kind::DoubleClick, StepArgs::kIdItem, "dblclick ID ITEM", ControlNeed::kListBox},
    {"key", DialogStep::Kind::Key, StepArgs::kNumber, "key VK", ControlNeed::kNoControl},
    {"size", DialogStep::Kind::Size, StepArgs::kTwoNumbers, "size W H", ControlNeed::kNoControl},
    {"move", DialogStep::Kind::Move, StepArgs::kTwoNumbers, "move X Y", ControlNeed::kNoControl},
    {"paint", DialogStep::Kind::Paint, StepArgs::kNone, "paint", ControlNeed::kNoControl},
};

}  // namespace

// Finds a kind by linear search. A kind missing from the table falls back to the first entry
// ("set"), so callers always get a usable reference.
const StepKindInfo& StepKindOf(DialogStep::Kind kind) {
  for (const StepKindInfo& info : kStepKinds) {
    if (info.kind == kind) return info;
  }
  return kStepKinds[0];
}

// Matches the word exactly, so callers must lower-case it first. Entries with a null usage never
// match, which keeps Inspect (it takes a function no text can give) out of scripts.
const StepKindInfo* StepKindNamed(const std::string& word) {
  for (const StepKindInfo& info : kStepKinds) {
    if (info.usage != nullptr && word == info.word) return &info;
  }
  return nullptr;
}

}  // namespace internal

namespace {

// Fills the four plain fields; text and inspect keep their defaults.
DialogStep MakeStep(DialogStep::Kind kind, int id = 0, int value = 0, int value2 = 0) {
  DialogStep step;
  step.kind = kind;
  step.id = id;
  step.value = value;
  step.value2 = value2;
  return step;
}

}  // namespace

// The text is moved in and is not checked here; the parser only ever fills it from a quoted word.
DialogStep DialogStep::SetText(int id, std::string text) {
  DialogStep step = MakeStep(Kind::SetText, id);
  step.text = std::move(text);
  return step;
}

// A tick is stored as value 1 or 0, the same encoding the parser gives "on" and "off".
DialogStep DialogStep::Check(int id, bool ticked) { return MakeStep(Kind::Check, id, ticked ? 1 : 0); }
DialogStep DialogStep::PickRadio(int id) { return MakeStep(Kind::PickRadio, id); }
DialogStep DialogStep::PickCombo(int id, int index) { return MakeStep(Kind::PickCombo, id, index); }
DialogStep DialogStep::Focus(int id) { return MakeStep(Kind::Focus, id); }
DialogStep DialogStep::Press(int id) { return MakeStep(Kind::Press, id); }
DialogStep DialogStep::Enter() { return MakeStep(Kind::Enter); }
DialogStep DialogStep::Escape() { return MakeStep(Kind::Escape); }
DialogStep DialogStep::Close() { return MakeStep(Kind::Close); }
DialogStep DialogStep::Show() { return MakeStep(Kind::Show); }

// The callback is stored in the step; Describe writes this step as the bare word "inspect".
DialogStep DialogStep::Inspect(std::function<void(HWND dialog)> inspect) {
  DialogStep step = MakeStep(Kind::Inspect);
  step.inspect = std::move(inspect);
  return step;
}

// The item number goes in value and the modifier in value2, matching what the parser fills for
// click ID ITEM [shift|ctrl].
DialogStep DialogStep::Click(int id, int item, int modifier) { return MakeStep(Kind::Click, id, item, modifier); }
DialogStep DialogStep::DoubleClick(int id, int item) { return MakeStep(Kind::DoubleClick, id, item); }
// Steps that act on the dialog itself carry id 0. key puts the virtual key in value; size and move
// put their two numbers in value and value2.
DialogStep DialogStep::Key(int virtualKey) { return MakeStep(Kind::Key, 0, virtualKey); }
DialogStep DialogStep::Size(int width, int height) { return MakeStep(Kind::Size, 0, width, height); }
DialogStep DialogStep::Move(int x, int y) { return MakeStep(Kind::Move, 0, x, y); }
DialogStep DialogStep::Paint() { return MakeStep(Kind::Paint); }

// Writes a step back in the shape the parser reads, using the same table. For example, Check(5,
// true) gives "check 5 on" and Size(640, 480) gives "size 640 480".
std::string DialogStep::Describe() const {
  const internal::StepKindInfo& info = internal::StepKindOf(kind);
  std::string text = info.word;
  // Built once even for kinds that print no id; only the id shapes append it.
  const std::string number = " " + std::to_string(id);
  switch (info.args) {
    case internal::StepArgs::kNone: break;
    case internal::StepArgs::kId: text += number; break;
    case internal::StepArgs::kIdText: text += number + " " + QuoteText(this->text); break;
    // Any nonzero value reads as on.
    case internal::StepArgs::kIdOnOff: text += number + (value ? " on" : " off"); break;
    case internal::StepArgs::kIdIndex:
    case internal::StepArgs::kIdItem: text += number + " " + std::to_string(value); break;
    case internal::StepArgs::kIdItemMod:
      text += number + " " + std::to_string(value);
      // A value2 that is neither kShift nor kCtrl adds nothing, so the text is a plain click.
      if (value2 == kShift) text += " shift";
      if (value2 == kCtrl) text += " ctrl";
      break;
    case internal::StepArgs::kNumber: text += " " + std::to_string(value); break;
    case internal::StepArgs::kTwoNumbers: text += " " + std::to_string(value) + " " + std::to_string(value2); break;
  }
  return text;
}

}  // namespace platform
