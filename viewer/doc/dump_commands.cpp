// Session commands that print a document: dump annotations, dump annot,
// dump outline, dump info.
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "platform/scripted_user.h"
#include "platform/whole_numbers.h"
#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/annotations.h"
#include "viewer/doc/destinations.h"
#include "viewer/doc/doc_commands.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/pdf_dates.h"
#include "viewer/doc/pdf_syntax.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

// Outline entries and levels printed at most (a damaged outline may be
// endless); where a limit stops the dump, a marker line says so.
constexpr int kMaxOutlineEntries = 100000;
// Because DumpOutlineLevel calls itself once per level, this limit also bounds how deep that
// recursion goes.
constexpr int kMaxOutlineDepth = 64;

// Throws a ScriptError that starts with the command's name when no document is open. Otherwise it
// dereferences FindDocument's answer for the front handle without checking it.
Document& FrontDocumentOrFail(const char* what) {
  ViewDoc front = FrontDocument();
  if (front == nullptr) throw ScriptError(std::string(what) + ": no document is open");
  return *FindDocument(front);
}

// %g keeps at most six significant digits, so 612.5 prints "612.5" and 1234567 prints
// "1.23457e+06".
std::string Number(Fixed value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", FromFixed(value));
  return buffer;
}

// Where an action leads, as the dumps show it.
std::string DescribeAction(Document& doc, QPDFObjectHandle action) {
  // A non-dictionary answers "", which callers print as "nothing" or leave out. The kind is /S
  // without its slash, and a missing or non-name /S makes it "?", which gives "action ?".
  if (!action.isDictionary()) return {};
  QPDFObjectHandle s = action.getKey("/S");
  const std::string kind = s.isName() ? s.getName().substr(1) : "?";
  if (kind == "GoTo") {
    const Int32 page = GoToTargetPage(doc, action);
    // GoToTargetPage answers a 0-based page or a negative number; the dump counts pages from 1, so
    // page 0 prints "page 1".
    return page >= 0 ? "page " + std::to_string(page + 1) : "page ?";
  }
  if (kind == "GoToR" || kind == "Launch") {
    std::string text = (kind == "GoToR" ? "file " : "launch ") + TranscriptQuoted(FileSpecText(ActionFileSpec(action)));
    if (kind == "GoToR") {
      // A page of another file is any 32-bit page number: counted wide.
      if (auto dest = ReadDestination(doc, action.getKey("/D"))) {
        text += " page " + std::to_string(static_cast<long long>(dest->page) + 1);
      }
    }
    return text;
  }
  if (kind == "URI") {
    QPDFObjectHandle uri = action.getKey("/URI");
    // The URI string goes between the quotes as it is, and a non-string /URI prints uri "".
    return "uri \"" + (uri.isString() ? uri.getStringValue() : std::string()) + "\"";
  }
  return "action " + kind;
}

// Zero-padded fields, e.g. 2003-07-09 14:05:00, with the year taken from FullYear rather than
// straight from the record.
std::string DateText(const DateRecord& d) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", FullYear(d), d.month, d.day,
                d.hour, d.minute, d.second);
  return buffer;
}

// The keys of a dictionary in key order, each with its slash: " /C /Rect".
// A key whose value is null is no key.
std::string KeyList(QPDFObjectHandle dict) {
  std::string keys;
  // getDictAsMap answers a std::map, so the keys come out sorted by their text.
  for (auto [key, value] : dict.getDictAsMap()) {
    if (!value.isNull()) keys += " " + key;
  }
  return keys;
}

const CommandRegistrar kDumpAnnotations{{"dump annotations", "dump annotations [--doc N] [--keys]", {0, 1, kAfterDocOption},
    "prints the front document's (or the N-th document's) annotations per page: index, subtype, rect "
    "(left,top,right,bottom), title, date, flags, where a link leads, and with --keys the keys each one has",
    [](const CommandArgs& all, CommandContext& c) {
      // TakeDocOption takes "--doc N" out of the list it is given, so the command works on a copy.
      CommandArgs args = all;
      const ViewDoc chosen = TakeDocOption(args, "dump annotations --doc");
      // Once --doc N is gone, at most one argument is left, and it may only be --keys.
      if (args.size() == 1 && args[0] != "--keys") {
        throw ScriptError("dump annotations: unknown option \"" + args[0] + "\" (only --doc N and --keys)");
      }
      const bool keys = args.size() == 1;
      Document& doc = chosen != nullptr ? *FindDocument(chosen) : FrontDocumentOrFail("dump annotations");
      int total = 0;
      // Page indices are 0-based here and printed 1-based. A page without annotations prints no
      // line at all, but its annotations still count toward the total.
      for (std::size_t p = 0; p < doc.pageObjects.size(); ++p) {
        std::vector<AnnotSlot> slots = AnnotSlots(PageRecord(doc, static_cast<Int32>(p)));
        if (slots.empty()) continue;
        c.out << "page " << p + 1 << ": " << slots.size() << '\n';
        for (std::size_t i = 0; i < slots.size(); ++i) {
          const Annot annot = PlacedAnnotWords(doc, slots[i].dict);
          const char* subtype = AtomText(impl::PDModel::GetAnnotSubtype(annot));
          FixedRect r;
          impl::PDModel::GetAnnotRect(annot, &r);
          char title[256];
          // A /T that is a string counts as a title even when GetAnnotTitle copies no characters.
          const bool titled = impl::PDModel::GetAnnotTitle(annot, title, sizeof title) > 0 ||
                              slots[i].dict.getKey("/T").isString();
          DateRecord date;
          const bool dated = impl::PDModel::GetAnnotDate(annot, &date) != 0;
          QPDFObjectHandle flags = slots[i].dict.getKey("/F");
          // The rect is printed in left, top, right, bottom order, as the command's help text
          // says.
          c.out << "  " << i << ' ' << (subtype != nullptr ? subtype : "?") << " rect="
                << Number(r.left) << ',' << Number(r.top) << ',' << Number(r.right) << ','
                << Number(r.bottom) << " title=" << (titled ? TranscriptQuoted(title) : "-")
                << " date=" << (dated ? DateText(date) : "-")
                << " flags=" << (flags.isInteger() ? flags.getIntValue() : 0);
          // Only Link annotations get the " -> target" part; an empty DescribeAction answer prints
          // as "nothing".
          if (subtype != nullptr && std::string(subtype) == "Link") {
            const std::string target = DescribeAction(doc, LinkActionOf(slots[i].dict));
            c.out << " -> " << (target.empty() ? "nothing" : target);
          }
          if (keys) c.out << " keys" << KeyList(slots[i].dict);
          c.out << '\n';
          ++total;
        }
      }
      c.out << total << " annotations\n";
    }}};

// dump annot [--doc N] PAGE INDEX [KEY]: the keys of one annotation's
// dictionary in PDF syntax, one a line; with KEY that key alone.
const CommandRegistrar kDumpAnnot{{"dump annot", "dump annot [--doc N] PAGE INDEX [KEY]", {2, 3, kAfterDocOption},
    "prints every key of one annotation's dictionary (or one key) with its value in PDF syntax",
    [](const CommandArgs& all, CommandContext& c) {
      CommandArgs args = all;
      const ViewDoc chosen = TakeDocOption(args, "dump annot --doc");
      Document* doc = chosen != nullptr ? FindDocument(chosen) : &FrontDocumentOrFail("dump annot");
      const long pages = static_cast<long>(doc->pageObjects.size());
      // ParseIntArg already refuses page 0 and negatives, so only a page past the end is left to
      // check next.
      const long page = ParseIntArg(args[0], "dump annot: page", 1, INT32_MAX);
      if (page > pages) {
        throw ScriptError("dump annot: there is no page " + args[0] + " (" + std::to_string(pages) + " pages)");
      }
      // PageRecord counts pages from 0, while the command's PAGE argument counts from 1.
      const std::vector<AnnotSlot>& slots = AnnotSlots(PageRecord(*doc, static_cast<Int32>(page - 1)));
      // INDEX counts from 0, the same indices that dump annotations prints.
      const long index = ParseIntArg(args[1], "dump annot: index", 0, INT32_MAX);
      if (index >= static_cast<long>(slots.size())) {
        throw ScriptError("dump annot: page " + args[0] + " has no annotation " + args[1] + " (" +
                          std::to_string(slots.size()) + " annotations)");
      }
      QPDFObjectHandle dict = slots[static_cast<std::size_t>(index)].dict;
      if (args.size() == 3) {
        // KEY may be given with or without its slash: "Rect" and "/Rect" both look up /Rect.
        if (args[2].empty() || args[2] == "/") throw ScriptError("dump annot: an empty key");
        const std::string key = args[2][0] == '/' ? args[2] : "/" + args[2];
        // Printing the name through newName(...).unparse() writes it in PDF syntax, so characters
        // a name cannot hold are printed escaped.
        const std::string name = QPDFObjectHandle::newName(key).unparse();
        if (!dict.hasKey(key)) {
          c.out << name << " (absent)\n";
        } else {
          c.out << name << ' ' << PdfSyntax(*doc, dict.getKey(key)) << '\n';
        }
        return;
      }
      for (const std::string& key : dict.getKeys()) {
        c.out << QPDFObjectHandle::newName(key).unparse() << ' ' << PdfSyntax(*doc, dict.getKey(key)) << '\n';
      }
    }}};

// The fit and numbers of the explicit destination a GoTo action leads to,
// as the array holds them (" /XYZ 0 792 1", " /FitH 700", " /Fit"); "" for
// any other action.
std::string DestinationText(Document& doc, QPDFObjectHandle action) {
  // A negative answer means this is not a GoTo action with a usable target, and the text stays
  // empty. The loop starts at item 1, skipping the page reference that item 0 holds.
  if (GoToTargetPage(doc, action) < 0) return {};
  QPDFObjectHandle array = ResolveDestination(doc, action.getKey("/D"));
  std::string text;
  for (int i = 1; i < array.getArrayNItems(); ++i) {
    QPDFObjectHandle item = array.getArrayItem(i);
    if (item.isName()) {
      text += ' ' + item.getName();
    } else if (item.isNumber()) {
      char number[32];
      std::snprintf(number, sizeof number, "%g", item.getNumericValue());
      text += ' ' + std::string(number);
    } else {
      // A null in the array prints as " null"; any other non-name, non-number item prints as " ?".
      text += item.isNull() ? " null" : " ?";
    }
  }
  return text;
}

void DumpOutlineLevel(Document& doc, QPDFObjectHandle parent, int depth, bool dests,
                      std::set<QPDFObjGen>& seen, int& printed, std::ostream& out) {
  // Walks the children of `parent` from its /First through each /Next, and goes down into each
  // child's own children before moving to the next sibling.
  QPDFObjectHandle item = parent.getKey("/First");
  while (item.isDictionary()) {
    // `seen` is shared by the whole dump, so an indirect entry met a second time anywhere stops
    // this level with the marker. Direct entries are not tracked.
    if (item.isIndirect() && !seen.insert(item.getObjGen()).second) {
      out << std::string(2 * depth + 2, ' ') << "(the outline loops here)\n";
      return;
    }
    // The count goes up before the check, so the marker prints once, when the count reaches the
    // limit plus one. Every later call returns silently, and all open levels unwind.
    if (++printed > kMaxOutlineEntries) {
      if (printed == kMaxOutlineEntries + 1) {
        out << std::string(2 * depth + 2, ' ') << "(the outline goes on past " << kMaxOutlineEntries
            << " entries; the rest is not printed)\n";
      }
      return;
    }
    QPDFObjectHandle action = item.getKey("/A");
    // An /A dictionary wins; /Dest is turned into an action through LinkActionOf only when there
    // is no /A dictionary.
    if (!action.isDictionary() && !item.getKey("/Dest").isNull()) action = LinkActionOf(item);
    const std::string target = DescribeAction(doc, action);
    // The indent is two spaces per level, with top-level entries at two spaces.
    out << std::string(2 * depth + 2, ' ') << TranscriptQuoted(TextStringTo1252(item.getKey("/Title")));
    if (!target.empty()) out << " -> " << target;
    if (dests) out << DestinationText(doc, action);
    out << '\n';
    // Children are printed for depths 0 to 63. An entry at depth 63 that has children gets one
    // marker line, indented as its children would be.
    if (depth + 1 < kMaxOutlineDepth) {
      DumpOutlineLevel(doc, item, depth + 1, dests, seen, printed, out);
    } else if (item.getKey("/First").isDictionary()) {
      out << std::string(2 * depth + 4, ' ') << "(the outline goes deeper than " << kMaxOutlineDepth
          << " levels; the deeper entries are not printed)\n";
    }
    item = item.getKey("/Next");
  }
}

const CommandRegistrar kDumpOutline{{"dump outline", "dump outline [--dests]", {0, 1},
    "prints the front document's outline: titles indented by level, with their target pages "
    "(and with --dests each destination's fit and numbers)",
    [](const CommandArgs& args, CommandContext& c) {
      if (args.size() == 1 && args[0] != "--dests") {
        throw ScriptError("dump outline: unknown option \"" + args[0] + "\" (only --dests)");
      }
      const bool dests = args.size() == 1;
      Document& doc = FrontDocumentOrFail("dump outline");
      QPDFObjectHandle outlines = doc.pdf->getRoot().getKey("/Outlines");
      // A missing /Outlines, or one with no /First dictionary, prints "outline: none".
      if (!outlines.isDictionary() || !outlines.getKey("/First").isDictionary()) {
        c.out << "outline: none\n";
        return;
      }
      c.out << "outline:\n";
      // The loop set and the entry count last for a single run of the command.
      std::set<QPDFObjGen> seen;
      int printed = 0;
      DumpOutlineLevel(doc, outlines, 0, dests, seen, printed, c.out);
    }}};

const CommandRegistrar kDumpInfo{{"dump info", "dump info", {0, 0},
    "prints the front document's file, page count, flags, permissions and /Info entries",
    [](const CommandArgs&, CommandContext& c) {
      Document& doc = FrontDocumentOrFail("dump info");
      const std::string bits =
          platform::HexText(static_cast<UInt32>(impl::PDModel::GetDocPermissions(doc.AsDoc())));
      // The title is held as Windows-1252 text and converted to UTF-8 for output.
      c.out << "file: " << doc.path << '\n'
            << "title: " << Cp1252ToUtf8(doc.title) << '\n'
            << "pages: " << doc.pageObjects.size() << '\n'
            << "modified: " << ((doc.flags & kDocModified) ? "yes" : "no") << '\n'
            << "permissions: " << bits << '\n';
      QPDFObjectHandle info = doc.pdf->getTrailer().getKey("/Info");
      if (!info.isDictionary()) return;
      // The /Info keys come in sorted order and are printed without their slashes. Strings are
      // decoded, a null value prints nothing after the colon, and other values print in PDF
      // syntax.
      for (auto [key, value] : info.getDictAsMap()) {
        c.out << key.substr(1) << ": ";
        if (value.isString()) {
          c.out << Cp1252ToUtf8(TextStringTo1252(value));
        } else if (!value.isNull()) {
          c.out << value.unparse();
        }
        c.out << '\n';
      }
    }}};

}  // namespace

}  // namespace ombra::viewer
