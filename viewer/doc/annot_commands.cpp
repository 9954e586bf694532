// Session commands that change annotations as another program would:
// annot add, annot remove, annot set. Each goes through the host operation
// that raises the matching notification (36, 38, 41).
#include <string>
#include <vector>

#include "viewer/core/atoms.h"
#include "viewer/core/host_error.h"
#include "viewer/core/op_impls.h"
#include "viewer/doc/annotations.h"
#include "viewer/doc/doc_commands.h"
#include "viewer/doc/document.h"
#include "viewer/doc/documents.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/doc/real_numbers.h"
#include "viewer/doc/text_encoding.h"
#include "viewer/session/commands.h"

namespace ombra::viewer {

namespace {

// The arguments after an optional "--doc N", and the document it names
// (without it, the front document).
struct DocArgs {
  ViewDoc doc = nullptr;
  CommandArgs rest;
};

// Splits off a leading "--doc N" and picks that open document (N counts from 1), or else the front
// document. The usage string only supplies the command name for the error: the first space found
// from index 6 ends it. For example, "annot remove [--doc N] ..." gives "annot remove".
DocArgs TakeDocument(const CommandArgs& args, const std::string& usage) {
  DocArgs out;
  std::size_t first = 0;
  // RunCommand has checked that "--doc" comes with its number.
  if (!args.empty() && args[0] == "--doc") {
    // args[1] is the number after "--doc"; the caller has already ensured it is present.
    const long n = ParseIntArg(args[1], "--doc");
    const auto docs = OpenDocuments();
    if (n < 1 || n > static_cast<long>(docs.size())) {
      throw ScriptError("--doc: there is no document " + args[1] + " (" + std::to_string(docs.size()) + " open)");
    }
    // Converts N from 1-based to the 0-based index of the open-document list.
    out.doc = docs[static_cast<std::size_t>(n - 1)];
    // Skips "--doc" and its number, so rest[0] is always the first positional argument.
    first = 2;
  } else {
    out.doc = FrontDocument();
    if (out.doc == nullptr) throw ScriptError(usage.substr(0, usage.find(' ', 6)) + ": no document is open");
  }
  out.rest.assign(args.begin() + static_cast<std::ptrdiff_t>(first), args.end());
  return out;
}

// The page with a 1-based number.
Page PageArg(Doc model, const std::string& text) {
  // The user counts pages from 1; PageOf takes a 0-based index, so page "1" becomes index 0.
  const long n = ParseIntArg(text, "page");
  if (n < 1 || n > PageCountOf(model)) {
    throw ScriptError("page " + text + " is not a page of the document (1 to " +
                      std::to_string(PageCountOf(model)) + ")");
  }
  return PageOf(model, static_cast<Int32>(n - 1));
}

// The annotation with an index as `dump annotations` prints it.
Annot AnnotArg(Page page, const std::string& text) {
  // Unlike pages, annotation indices count from 0. A bad index gets a script error that shows the
  // page's count, instead of the kErrBadAnnot that GetAnnot would raise.
  const long index = ParseIntArg(text, "index");
  const Int32 count = impl::PDModel::GetAnnotCount(page);
  if (index < 0 || index >= count) {
    throw ScriptError("the page has no annotation " + text + " (" + std::to_string(count) + ")");
  }
  return impl::PDModel::GetAnnot(page, static_cast<Int32>(index));
}

// Reads four numbers in a row starting at `first`, in the order left, top, right, bottom. `annot
// add` passes 2, the item after PAGE and SUBTYPE.
FixedRect RectArgs(const CommandArgs& args, std::size_t first) {
  return FixedRect{ToFixed(ParseNumberArg(args[first], "left")), ToFixed(ParseNumberArg(args[first + 1], "top")),
                   ToFixed(ParseNumberArg(args[first + 2], "right")),
                   ToFixed(ParseNumberArg(args[first + 3], "bottom"))};
}

// Splits `text` on single spaces and parses each word as a number. The empty words that runs of
// spaces produce are skipped, so "1  0 0.5" gives {1, 0, 0.5}. Empty text gives no values. Other
// whitespace is not a separator and reaches ParseNumberArg as part of a word.
std::vector<double> Numbers(const std::string& text, const char* what) {
  std::vector<double> values;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = text.find(' ', i);
    const std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (!word.empty()) values.push_back(ParseNumberArg(word, what));
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return values;
}

// A key of the annotation's dictionary changed as a program writes it.
void PutKey(Annot annot, const char* key, QPDFObjectHandle value) {
  // Raises kErrBadAnnot if the annotation is no longer valid, before anything is written.
  AnnotRef ref = RequireAnnot(annot, "annot set");
  // `key` has no slash. The dictionary key gets one prepended, while the notification below takes
  // the bare name as its atom.
  ref.dict.replaceKey(std::string("/") + key, value);
  ref.doc->MarkModified();
  NotifyKeyChanged(ref, key);
}

// T, Rect and C go through the PDModel setters, which write the key and raise the key-changed
// notification themselves. Contents, Border and Open are written straight into the dictionary
// through PutKey, which marks the document and raises the same notification.
void SetKey(Doc model, Annot annot, const std::string& key, const std::string& value) {
  if (key == "T") {
    const std::string text = PlugInTextArg(value, "annot set T");
    impl::PDModel::SetAnnotTitle(annot, text.c_str(), static_cast<Int32>(text.size()));
  } else if (key == "Contents") {
    // The argument text is taken as Windows-1252 and stored as a PDF text string.
    PutKey(annot, "Contents", TextStringFrom1252(PlugInTextArg(value, "annot set Contents")));
  } else if (key == "Rect") {
    const std::vector<double> v = Numbers(value, "Rect");
    if (v.size() != 4) throw ScriptError("annot set: Rect takes \"LEFT TOP RIGHT BOTTOM\"");
    // The four numbers are given in the order left, top, right, bottom, the same order RectArgs
    // reads them.
    const FixedRect rect{ToFixed(v[0]), ToFixed(v[1]), ToFixed(v[2]), ToFixed(v[3])};
    impl::PDModel::SetAnnotRect(annot, &rect);
  } else if (key == "C") {
    const std::vector<double> v = Numbers(value, "C");
    if (v.size() != 3) throw ScriptError("annot set: C takes \"R G B\" (0 to 1)");
    Color color{};
    // Colour space 1 is RGB for SetAnnotColor, so it writes exactly the three components set here.
    color.space = 1;
    for (int i = 0; i < 3; ++i) color.value[i] = ToFixed(v[static_cast<std::size_t>(i)]);
    impl::PDModel::SetAnnotColor(annot, &color);
  } else if (key == "Border") {
    const std::vector<double> v = Numbers(value, "Border");
    if (v.size() != 3) throw ScriptError("annot set: Border takes \"H V WIDTH\"");
    std::vector<QPDFObjectHandle> items;
    for (double d : v) items.push_back(NewReal(d, 3));
    PutKey(annot, "Border", QPDFObjectHandle::newArray(items));
  } else if (key == "A") {
    // The value is a 1-based page number. The destination below takes it as a 0-based index with
    // the "Fit" view.
    const long page = ParseIntArg(value, "A");
    if (page < 1 || page > PageCountOf(model)) throw ScriptError("annot set: A names no page " + value);
    const Dest dest =
        impl::PDModel::NewDest(model, nullptr, AtomOf("Fit"), nullptr, 0, static_cast<Int32>(page - 1));
    impl::PDModel::SetLinkAction(annot, impl::PDModel::NewGoToAction(model, dest, model));
  } else if (key == "Open") {
    // Only the exact words "true" and "false" are accepted.
    if (value != "true" && value != "false") throw ScriptError("annot set: Open takes true or false");
    PutKey(annot, "Open", QPDFObjectHandle::newBool(value == "true"));
  } else {
    throw ScriptError("annot set: the key " + key + " is not one of T, Contents, Rect, C, Border, A, Open");
  }
}

// Each usage string doubles as the source of the command name in TakeDocument's "no document is
// open" error.
const char kAddUsage[] = "annot add [--doc N] PAGE SUBTYPE LEFT TOP RIGHT BOTTOM [AFTER]";
const char kRemoveUsage[] = "annot remove [--doc N] PAGE INDEX";
const char kSetUsage[] = "annot set [--doc N] PAGE INDEX KEY VALUE";

const CommandRegistrar kAnnotAdd{{"annot add", kAddUsage, {6, 7, kAfterDocOption},
    "adds an annotation after index AFTER (-1 in front, -2 at the end, the default) as a program "
    "does (notification 36)",
    [](const CommandArgs& args, CommandContext& c) {
      // The registered bounds of 6 and 7 are what the handler relies on. rest[0] to rest[5] are
      // always read, and rest[6] only when there are 7 items.
      const DocArgs d = TakeDocument(args, kAddUsage);
      Reporting([&] {
        const Doc model = ModelOf(d.doc);
        const Page page = PageArg(model, d.rest[0]);
        const FixedRect rect = RectArgs(d.rest, 2);
        // The default of -2 places the annotation at the end of the page's list.
        const long after = d.rest.size() == 7 ? ParseIntArg(d.rest[6], "AFTER") : -2;
        const Annot annot =
            impl::PDModel::AddNewAnnot(page, static_cast<Int32>(after), AtomOf(d.rest[1]), &rect);
        // The printed index comes from the page's list after placement. For example, AFTER 0 on a
        // page with three annotations reports index 1.
        c.out << "added " << d.rest[1] << " on page " << d.rest[0] << " at index "
              << impl::PDModel::GetAnnotIndex(page, annot) << '\n';
      });
    }}};

const CommandRegistrar kAnnotRemove{{"annot remove", kRemoveUsage, {2, 2, kAfterDocOption},
    "removes an annotation as a program does (notification 38)",
    [](const CommandArgs& args, CommandContext& c) {
      const DocArgs d = TakeDocument(args, kRemoveUsage);
      Reporting([&] {
        const Page page = PageArg(ModelOf(d.doc), d.rest[0]);
        // This call is made only for its range check and error message; RemoveAnnot below takes
        // the index again itself.
        const Annot annot = AnnotArg(page, d.rest[1]);
        (void)annot;
        impl::PDModel::RemoveAnnot(page, static_cast<Int32>(ParseIntArg(d.rest[1], "index")));
        c.out << "removed annotation " << d.rest[1] << " of page " << d.rest[0] << '\n';
      });
    }}};

const CommandRegistrar kAnnotSet{{"annot set", kSetUsage, {4, 4, kAfterDocOption},
    "changes a key (T, Contents, Rect, C, Border, A, Open) of an annotation as a program does "
    "(notification 41 with the key)",
    [](const CommandArgs& args, CommandContext& c) {
      const DocArgs d = TakeDocument(args, kSetUsage);
      Reporting([&] {
        const Doc model = ModelOf(d.doc);
        // The page is resolved first, so a bad page number is reported before a bad annotation
        // index.
        const Annot annot = AnnotArg(PageArg(model, d.rest[0]), d.rest[1]);
        SetKey(model, annot, d.rest[2], d.rest[3]);
        c.out << "set " << d.rest[2] << " of annotation " << d.rest[1] << " of page " << d.rest[0] << '\n';
      });
    }}};

// `annot WHAT ...` runs the command registered as "annot WHAT".
const CommandRegistrar kAnnot{{"annot", "annot add|remove|set ...", {1, kAnyCount},
    "changes the annotations of a document as another program would: see `annot add`, `annot "
    "remove`, `annot set`",
    [](const CommandArgs& args, CommandContext& c) {
      // args[0] names the subcommand. For example, "annot set 2 0 Open true" finds "annot set" and
      // runs it with ["2", "0", "Open", "true"].
      const CommandInfo* what = FindCommand("annot " + args[0]);
      if (what == nullptr) throw ScriptError("annot: no subcommand \"" + args[0] + "\"");
      // Going through RunCommand applies the subcommand's own argument counts and its "--doc"
      // check to the remaining arguments.
      RunCommand(*what, CommandArgs(args.begin() + 1, args.end()), c);
    }}};

}  // namespace

}  // namespace ombra::viewer
