#include "viewer/doc/pdf_syntax.h"

#include <cstdio>
#include <set>

namespace ombra::viewer {

namespace {

// Nesting written at most (a damaged file may nest without end).
constexpr int kMaxWriteDepth = 32;

std::string NumberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

std::string Reference(QPDFObjectHandle value) {
  return std::to_string(value.getObjectID()) + " " + std::to_string(value.getGeneration()) + " R";
}

// `written`: the indirect objects begun so far. Each is written in full once;
// where it comes again (inside itself, or shared by several places of the
// value) it is a reference, so that a damaged file whose objects share
// each other level after level costs its size, not 2 to the power of its
// depth.
void Write(Document& doc, QPDFObjectHandle value, std::set<QPDFObjGen>& written, int depth, std::string& out) {
  if (value.isIndirect()) {
    const Int32 page = PageNumberOfObject(doc, value);
    if (page >= 0) {
      out += "page " + std::to_string(page + 1);
      return;
    }
    if (written.count(value.getObjGen()) != 0 || depth >= kMaxWriteDepth) {
      out += Reference(value);
      return;
    }
  }
  if (depth >= kMaxWriteDepth && (value.isArray() || value.isDictionary() || value.isStream())) {
    out += "...";
    return;
  }
  if (value.isIndirect()) written.insert(value.getObjGen());
  if (value.isNull()) {
    out += "null";
  } else if (value.isBool()) {
    out += value.getBoolValue() ? "true" : "false";
  } else if (value.isInteger()) {
    out += std::to_string(value.getIntValue());
  } else if (value.isReal()) {
    out += NumberText(value.getNumericValue());
  } else if (value.isName() || value.isString()) {
    out += value.unparse();
  } else if (value.isArray()) {
    out += '[';
    for (int i = 0; i < value.getArrayNItems(); ++i) {
      if (i > 0) out += ' ';
      Write(doc, value.getArrayItem(i), written, depth + 1, out);
    }
    out += ']';
  } else if (value.isDictionary() || value.isStream()) {
    QPDFObjectHandle dict = value.isStream() ? value.getDict() : value;
    out += "<<";
    for (const std::string& key : dict.getKeys()) {
      out += ' ' + QPDFObjectHandle::newName(key).unparse() + ' ';
      Write(doc, dict.getKey(key), written, depth + 1, out);
    }
    out += " >>";
    if (value.isStream()) out += " stream";
  } else {
    out += value.unparse();
  }
}

}  // namespace

std::string PdfSyntax(Document& doc, QPDFObjectHandle value) {
  std::set<QPDFObjGen> written;
  std::string out;
  Write(doc, value, written, 0, out);
  return out;
}

}  // namespace ombra::viewer
