// The scripted user's dialog steps read from their text form ("set 1154
// \"3\"; press OK"), and the names of the standard buttons.
#include <cctype>

#include "dialog_steps.h"
#include "text_case.h"
#include "platform/styles.h"
#include "platform/whole_numbers.h"

namespace platform {

using internal::StepArgs;

// Compares case-insensitively against the eight standard button words, so "OK", "ok" and "Ok" all
// give IDOK. Any other word gives 0, which ParseId takes as "not a name" before it tries to read a
// number.
int ParseButtonName(std::string_view name) {
  static const struct {
    const char* name;
    int id;
  } names[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
               {"ignore", IDIGNORE}, {"yes", IDYES}, {"no", IDNO}, {"close", IDCLOSE}};
  // The word is lowered once, so the table only needs to hold lower-case words.
  const std::string lower = internal::LowerCase(std::string(name));
  for (const auto& entry : names) {
    if (lower == entry.name) return entry.id;
  }
  return 0;
}

// Gives display names for ids. The standard ids get their capitalized names, and any other id is
// written as its decimal number, so 1154 gives "1154".
std::string ButtonName(INT_PTR id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    case IDCLOSE: return "Close";
    default: return std::to_string(id);
  }
}

namespace {

// Words of a step text: plain words, quoted texts (with C escapes) and the
// step separators.
struct StepWord {
  std::string text;
  bool quoted = false;
  bool separator = false;
};

// Turns the text into words in one pass. Each ';' or newline becomes its own separator word, so
// "a;;b" gives a, separator, separator, b, and the caller skips empty steps. The only failure is a
// quote left open, which sets error.
bool SplitSteps(std::string_view text, std::vector<StepWord>* words, std::string* error) {
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // This is checked before whitespace because '\n' is also a space character and must still end
    // a step.
    if (c == ';' || c == '\n') {
      words->push_back(StepWord{"", false, true});
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '"') {
      std::string value;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char d = text[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        // A backslash as the last character falls through and is kept. The loop then ends with no
        // closing quote, so the text is reported as unterminated.
        if (d == '\\' && i < text.size()) {
          char e = text[i++];
          switch (e) {
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            case 't': value += '\t'; break;
            default: value += e; break;
          }
          continue;
        }
        value += d;
      }
      if (!closed) {
        *error = "unterminated text";
        return false;
      }
      words->push_back(StepWord{value, true, false});
    } else {
      // A bare word ends at whitespace, ';' or a quote, so set 5"x" splits into set, 5 and the
      // quoted x.
      std::size_t begin = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != ';' &&
             text[i] != '"')
        ++i;
      words->push_back(StepWord{std::string(text.substr(begin, i - begin)), false, false});
    }
  }
  return true;
}

// An id is a bare word that is either a button name or a whole number in -32768..65535. Names are
// tried first, so "ok" gives IDOK rather than a number error.
bool ParseId(const StepWord& word, int* id) {
  if (word.quoted || word.separator || word.text.empty()) return false;
  int named = ParseButtonName(word.text);
  if (named != 0) {
    *id = named;
    return true;
  }
  const WholeNumber number = ParseWholeNumber(word.text, -32768, 65535);
  if (!number.ok) return false;
  *id = static_cast<int>(number.value);
  return true;
}


// Reads a bare whole number within [low, high]; quoted words and separators never count. On
// failure, the number reader's message goes to why when the caller asks for it.
bool ParseNumber(const StepWord& word, long low, long high, int* out, std::string* why = nullptr) {
  if (word.quoted || word.separator) return false;
  const WholeNumber number = ParseWholeNumber(word.text, low, high);
  if (!number.ok) {
    if (why != nullptr) *why = number.error;
    return false;
  }
  *out = static_cast<int>(number.value);
  return true;
}

// Reads the arguments of one step by its kind's shape; answers false when
// they do not fit.
// `detail` may say more than the kind's usage.
bool ParseStepArgs(const internal::StepKindInfo& info, const std::vector<StepWord>& args, DialogStep* step,
                   std::string* detail) {
  // The kind is set before the arguments are checked, so it is filled even when parsing fails; the
  // caller then discards the step.
  step->kind = info.kind;
  switch (info.args) {
    case StepArgs::kNone:
      return args.empty();
    case StepArgs::kId:
      return args.size() == 1 && ParseId(args[0], &step->id);
    case StepArgs::kIdText:
      // The text must be quoted: set 5 "abc" is taken, but set 5 abc is refused.
      if (args.size() != 2 || !ParseId(args[0], &step->id) || !args[1].quoted) return false;
      step->text = args[1].text;
      return true;
    case StepArgs::kIdOnOff:
      if (args.size() != 2 || !ParseId(args[0], &step->id) || args[1].quoted) return false;
      // Only lower-case on and off are accepted, because argument words are not lowered the way
      // the command word is.
      if (args[1].text != "on" && args[1].text != "off") return false;
      step->value = args[1].text == "on" ? 1 : 0;
      return true;
    case StepArgs::kIdIndex: {
      if (args.size() != 2 || !ParseId(args[0], &step->id)) return false;
      std::string why;
      // -1 is an allowed index, as in combo 1154 -1. When the index fails, detail carries the
      // reason and replaces the usage text in the error.
      if (ParseNumber(args[1], -1, 65535, &step->value, &why)) return true;
      *detail = "bad entry index: " + why;
      return false;
    }
    case StepArgs::kIdItemMod:
    case StepArgs::kIdItem: {
      // click takes an optional third modifier word and dblclick takes none. So click 5 3 shift
      // fits, but dblclick 5 3 shift fails the size check.
      const std::size_t most = info.args == StepArgs::kIdItemMod ? 3 : 2;
      if (args.size() < 2 || args.size() > most) return false;
      if (!ParseId(args[0], &step->id) || !ParseNumber(args[1], 0, 0x7FFFFFFF, &step->value)) return false;
      if (args.size() == 3) {
        // The modifier is compared case-sensitively, quoted or not. Without a modifier, value2
        // keeps the step's default.
        if (args[2].text == "shift") {
          step->value2 = DialogStep::kShift;
        } else if (args[2].text == "ctrl") {
          step->value2 = DialogStep::kCtrl;
        } else {
          return false;
        }
      }
      return true;
    }
    case StepArgs::kNumber:
      // key takes a single number in 0..255, stored in value.
      return args.size() == 1 && ParseNumber(args[0], 0, 0xFF, &step->value);
    case StepArgs::kTwoNumbers:
      return args.size() == 2 && ParseNumber(args[0], -100000, 100000, &step->value) &&
             ParseNumber(args[1], -100000, 100000, &step->value2);
  }
  // Reached only for an argument shape the switch does not name.
  return false;
}

}  // namespace

// Splits the whole text first, then groups the words up to each separator into one step: the
// command word followed by its arguments. steps is replaced only when every step parses, so on
// failure it keeps its old contents.
bool ParseDialogSteps(std::string_view text, std::vector<DialogStep>* steps, std::string* error) {
  std::string ignored;
  // Lets the code below write error unconditionally when the caller passed null.
  if (error == nullptr) error = &ignored;
  std::vector<StepWord> words;
  if (!SplitSteps(text, &words, error)) return false;
  std::vector<DialogStep> parsed;
  std::size_t i = 0;
  while (i < words.size()) {
    if (words[i].separator) {
      ++i;
      continue;
    }
    if (words[i].quoted) {
      *error = "a step starts with a command, not a text";
      return false;
    }
    // Commands are case-insensitive, so "PRESS ok" and "press ok" read the same.
    const std::string command = internal::LowerCase(words[i].text);
    ++i;
    std::vector<StepWord> args;
    while (i < words.size() && !words[i].separator) args.push_back(words[i++]);
    // StepKindNamed skips kinds that have no usage, so "inspect" is reported here as an unknown
    // step.
    const internal::StepKindInfo* info = internal::StepKindNamed(command);
    if (info == nullptr) {
      *error = "unknown step '" + command + "'";
      return false;
    }
    DialogStep step;
    std::string detail;
    // Steps are numbered from 1 by how many were already parsed. For example, "press ok; check 5
    // maybe" reports "step 2 (check): expected: check ID on|off".
    if (!ParseStepArgs(*info, args, &step, &detail)) {
      *error = "step " + std::to_string(parsed.size() + 1) + " (" + command +
               "): " + (detail.empty() ? std::string("expected: ") + info->usage : detail);
      return false;
    }
    parsed.push_back(std::move(step));
  }
  *steps = std::move(parsed);
  return true;
}

}  // namespace platform
