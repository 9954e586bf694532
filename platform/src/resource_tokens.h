// The resource script reader's two stages, behind ParseScript
// (resource_script.h): the lexer with its preprocessor turns a script and
// the headers it includes into tokens and macro definitions
// (resource_lexer.cpp); the parser turns those into the script's resources
// (resource_parser.cpp). Both report a fault by throwing ScriptError, which
// ParseScript turns into its error text.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "resource_script.h"

namespace platform::rc {

enum class TokenKind { Ident, Number, String, Punct, End };

// The names of the files read (the script and its headers), each kept once
// for the whole parse; tokens point at them.
using FileNames = std::deque<std::string>;

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;     // identifier, string contents or punctuation
  long long value = 0;  // numbers
  const std::string* file = nullptr;
  int line = 0;
};

// Thrown inside the parser; turned into the error text by ParseScript.
struct ScriptError {
  std::string message;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message);
[[noreturn]] void Fail(const Token& at, const std::string& message);

// What the lexer hands the parser: the tokens of the script (its headers
// contribute only their definitions) and the macros defined.
struct TokenStream {
  std::vector<Token> tokens;
  std::map<std::string, std::vector<Token>> defines;
};

// Reads the script `scriptName` and what it includes; names of the files
// read are kept in `names` (tokens point at them).
TokenStream ReadTokens(const std::string& scriptName, const FileLoader& load, Script* script,
                       FileNames* names);

// Fills `script` from the tokens; `scriptName` names the end of the script
// in messages.
void ParseTokens(TokenStream stream, Script* script, const std::string& scriptName);

}  // namespace platform::rc
