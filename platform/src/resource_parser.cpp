// The resource script parser: dialogs, string tables, bitmaps, icons and
// cursors from the lexer's tokens.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string_view>

#include "platform/styles.h"
#include "resource_tokens.h"
#include "text_case.h"

namespace platform::rc {

namespace {

using platform::internal::SameIgnoringCase;
using platform::internal::UpperCase;

// ---------------------------------------------------------------------------
// Built-in names
// ---------------------------------------------------------------------------

const std::map<std::string, long long>& BuiltInSymbols() {
  // The table is built once, on the first call, by expanding the style and id lists; each macro's
  // name is turned into a string, so the key is the identifier exactly as spelled and lookups
  // through std::map::find are case-sensitive.
  static const std::map<std::string, long long> symbols = [] {
    std::map<std::string, long long> table;
#define PLATFORM_ADD_SYMBOL(name, value) table[#name] = static_cast<long long>(value);
    PLATFORM_STYLE_CONSTANTS(PLATFORM_ADD_SYMBOL)
    PLATFORM_ID_CONSTANTS(PLATFORM_ADD_SYMBOL)
#undef PLATFORM_ADD_SYMBOL
    return table;
  }();
  return symbols;
}

// ---------------------------------------------------------------------------
// Parser
// ---------------------------------------------------------------------------

struct StyleValue {
  // Bits from ordinary terms of a style expression collect in set, and bits from NOT terms collect
  // in clear; every caller applies set & ~clear, so a NOT can also cancel a bit named among the
  // set terms.
  DWORD set = 0;
  DWORD clear = 0;
};

// The parser walks the token vector with the cursor pos_ and writes each resource straight into
// *script_. ICON controls and DLGINIT blocks may name resources that appear later in the script,
// so those references are only recorded and are resolved by Check after the last statement.
class Parser {
 public:
  Parser(std::vector<Token> tokens, std::map<std::string, std::vector<Token>> defines,
         Script* script, std::string endFile)
      : tokens_(std::move(tokens)), defines_(std::move(defines)), script_(script),
        endFile_(std::move(endFile)) {
    // endToken_ is the sentinel that Peek returns past the end, so lookahead never indexes outside
    // tokens_. It takes the last real token's line and file, so errors such as "before the end of
    // the file" point at that line; endFile_ is used only when there are no tokens at all.
    endToken_.kind = TokenKind::End;
    endToken_.file = &endFile_;
    endToken_.line = tokens_.empty() ? 1 : tokens_.back().line;
    if (!tokens_.empty()) endToken_.file = tokens_.back().file;
  }

  void Run() {
    while (!AtEnd()) Statement();
    // Check must run after every statement, because a reference can point forward in the script.
    Check();
  }

 private:
  bool AtEnd() const { return pos_ >= tokens_.size(); }
  const Token& Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < tokens_.size() ? tokens_[pos_ + ahead] : endToken_;
  }
  // At the end, Next returns the sentinel again without advancing. That is why each loop that
  // waits for BEGIN or END also tests for TokenKind::End, which stops it from repeating forever.
  const Token& Next() {
    const Token& token = Peek();
    if (!AtEnd()) ++pos_;
    return token;
  }
  bool IsPunct(const Token& token, char c) const {
    return token.kind == TokenKind::Punct && token.text.size() == 1 && token.text[0] == c;
  }
  bool IsWord(const Token& token, const char* word) const {
    return token.kind == TokenKind::Ident && SameIgnoringCase(token.text, word);
  }
  // The keywords are compared without regard to case, and braces are accepted in their place, so
  // "begin" and "{" both open a block.
  bool IsBegin(const Token& token) const { return IsWord(token, "BEGIN") || IsPunct(token, '{'); }
  bool IsEnd(const Token& token) const { return IsWord(token, "END") || IsPunct(token, '}'); }
  void ExpectComma() {
    const Token& token = Next();
    if (!IsPunct(token, ',')) Fail(token, "expected ','" + Found(token));
  }
  // Skips the options every resource may carry (LANGUAGE, CHARACTERISTICS,
  // VERSION) with their values; false when the token is none of them.
  bool SkipCommonOption(const Token& option) {
    // LANGUAGE takes two comma-separated expressions, for example "LANGUAGE 9, 1"; both values are
    // evaluated and then discarded.
    if (IsWord(option, "LANGUAGE")) {
      Expression();
      ExpectComma();
      Expression();
      return true;
    }
    if (IsWord(option, "CHARACTERISTICS") || IsWord(option, "VERSION")) {
      Expression();
      return true;
    }
    return false;
  }

  // An optional comma; the return value tells callers whether a further optional field follows.
  bool SkipComma() {
    if (IsPunct(Peek(), ',')) {
      Next();
      return true;
    }
    return false;
  }
  // Builds the tail of an error message; text tokens are not quoted back in the message.
  static std::string Found(const Token& token) {
    switch (token.kind) {
      case TokenKind::End: return " before the end of the file";
      case TokenKind::String: return ", found a text";
      default: return ", found '" + token.text + "'";
    }
  }
  std::string ExpectString(const char* what) {
    const Token& token = Next();
    if (token.kind != TokenKind::String) Fail(token, std::string("expected ") + what + Found(token));
    return token.text;
  }

  // Expressions: numbers, symbols, ( ), unary - ~, binary | + - (left to
  // right); in styles, NOT X collects bits to remove.
  long long Expression() { return Combination(nullptr, 0); }

  // Example: "WS_CHILD | NOT WS_VISIBLE" gives set = WS_CHILD and clear = WS_VISIBLE.
  StyleValue Style() {
    StyleValue style;
    style.set = static_cast<DWORD>(Combination(&style, 0));
    return style;
  }

  // Operators are applied strictly left to right with no precedence; the operator is stored and
  // used on the next term. Example: "1 + 2 | 4" gives value 1, then 3, then 7. The first ordinary
  // term sets value directly, and NOT terms never do, so "NOT 4 | 1" returns 1 and moves 4 into
  // clear.
  long long Combination(StyleValue* style, int depth) {
    long long value = 0;
    bool haveValue = false;
    char op = '|';
    for (;;) {
      // style is non-null only on the path from Style. Inside parentheses, Combination is called
      // with nullptr, so there NOT is read as an ordinary symbol name.
      if (style != nullptr && IsWord(Peek(), "NOT")) {
        Next();
        style->clear |= static_cast<DWORD>(Primary(depth));
      } else {
        long long term = Primary(depth);
        if (!haveValue) {
          value = term;
        } else if (op == '|') {
          value |= term;
        } else if (op == '+') {
          value += term;
        } else {
          value -= term;
        }
        haveValue = true;
      }
      const Token& token = Peek();
      // The first token that is not |, + or - ends the expression; that token (a comma, BEGIN or
      // the next keyword) is left for the caller.
      if (!IsPunct(token, '|') && !IsPunct(token, '+') && !IsPunct(token, '-')) break;
      op = token.text[0];
      Next();
    }
    return value;
  }

  long long Primary(int depth) {
    // depth goes up for each parenthesis, each unary operator and each symbol expansion. The limit
    // of 32 bounds the recursion, for example for a symbol whose definition names itself.
    if (depth > 32) Fail(Peek(), "symbol definitions nested too deeply");
    const Token& token = Next();
    if (token.kind == TokenKind::Number) return token.value;
    // The unary operator binds only to the next primary: "-1 | 2" is (-1) | 2.
    if (IsPunct(token, '-')) return -Primary(depth + 1);
    if (IsPunct(token, '~')) return ~Primary(depth + 1);
    if (IsPunct(token, '(')) {
      long long value = Combination(nullptr, depth + 1);
      const Token& close = Next();
      if (!IsPunct(close, ')')) Fail(close, "expected ')'" + Found(close));
      return value;
    }
    if (token.kind == TokenKind::Ident) {
      // Symbols defined in the script take precedence over built-in names of the same spelling;
      // both lookups match the exact text.
      auto defined = defines_.find(token.text);
      if (defined != defines_.end()) return EvaluateDefine(token, defined->second, depth + 1);
      auto builtIn = BuiltInSymbols().find(token.text);
      if (builtIn != BuiltInSymbols().end()) return builtIn->second;
      Fail(token, "unknown symbol " + token.text);
    }
    // This is also reached for punctuation such as ',' and for the end sentinel.
    Fail(token, "expected a number" + Found(token));
  }

  // Evaluates a symbol's definition as a token stream of its own.
  long long EvaluateDefine(const Token& use, const std::vector<Token>& body, int depth) {
    // An empty body is a symbol that was defined with no value.
    if (body.empty()) Fail(use, "symbol " + use.text + " has no value");
    if (depth > 32) Fail(use, "symbol definitions nested too deeply");
    // Swapping, rather than copying, moves the caller's token buffer intact into saved, so
    // references the caller still holds (such as use) stay valid. The ordinary expression
    // functions then read the definition as if it were the input.
    std::vector<Token> saved;
    saved.swap(tokens_);
    std::size_t savedPos = pos_;
    tokens_ = body;
    pos_ = 0;
    auto restore = [&] {
      tokens_.swap(saved);
      pos_ = savedPos;
    };
    long long value = 0;
    try {
      value = Combination(nullptr, depth);
      // The whole body must be consumed: a definition such as "1 2" is rejected rather than
      // leaving a stray token.
      if (!AtEnd()) Fail(Peek(), "unexpected '" + Peek().text + "' in the value of " + use.text);
    } catch (...) {
      restore();
      throw;
    }
    restore();
    return value;
  }

  // The range -32768..65535 takes both signed and unsigned 16-bit spellings; the value is returned
  // unchanged, so 65535 stays 65535 here.
  int IntExpression(const char* what) {
    const Token& at = Peek();
    long long value = Expression();
    if (value < -32768 || value > 65535) Fail(at, std::string(what) + " out of range");
    return static_cast<int>(value);
  }

  // Because 65535 is mapped to -1 and -1 given directly stays -1, both spellings compare equal
  // when Check matches DLGINIT ids.
  int ControlId() {
    const Token& at = Peek();
    long long value = Expression();
    if (value < -32768 || value > 65535) Fail(at, "control id out of range");
    // Ids are 16-bit: 65535 is -1 (IDC_STATIC).
    return value == 65535 ? -1 : static_cast<int>(value);
  }

  // Numbers from 1 to 65535 become numeric keys, and 0 is rejected. Texts become names, and so do
  // identifiers that have no definition; an identifier with a definition is evaluated and must
  // land in the same range. Example: IDD_MAIN defined as 100 gives Number(100), and an undefined
  // IDD_MAIN gives Name("IDD_MAIN").
  Key ResourceKey(const Token& token) {
    if (token.kind == TokenKind::Number) {
      if (token.value < 1 || token.value > 65535) Fail(token, "resource id out of range");
      return Key::Number(static_cast<unsigned>(token.value));
    }
    if (token.kind == TokenKind::String) {
      if (token.text.empty()) Fail(token, "empty resource name");
      return Key::Name(token.text);
    }
    if (token.kind == TokenKind::Ident) {
      auto defined = defines_.find(token.text);
      if (defined != defines_.end()) {
        long long value = EvaluateDefine(token, defined->second, 0);
        if (value < 1 || value > 65535) Fail(token, "resource id out of range");
        return Key::Number(static_cast<unsigned>(value));
      }
      return Key::Name(token.text);
    }
    Fail(token, "expected a resource name or number" + Found(token));
  }

  // STRINGTABLE and a top-level LANGUAGE carry no name. Every other statement is "name TYPE …", so
  // the first token is always read as a resource key before the type is looked at.
  void Statement() {
    const Token& first = Next();
    if (IsWord(first, "STRINGTABLE")) {
      StringTable();
      return;
    }
    // The language of a top-level LANGUAGE statement is evaluated and then discarded.
    if (IsWord(first, "LANGUAGE")) {
      Expression();
      ExpectComma();
      Expression();
      return;
    }
    Key key = ResourceKey(first);
    const Token& type = Next();
    if (IsWord(type, "DIALOG") || IsWord(type, "DIALOGEX")) {
      Dialog(key, first, IsWord(type, "DIALOGEX"));
    } else if (IsWord(type, "BITMAP")) {
      FileResourceStatement(key, type, &script_->bitmaps, "bitmap");
    } else if (IsWord(type, "CURSOR")) {
      FileResourceStatement(key, type, &script_->cursors, "cursor");
    } else if (IsWord(type, "ICON")) {
      FileResourceStatement(key, type, &script_->icons, "icon");
    } else if (IsWord(type, "DLGINIT")) {
      DialogInit(key, first);
    } else if (type.kind == TokenKind::End) {
      Fail(type, "expected a resource type after " + key.Describe());
    } else {
      Fail(type, "unsupported resource type " + type.text);
    }
  }

  // Duplicates are checked only within one kind, so a bitmap and an icon may share a key. The line
  // is taken from the type token.
  void FileResourceStatement(const Key& key, const Token& at, std::vector<FileResource>* list,
                             const char* what) {
    for (const FileResource& existing : *list) {
      if (existing.key == key) Fail(at, std::string("duplicate ") + what + " " + key.Describe());
    }
    std::string file = ExpectString("a file name");
    if (file.empty()) Fail(at, "empty file name");
    list->push_back(FileResource{key, file, at.line});
  }

  // Entries from every STRINGTABLE block go into one script-wide map, so an id must be unique
  // across all blocks. The comma after the id is optional: both 1, "a" and 1 "a" are accepted.
  void StringTable() {
    // Options (LANGUAGE, CHARACTERISTICS, VERSION) before BEGIN.
    while (!IsBegin(Peek())) {
      const Token& option = Next();
      if (option.kind == TokenKind::End) Fail(option, "expected BEGIN of the string table");
      if (!SkipCommonOption(option)) Fail(option, "unexpected '" + option.text + "' before BEGIN");
    }
    Next();
    while (!IsEnd(Peek())) {
      const Token& at = Peek();
      if (at.kind == TokenKind::End) Fail(at, "missing END of the string table");
      long long id = Expression();
      // Unlike resource ids, string id 0 is allowed.
      if (id < 0 || id > 65535) Fail(at, "string id out of range");
      SkipComma();
      std::string text = ExpectString("the string's text");
      if (script_->strings.count(static_cast<unsigned>(id)))
        Fail(at, "duplicate string id " + std::to_string(id));
      script_->strings[static_cast<unsigned>(id)] = text;
    }
    Next();
  }

  // Each entry is "id, text" with an optional comma after it. The entries are held back because
  // the dialog they fill may come later in the script.
  void DialogInit(const Key& key, const Token& at) {
    if (!IsBegin(Peek())) Fail(Peek(), "expected BEGIN" + Found(Peek()));
    Next();
    std::vector<std::pair<int, std::string>> entries;
    while (!IsEnd(Peek())) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END of DLGINIT");
      int id = ControlId();
      ExpectComma();
      std::string text = ExpectString("the initial string");
      SkipComma();
      entries.emplace_back(id, text);
    }
    Next();
    pendingInit_.push_back(PendingInit{key, at, std::move(entries)});
  }

  // A dialog must have four comma-separated numbers for position and size. DIALOGEX also accepts a
  // help id after the height.
  void Dialog(const Key& key, const Token& at, bool extended) {
    for (const DialogTemplate& existing : script_->dialogs) {
      if (existing.key == key) Fail(at, "duplicate dialog " + key.Describe());
    }
    DialogTemplate dialog;
    dialog.key = key;
    dialog.x = IntExpression("x");
    ExpectComma();
    dialog.y = IntExpression("y");
    ExpectComma();
    dialog.cx = IntExpression("width");
    ExpectComma();
    dialog.cy = IntExpression("height");
    if (extended && SkipComma()) Expression();  // help id
    // A zero or negative width or height is rejected; a negative x or y is accepted.
    if (dialog.cx <= 0 || dialog.cy <= 0) Fail(at, "dialog " + key.Describe() + " has no size");
    // These are the defaults; a STYLE option replaces them entirely rather than adding to them.
    dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    bool styleGiven = false;
    while (!IsBegin(Peek())) {
      const Token& option = Next();
      if (option.kind == TokenKind::End) Fail(option, "expected BEGIN of dialog " + key.Describe());
      if (IsWord(option, "STYLE")) {
        StyleValue style = Style();
        // NOT removes only bits named in this same STYLE, because the defaults were already
        // replaced; "STYLE WS_POPUP | NOT WS_POPUP" gives 0.
        dialog.style = style.set & ~style.clear;
        styleGiven = true;
      } else if (IsWord(option, "EXSTYLE")) {
        StyleValue style = Style();
        dialog.exStyle = style.set & ~style.clear;
      } else if (IsWord(option, "CAPTION")) {
        dialog.caption = ExpectString("the caption");
        // WS_CAPTION is added only when no STYLE came first. A STYLE that comes after CAPTION
        // assigns dialog.style again, and the same holds for the DS_SETFONT that FONT adds.
        if (!styleGiven) dialog.style |= WS_CAPTION;
      } else if (IsWord(option, "FONT")) {
        const Token& sizeAt = Peek();
        dialog.pointSize = IntExpression("font size");
        // The point size must be from 1 to 72.
        if (dialog.pointSize <= 0 || dialog.pointSize > 72) Fail(sizeAt, "font size out of range");
        ExpectComma();
        dialog.face = ExpectString("the font's face name");
        if (dialog.face.empty()) Fail(sizeAt, "empty font face name");
        // DIALOGEX: weight, italic, character set.
        while (SkipComma()) Expression();
        dialog.style |= DS_SETFONT;
      } else if (IsWord(option, "MENU")) {
        // MENU takes a single token, a name or a number, and ignores it; CLASS below likewise
        // reads its text and ignores it.
        Next();
      } else if (IsWord(option, "CLASS")) {
        ExpectString("the class name");
      } else if (!SkipCommonOption(option)) {
        Fail(option, "unexpected '" + option.text + "' in dialog " + key.Describe());
      }
    }
    Next();
    while (!IsEnd(Peek())) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END of dialog " + key.Describe());
      dialog.controls.push_back(Control(extended));
    }
    Next();
    script_->dialogs.push_back(std::move(dialog));
  }

  // defaults is ORed with WS_CHILD | WS_VISIBLE; hasText tells whether a text comes before the id.
  struct ControlKeyword {
    const char* word;
    const char* className;
    DWORD defaults;
    bool hasText;
  };

  // A linear search that ignores case. It returns a pointer into the static table, so
  // keyword->word stays valid after parsing ends.
  static const ControlKeyword* FindKeyword(const Token& token) {
    static const ControlKeyword keywords[] = {
        {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
        {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
        {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
        {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
        {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
        {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
        {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
        {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
        {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
        {"GROUPBOX", "Button", BS_GROUPBOX, true},
        {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
        {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
        {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
    };
    if (token.kind != TokenKind::Ident) return nullptr;
    for (const ControlKeyword& keyword : keywords) {
      if (SameIgnoringCase(token.text, keyword.word)) return &keyword;
    }
    return nullptr;
  }

  // The table's spelling is written back, so "button" is stored as "Button"; Check compares
  // className exactly against "ComboBox" and "ListBox".
  static bool KnownClass(const std::string& name, std::string* canonical) {
    static const char* const classes[] = {"Button", "Static", "Edit", "ComboBox", "ListBox"};
    for (const char* known : classes) {
      if (SameIgnoringCase(name, known)) {
        *canonical = known;
        return true;
      }
    }
    return false;
  }

  ControlTemplate Control(bool extended) {
    const Token& keywordToken = Next();
    ControlTemplate control;
    control.line = keywordToken.line;
    const ControlKeyword* keyword = FindKeyword(keywordToken);
    DWORD defaults = 0;
    // ICON is tested before the keyword table; it is not in the table, because its first argument
    // is a resource key rather than a text.
    if (IsWord(keywordToken, "ICON")) {
      IconControl(extended, &control);
    } else if (keyword != nullptr) {
      control.keyword = keyword->word;
      control.className = keyword->className;
      defaults = keyword->defaults;
      if (keyword->hasText) {
        control.text = ExpectString("the control's text");
        ExpectComma();
      }
      control.id = ControlId();
      ExpectComma();
      Coordinates(&control);
      StyleValue style;
      // Style, extended style and help id are each read only if the field before them was given.
      if (SkipComma()) {
        style = Style();
        if (SkipComma()) {
          StyleValue ex = Style();
          control.exStyle = ex.set & ~ex.clear;
          if (extended && SkipComma()) Expression();  // help id
        }
      }
      // An explicit style adds to the keyword's defaults, and NOT can remove a default: PUSHBUTTON
      // with "NOT WS_TABSTOP" loses the tab stop.
      control.style = ((WS_CHILD | WS_VISIBLE | defaults) | style.set) & ~style.clear;
    } else if (IsWord(keywordToken, "CONTROL")) {
      control.keyword = "CONTROL";
      // A number is accepted in the place of the text, but it leaves the text empty.
      const Token& textToken = Next();
      if (textToken.kind == TokenKind::String) {
        control.text = textToken.text;
      } else if (textToken.kind != TokenKind::Number) {
        Fail(textToken, "expected the control's text" + Found(textToken));
      }
      ExpectComma();
      control.id = ControlId();
      ExpectComma();
      const Token& classToken = Next();
      // The class may be written as a text or as a bare identifier; a bare identifier is not
      // looked up among the defined symbols.
      if (classToken.kind != TokenKind::String && classToken.kind != TokenKind::Ident)
        Fail(classToken, "expected the control's class" + Found(classToken));
      if (!KnownClass(classToken.text, &control.className))
        Fail(classToken, "unknown control class \"" + classToken.text + "\"");
      ExpectComma();
      // For CONTROL, the style is required and comes before the coordinates; a CONTROL has no
      // class-based default style, only WS_CHILD | WS_VISIBLE.
      StyleValue style = Style();
      ExpectComma();
      Coordinates(&control);
      if (SkipComma()) {
        StyleValue ex = Style();
        control.exStyle = ex.set & ~ex.clear;
        if (extended && SkipComma()) Expression();
      }
      control.style = ((WS_CHILD | WS_VISIBLE) | style.set) & ~style.clear;
    } else {
      Fail(keywordToken, "unknown control statement '" + keywordToken.text + "'");
    }
    return control;
  }

  // ICON icon, id, x, y [, cx, cy [, style [, exstyle]]]: a static with
  // SS_ICON showing an icon resource of the script, whose name becomes the
  // control's text ("#106" or the name).
  void IconControl(bool extended, ControlTemplate* control) {
    control->keyword = "ICON";
    control->className = "Static";
    const Token& iconToken = Next();
    const Key icon = ResourceKey(iconToken);
    // Numeric key 106 becomes "#106", the form that Key::FromResourceName turns back into the
    // number 106.
    control->text = icon.named ? icon.name : "#" + std::to_string(icon.id);
    // Whether the icon exists is checked later, in Check, so the icon may be defined after the
    // dialog.
    pendingIcons_.push_back(PendingIcon{icon, iconToken});
    ExpectComma();
    control->id = ControlId();
    ExpectComma();
    control->x = IntExpression("x");
    ExpectComma();
    control->y = IntExpression("y");
    StyleValue style;
    // Width and height are optional here; if absent, they keep the ControlTemplate's initial
    // values.
    if (SkipComma()) {
      control->cx = IntExpression("width");
      ExpectComma();
      control->cy = IntExpression("height");
      if (SkipComma()) {
        style = Style();
        if (SkipComma()) {
          StyleValue ex = Style();
          control->exStyle = ex.set & ~ex.clear;
          if (extended && SkipComma()) Expression();  // help id
        }
      }
    }
    control->style = ((WS_CHILD | WS_VISIBLE | SS_ICON) | style.set) & ~style.clear;
  }

  void Coordinates(ControlTemplate* control) {
    control->x = IntExpression("x");
    ExpectComma();
    control->y = IntExpression("y");
    ExpectComma();
    control->cx = IntExpression("width");
    ExpectComma();
    control->cy = IntExpression("height");
  }

  // Resolves the held-back references once the whole script has been read.
  void Check() {
    for (const PendingIcon& icon : pendingIcons_) {
      const bool found = std::any_of(script_->icons.begin(), script_->icons.end(),
                                     [&](const FileResource& r) { return r.key == icon.key; });
      if (!found) Fail(icon.at, "ICON control names a missing icon " + icon.key.Describe());
    }
    for (PendingInit& init : pendingInit_) {
      DialogTemplate* dialog = nullptr;
      for (DialogTemplate& candidate : script_->dialogs) {
        // Dialog rejects duplicate keys, so at most one candidate matches.
        if (candidate.key == init.key) dialog = &candidate;
      }
      if (dialog == nullptr) Fail(init.at, "DLGINIT for a missing dialog " + init.key.Describe());
      for (auto& [id, text] : init.entries) {
        bool found = false;
        for (const ControlTemplate& control : dialog->controls) {
          // An entry is accepted only when the same dialog has a control with that id whose class
          // is ComboBox or ListBox.
          if (control.id == id && (control.className == "ComboBox" || control.className == "ListBox"))
            found = true;
        }
        if (!found)
          Fail(init.at, "DLGINIT of dialog " + init.key.Describe() + ": control " +
                            std::to_string(id) + " is not a combo or list box of the dialog");
        // Strings are appended in the order of the DLGINIT blocks and, within each block, in the
        // order of their entries.
        dialog->initStrings.emplace_back(id, text);
      }
    }
  }

  struct PendingIcon {
    Key key;
    Token at;
  };

  struct PendingInit {
    Key key;
    Token at;
    std::vector<std::pair<int, std::string>> entries;
  };

  // This is the stream being read; during EvaluateDefine, it temporarily holds a definition's
  // body.
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  // Each defined symbol's name maps to the tokens of its definition.
  std::map<std::string, std::vector<Token>> defines_;
  // The parser writes into this script but does not own it.
  Script* script_;
  // The storage that the sentinel's file pointer refers to when the token list is empty.
  std::string endFile_;
  Token endToken_;
  // These are filled during parsing and are read only by Check.
  std::vector<PendingInit> pendingInit_;
  std::vector<PendingIcon> pendingIcons_;
};

}  // namespace

// Moves the stream's tokens and symbol definitions into the parser; scriptName names the
// sentinel's file when the stream has no tokens.
void ParseTokens(TokenStream stream, Script* script, const std::string& scriptName) {
  Parser parser(std::move(stream.tokens), std::move(stream.defines), script, scriptName);
  parser.Run();
}

}  // namespace platform::rc
