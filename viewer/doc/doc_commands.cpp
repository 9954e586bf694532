// Session commands on documents: open, front, close, save, documents,
// raise-undated.
#include "viewer/doc/doc_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "viewer/core/host_error.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/saving.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

// Parses the 1-based number and maps it onto the opening order that OpenDocuments answers.
// ParseIntArg first bounds it to 1..INT32_MAX, and the count check below then rejects numbers past
// the open documents: with 2 open, "3" fails with "there is no document 3 (2 open)".
ViewDoc NumberedDocument(const std::string& text, const char* what) {
  const long n = ParseIntArg(text, what, 1, INT32_MAX);
  const auto docs = OpenDocuments();
  if (n < 1 || n > static_cast<long>(docs.size())) {
    throw ScriptError(std::string(what) + ": there is no document " + text + " (" +
                      std::to_string(docs.size()) + " open)");
  }
  return docs[static_cast<std::size_t>(n - 1)];
}

// Only a leading "--doc" counts; an option anywhere else stays among the arguments. On a match,
// the option and its number are erased, so the command handler sees only its own arguments.
ViewDoc TakeDocOption(CommandArgs& args, const char* what) {
  if (args.empty() || args[0] != "--doc") return nullptr;
  const ViewDoc doc = NumberedDocument(args[1], what);
  args.erase(args.begin(), args.begin() + 2);
  return doc;
}

namespace {

// Titles are kept in Windows-1252, so they are converted before they go to the UTF-8 output.
std::string Name(ViewDoc doc) { return Cp1252ToUtf8(DocTitle(doc)); }

ViewDoc FrontOrFail(const char* what) {
  ViewDoc front = FrontDocument();
  if (front == nullptr) throw ScriptError(std::string(what) + ": no document is open");
  return front;
}

// Takes one or two arguments. With two, the first must be exactly "--read-only", and the path is
// always the last argument.
const CommandRegistrar kOpen{{"open", "open [--read-only] PATH", {1, 2},
    "opens a PDF file in a window of its own and makes it the front document",
    [](const CommandArgs& args, CommandContext& c) {
      OpenOptions options;
      if (args.size() == 2) {
        if (args[0] != "--read-only") throw ScriptError("usage: open [--read-only] PATH");
        options.readOnly = true;
      }
      Reporting([&] {
        // The list of documents open before the call tells an existing document brought to the
        // front apart from one just loaded. For a newly loaded file, IsReadOnly may differ from
        // the option when encryption forbids changes, and it still reports "opened".
        const std::vector<ViewDoc> before = OpenDocuments();
        const ViewDoc doc = OpenDocument(args.back(), options);
        // OpenDocument answers null when a notification handler closed the document again while it
        // was being opened; nothing is printed then.
        if (doc == nullptr) return;
        const std::string pages = std::to_string(PageCountOf(ModelOf(doc))) + " pages";
        // A document open already only comes to the front, as it is: the
        // line says so where it is not as asked.
        const bool readOnly = IsReadOnly(ModelOf(doc));
        // Example: a file open writable, then "open --read-only" on it: readOnly is false, the
        // option is true, and the document is in `before`, so the line reports it as not
        // read-only.
        if (readOnly != options.readOnly && std::find(before.begin(), before.end(), doc) != before.end()) {
          c.out << Name(doc) << " is open already and " << (readOnly ? "" : "not ")
                << "read-only: brought to the front (" << pages << ")\n";
          return;
        }
        c.out << "opened " << Name(doc) << " (" << pages << (options.readOnly ? ", read-only" : "") << ")\n";
      });
    }}};

const CommandRegistrar kFront{{"front", "front N", {1, 1},
    "makes the N-th open document (1 the first opened) the front document",
    [](const CommandArgs& args, CommandContext& c) {
      // The number is resolved outside Reporting, so a bad number gives NumberedDocument's own
      // script error.
      const ViewDoc doc = NumberedDocument(args[0], "front");
      Reporting([&] { SetFrontDocument(doc); });
      c.out << "front: " << Name(doc) << '\n';
    }}};

const CommandRegistrar kClose{{"close", "close [N]", {0, 1},
    "closes the N-th open document, or the front document",
    [](const CommandArgs& args, CommandContext& c) {
      const ViewDoc doc = args.empty() ? FrontOrFail("close") : NumberedDocument(args[0], "close");
      // The name is taken before closing, because the document record is destroyed by
      // CloseDocument.
      const std::string name = Name(doc);
      Reporting([&] { CloseDocument(doc); });
      c.out << "closed " << name << '\n';
    }}};

const CommandRegistrar kSave{{"save", "save PATH", {1, 1},
    "writes the front document to a file (through a temporary file and a rename)",
    [](const CommandArgs& args, CommandContext& c) {
      const ViewDoc doc = FrontOrFail("save");
      Reporting([&] { SaveDocument(ModelOf(doc), args[0]); });
      c.out << "saved " << args[0] << '\n';
    }}};

const CommandRegistrar kDocuments{{"documents", "documents", {0, 0},
    "lists the open documents in opening order; * marks the front document",
    [](const CommandArgs&, CommandContext& c) {
      const auto docs = OpenDocuments();
      // With no documents the loop below does not run, so this line is the whole output.
      if (docs.empty()) c.out << "no documents\n";
      for (std::size_t i = 0; i < docs.size(); ++i) {
        c.out << (docs[i] == FrontDocument() ? "* " : "  ") << i + 1 << ' ' << Name(docs[i])
              << " (" << PageCountOf(ModelOf(docs[i])) << " pages)\n";
      }
    }}};

const CommandRegistrar kRaiseUndated{{"raise-undated", "raise-undated", {0, 0},
    "raises notification 39 for each annotation of the front document without a date",
    [](const CommandArgs&, CommandContext&) {
      // Prints nothing; whatever the raised notifications lead to is the only effect.
      const ViewDoc doc = FrontOrFail("raise-undated");
      Reporting([&] { RaiseUndatedAnnotations(ModelOf(doc)); });
    }}};

}  // namespace

}  // namespace ombra::viewer
