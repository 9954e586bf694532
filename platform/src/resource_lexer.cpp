// The resource script lexer and its preprocessor (#include, #define,
// #ifdef and the like): a script and its headers become tokens.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string_view>

#include "platform/styles.h"
#include "resource_tokens.h"
#include "text_case.h"

namespace platform::rc {

// Turns a resource script and the headers it includes into one token list plus a table of #define
// bodies. Each file is loaded through the caller's loader and read line by line. Directive lines
// are handled first: a #define stores its tokens under its name, and a quoted #include reads the
// named header recursively, relative to the including file's directory. Only the top-level
// script's other lines become tokens; headers contribute nothing but their directives. Every
// failure is thrown as a ScriptError whose message starts with "file:line: ", and each token keeps
// a pointer to the file name it was pushed under in `names`.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
  throw ScriptError{file + ":" + std::to_string(line) + ": " + message};
}

// A token without a file is reported with an empty file name, still followed by its line.
[[noreturn]] void Fail(const Token& at, const std::string& message) {
  Fail(at.file != nullptr ? *at.file : std::string(), at.line, message);
}

namespace {

using platform::internal::SameIgnoringCase;
using platform::internal::UpperCase;

// Keeps the trailing slash so a name can be appended directly: "res/app.rc" gives "res/", and a
// name without '/' gives "", leaving included names as written.
std::string DirectoryOf(const std::string& name) {
  std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// One Lexer reads all the files of a script, so `tokens_` and `defines_` collect across nested
// ReadFile calls, and a #define in a header is seen by everything read after it.
class Lexer {
 public:
  Lexer(const FileLoader& load, Script* script, FileNames* names)
      : load_(load), script_(script), names_(names) {}

  // Reads a file (the script, or a header it includes) into the token list.
  void ReadFile(const std::string& name, const std::string& includedFrom, int includeLine,
                int depth) {
    // The script is depth 0, so headers may nest 16 deep; the 17th level fails, reported at the
    // #include line that asked for it.
    if (depth > 16) Fail(includedFrom, includeLine, "includes nested too deeply");
    std::string contents;
    if (!load_(name, &contents)) {
      // The top-level script has no including line to blame, so its message names the file itself.
      if (includedFrom.empty()) throw ScriptError{name + ": cannot read the file"};
      Fail(includedFrom, includeLine, "cannot read included file \"" + name + "\"");
    }
    const bool header = depth > 0;
    names_->push_back(name);
    const std::string* file = &names_->back();
    // About one token for every five bytes of a script.
    if (!header) tokens_.reserve(tokens_.size() + contents.size() / 5 + 16);
    const std::string_view text(contents);
    int number = 0;
    bool inComment = false;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      start = end + 1;
      ++number;
      // Only LF splits lines, so line numbers count LFs; a CR before it is dropped so it reaches
      // neither directives nor tokens.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      std::size_t first = line.find_first_not_of(" \t");
      // A '#' counts only as the first non-blank of a line outside a block comment. Directive
      // lines never update `inComment`, so a comment opened on one does not carry on.
      if (!inComment && first != std::string_view::npos && line[first] == '#') {
        Directive(file, number, line.substr(first + 1), depth);
        continue;
      }
      if (header) {
        // Headers only contribute #define lines; keep track of comments so
        // that a '#' inside one is not taken as a directive.
        inComment = SkipHeaderComments(line, inComment);
        continue;
      }
      inComment = Tokenize(file, number, line, inComment);
    }
    // A header may end inside a block comment; only the script fails for it.
    if (inComment && !header) Fail(name, number, "unterminated comment");
  }

  std::vector<Token>& tokens() { return tokens_; }
  std::map<std::string, std::vector<Token>>& defines() { return defines_; }

 private:
  static bool SkipHeaderComments(std::string_view line, bool inComment) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (inComment) {
        if (line.compare(i, 2, "*/") == 0) {
          inComment = false;
          ++i;
        }
      } else if (line.compare(i, 2, "//") == 0) {
        return false;
      } else if (line.compare(i, 2, "/*") == 0) {
        inComment = true;
        ++i;
      } else if (line[i] == '"') {
        for (++i; i < line.size() && line[i] != '"'; ++i) {
          if (line[i] == '\\') ++i;
        }
      }
    }
    return inComment;
  }

  void Directive(const std::string* fileName, int line, std::string_view rest, int depth) {
    const std::string& file = *fileName;
    std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return;
    const std::string_view body = rest.substr(start);
    std::size_t end = 0;
    // Blanks between '#' and the word are skipped, so "# define" works like "#define".
    while (end < body.size() && (std::isalnum(static_cast<unsigned char>(body[end])) || body[end] == '_'))
      ++end;
    const std::string word(body.substr(0, end));
    const std::string_view args = body.substr(end);
    if (word == "define") {
      std::vector<Token> saved;
      // `tokens_` is swapped out so Tokenize appends the body to an empty list and the script's
      // tokens are restored untouched. The comment state Tokenize returns is dropped, so a block
      // comment opened in a #define ends with its line.
      saved.swap(tokens_);
      Tokenize(fileName, line, args, false);
      std::vector<Token> defined;
      defined.swap(tokens_);
      tokens_.swap(saved);
      if (defined.empty() || defined[0].kind != TokenKind::Ident)
        Fail(file, line, "#define needs a name");
      std::string symbol = defined[0].text;
      defined.erase(defined.begin());
      // A later #define of the same name replaces the earlier one; "#define X" with nothing after
      // it stores an empty list.
      defines_[symbol] = defined;
    } else if (word == "undef") {
      std::string symbol(args);
      symbol.erase(0, symbol.find_first_not_of(" \t"));
      symbol.erase(symbol.find_last_not_of(" \t") + 1);
      // Undefining a name that was never defined does nothing.
      defines_.erase(symbol);
    } else if (word == "include") {
      std::size_t open = args.find_first_of("\"<");
      if (open == std::string_view::npos) Fail(file, line, "#include needs a file name");
      // Names in angle brackets are not loaded at all.
      if (args[open] == '<') return;  // system headers: the names are built in
      std::size_t close = args.find('"', open + 1);
      if (close == std::string_view::npos) Fail(file, line, "unterminated #include file name");
      std::string included(args.substr(open + 1, close - open - 1));
      // For "res/app.rc" with `#include "ids.h"` this is "res/ids.h"; inside "res/inc/a.h",
      // `#include "b.h"` gives "res/inc/b.h".
      std::string resolved = DirectoryOf(file) + included;
      // `includes` lists each resolved name once, in the order first met, yet a header included
      // twice is still read twice.
      if (std::find(script_->includes.begin(), script_->includes.end(), resolved) ==
          script_->includes.end())
        script_->includes.push_back(resolved);
      ReadFile(resolved, file, line, depth + 1);
    } else if (word == "if" || word == "ifdef" || word == "ifndef" || word == "else" ||
               word == "elif" || word == "endif" || word == "pragma") {
      // Conditional sections are not evaluated: every line is read.
    } else {
      Fail(file, line, "unsupported directive #" + word);
    }
  }

  // Adds the tokens of one line; answers whether a block comment is still
  // open at its end.
  bool Tokenize(const std::string* fileName, int line, std::string_view text, bool inComment) {
    const std::string& file = *fileName;
    std::size_t i = 0;
    // Returns the new token so ReadString can fill its text in place; that reference holds only
    // until the next emplace_back, and nothing is added before ReadString finishes.
    auto add = [&](TokenKind kind, std::string_view value, long long number = 0) -> Token& {
      Token& token = tokens_.emplace_back();
      token.kind = kind;
      token.text.assign(value);
      token.value = number;
      token.file = fileName;
      token.line = line;
      return token;
    };
    while (i < text.size()) {
      if (inComment) {
        std::size_t close = text.find("*/", i);
        if (close == std::string::npos) return true;
        i = close + 2;
        inComment = false;
        continue;
      }
      char c = text[i];
      if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
        ++i;
      } else if (text.compare(i, 2, "//") == 0) {
        break;
      } else if (text.compare(i, 2, "/*") == 0) {
        inComment = true;
        i += 2;
      } else if (c == '"') {
        ReadString(file, line, text, &i, &add(TokenKind::String, {}).text);
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        std::size_t begin = i;
        unsigned long long value = 0;
        bool overflow = false;
        if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
          i += 2;
          if (i >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i])))
            Fail(file, line, "bad hexadecimal number");
          while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
            int digit = std::isdigit(static_cast<unsigned char>(text[i]))
                            ? text[i] - '0'
                            : std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 10;
            value = value * 16 + static_cast<unsigned>(digit);
            // Digits keep being consumed after the value passes 32 bits, so the whole number is
            // skipped before failing: "4294967296" fails, "0xFFFFFFFF" does not.
            if (value > 0xFFFFFFFFull) overflow = true;
            ++i;
          }
        } else {
          while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
            if (value > 0xFFFFFFFFull) overflow = true;
            ++i;
          }
        }
        // Any run of L/U suffixes is accepted and kept in the token text: "10UL" has text "10UL"
        // and value 10.
        while (i < text.size() && (text[i] == 'L' || text[i] == 'l' || text[i] == 'U' || text[i] == 'u'))
          ++i;
        // A number running into a letter or '_' fails, and the message shows it up to the
        // offending character: "12ab" reports "12a".
        if (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
          Fail(file, line, "bad number \"" + std::string(text.substr(begin, i - begin + 1)) + "\"");
        if (overflow) Fail(file, line, "number out of range");
        add(TokenKind::Number, text.substr(begin, i - begin), static_cast<long long>(value));
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        std::size_t begin = i;
        // '.' is allowed inside an identifier after its first character, so "a.b" is one token.
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' ||
                                   text[i] == '.'))
          ++i;
        add(TokenKind::Ident, text.substr(begin, i - begin));
      } else if (std::string_view(",|{}()+-~").find(c) != std::string_view::npos) {
        add(TokenKind::Punct, text.substr(i, 1));
        ++i;
      } else {
        // Any other character, such as ';' or '=', stops the script.
        Fail(file, line, std::string("unexpected character '") + c + "'");
      }
    }
    return inComment;
  }

  // Reads the text whose opening quote is at *at into *value (empty);
  // *at moves past the closing quote.
  static void ReadString(const std::string& file, int line, std::string_view text, std::size_t* at,
                         std::string* value) {
    // Reads from just after the opening quote. A doubled quote adds one '"'; a backslash takes the
    // listed escapes only.
    std::size_t i = *at + 1;
    for (;;) {
      if (i >= text.size()) Fail(file, line, "unterminated string");
      char c = text[i];
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {  // "" is one quote
          *value += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      if (c == '\\') {
        // A backslash as the last character of the line leaves the string without its closing
        // quote.
        if (i + 1 >= text.size()) Fail(file, line, "unterminated string");
        char e = text[i + 1];
        i += 2;
        switch (e) {
          case 'n': *value += '\n'; break;
          case 'r': *value += '\r'; break;
          case 't': *value += '\t'; break;
          case 'a': *value += '\a'; break;
          case '\\': *value += '\\'; break;
          case '"': *value += '"'; break;
          case '\'': *value += '\''; break;
          case 'x': {
            int digits = 0;
            unsigned code = 0;
            // \x takes at most two hex digits, so "\x41B" gives 'A' then 'B'.
            while (digits < 2 && i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
              char d = text[i];
              code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(d))
                                                           ? d - '0'
                                                           : std::toupper(static_cast<unsigned char>(d)) - 'A' + 10);
              ++i;
              ++digits;
            }
            // A \x with no digits fails, and so does one whose code is zero, such as "\x0" or
            // "\x00".
            if (digits == 0 || code == 0) Fail(file, line, "bad \\x escape");
            *value += static_cast<char>(code);
            break;
          }
          default:
            Fail(file, line, std::string("unknown escape \\") + e);
        }
        continue;
      }
      *value += c;
      ++i;
    }
    *at = i;
  }

  // Held by reference, so the loader passed to the constructor must live as long as the Lexer.
  const FileLoader& load_;
  Script* script_;
  FileNames* names_;
  std::vector<Token> tokens_;
  std::map<std::string, std::vector<Token>> defines_;
};

}  // namespace

TokenStream ReadTokens(const std::string& scriptName, const FileLoader& load, Script* script,
                       FileNames* names) {
  Lexer lexer(load, script, names);
  // An empty `includedFrom` marks the top-level script, which changes how a file that cannot be
  // read is reported.
  lexer.ReadFile(scriptName, std::string(), 0, 0);
  return TokenStream{std::move(lexer.tokens()), std::move(lexer.defines())};
}

}  // namespace platform::rc
