// Session commands of the page views, the mouse and the selections: page,
// zoom, redraw, click, drag, stroke, move, select-text, delete-selection,
// and the dump topics selection, drawing, words, view and cursor.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/transcript_text.h"
#include "viewer/doc/fixed_values.h"
#include "viewer/core/atoms.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/doc/doc_commands.h"
#include "viewer/doc/documents.h"
#include "viewer/session/commands.h"
#include "viewer/view/annot_handlers.h"
#include "viewer/view/cursors.h"
#include "viewer/view/input.h"
#include "viewer/view/page_text.h"
#include "viewer/view/page_views.h"
#include "viewer/view/selections.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/view_state.h"
#include "viewer/doc/text_encoding.h"

namespace ombra::viewer {

namespace {

// With no open document, scripts get a ScriptError named after the command rather than a host
// error.
ViewDoc FrontOrFail(const std::string& command) {
  ViewDoc doc = FrontDocument();
  if (doc == nullptr) throw ScriptError(command + ": no document is open");
  return doc;
}

PageViewObject& FrontView(const std::string& command) { return PageViewFor(FrontOrFail(command)); }

Int16 DeviceArg(const std::string& text, const std::string& what) {
  // ParseIntArg refuses values outside the Int16 range, so the cast cannot truncate.
  return static_cast<Int16>(ParseIntArg(text, what, INT16_MIN, INT16_MAX));
}

// "X,Y" as a device point.
DevicePoint PointArg(const std::string& text) {
  // Splits at the first comma, so "12,-4" gives x 12 and y -4, while "12,4,5" hands "4,5" to the y
  // parse. The messages name stroke because stroke is the only caller.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) throw ScriptError("stroke: \"" + text + "\" is not a point X,Y");
  return DevicePoint{DeviceArg(text.substr(0, comma), "stroke x"),
                     DeviceArg(text.substr(comma + 1), "stroke y")};
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string FixedText(Fixed v) { return Number(FromFixed(v)); }

std::string DeviceRectText(const DeviceRect& r) { return platform::CornersText({r.left, r.top, r.right, r.bottom}); }

// Page rectangles print in left bottom right top order, while device rectangles go through
// CornersText.
std::string PageRectText(const FixedRect& r) {
  return "[" + FixedText(r.left) + ' ' + FixedText(r.bottom) + ' ' + FixedText(r.right) + ' ' +
         FixedText(r.top) + "]";
}

// Only the first three colour values are printed, whatever colour space the Color names.
std::string ColorText(const Color& c) {
  return "rgb(" + FixedText(c.value[0]) + ',' + FixedText(c.value[1]) + ',' + FixedText(c.value[2]) +
         ')';
}

// An atom without text prints as an empty string instead of streaming a null pointer.
std::string AtomName(Atom atom) {
  const char* text = AtomText(atom);
  return text != nullptr ? text : "";
}

// Reports only the first point of the path and who took the press, so path must hold at least one
// point. click gives one point, drag gives two and stroke needs at least one argument.
void RunPress(const std::vector<DevicePoint>& path, CommandContext& c) {
  PageViewObject& view = FrontView("press");
  const PressResult result = RunGesture(HandleOf(view), path);
  c.out << "press at (" << path.front().x << ',' << path.front().y << "): ";
  switch (result.taker) {
    case PressResult::Taker::kTool: c.out << "taken by the tool " << result.name << '\n'; break;
    case PressResult::Taker::kAnnotation:
      c.out << "taken by the " << result.name << " annotation\n";
      break;
    case PressResult::Taker::kNobody: c.out << "not taken\n"; break;
  }
}

const CommandRegistrar kPage{{"page", "page N", {1, 1}, "turns the front page view to page N (1 is the first)",
    [](const CommandArgs& args, CommandContext&) {
      PageViewObject& view = FrontView("page");
      // The 1-based page argument becomes 0-based. DrawPending then draws what the turn
      // invalidated before the command returns.
      TurnToPage(view, static_cast<Int32>(ParseIntArg(args[0], "page", 1, INT32_MAX) - 1));
      DrawPending(view);
    }}};

const CommandRegistrar kZoom{{"zoom", "zoom Z", {1, 1}, "sets the zoom of the front page view (1 is 100%)",
    [](const CommandArgs& args, CommandContext&) {
      PageViewObject& view = FrontView("zoom");
      // The number goes through ToFixed, so 1.5 asks for 150%.
      SetZoom(view, ToFixed(ParseNumberArg(args[0], "zoom")));
      DrawPending(view);
    }}};

const CommandRegistrar kRedraw{{"redraw", "redraw", {0, 0}, "invalidates and draws the whole front page view",
    [](const CommandArgs&, CommandContext&) {
      PageViewObject& view = FrontView("redraw");
      // Invalidates the whole aperture, so DrawPending redraws everything visible.
      Invalidate(view, ApertureOf(view));
      DrawPending(view);
    }}};

const CommandRegistrar kClick{{"click", "click X Y", {2, 2}, "presses and releases the mouse at a device point",
    [](const CommandArgs& args, CommandContext& c) {
      RunPress({{DeviceArg(args[0], "click x"), DeviceArg(args[1], "click y")}}, c);
    }}};

const CommandRegistrar kDrag{{"drag", "drag X1 Y1 X2 Y2", {4, 4}, "presses at X1 Y1, drags to X2 Y2 and releases",
    [](const CommandArgs& args, CommandContext& c) {
      RunPress({{DeviceArg(args[0], "drag x1"), DeviceArg(args[1], "drag y1")},
                {DeviceArg(args[2], "drag x2"), DeviceArg(args[3], "drag y2")}},
               c);
    }}};

const CommandRegistrar kStroke{{"stroke", "stroke X1,Y1 X2,Y2 ...", {1, 100000},
    "presses at the first point, moves through the others and releases at the last",
    [](const CommandArgs& args, CommandContext& c) {
      std::vector<DevicePoint> path;
      for (const std::string& a : args) path.push_back(PointArg(a));
      RunPress(path, c);
    }}};

const CommandRegistrar kMove{{"move", "move X Y", {2, 2}, "moves the mouse over the front page view (the cursor is adjusted)",
    [](const CommandArgs& args, CommandContext& c) {
      PageViewObject& view = FrontView("move");
      MovePointer(HandleOf(view), DevicePoint{DeviceArg(args[0], "move x"), DeviceArg(args[1], "move y")});
      // The cursor printed is the one MovePointer left current after adjusting it over the new
      // point.
      c.out << "cursor: " << DescribeCursor(Views().cursors.current) << '\n';
    }}};

// Makes a new text selection the document's selection and shows it, and
// prints how many words it holds; a selection without ranges clears the
// document's selection instead.
void MakeCurrentTextSelection(ViewDoc doc, TextSelectionObject& made, const std::string& command,
                              CommandContext& c) {
  // An empty selection is destroyed here because the viewer never took it over; the document's
  // previous selection is cleared instead of being kept.
  if (made.ranges.empty()) {
    DestroyOwnedTextSelection(HandleOf(made));
    ClearCurrentSelection(doc);
    c.out << command << ": no words there; the selection is cleared\n";
    return;
  }
  std::int64_t words = 0;
  // Counts from the ranges as stored, not bounded by the page. [3,1) counts 0, and [0,100) counts
  // 100 even on a page of ten words, so select-words can report more words than ForEachSelectedRun
  // would visit.
  for (const TextRange& r : made.ranges) words += std::max<std::int64_t>(std::int64_t{r.end} - r.first, 0);
  // From here the document slot owns the selection, and any earlier selection is released by
  // SelectData.
  SelectData(doc, AtomOf("Text"), HandleOf(made));
  impl::AcroView::ShowSelection(doc);
  c.out << command << ": " << words << (words == 1 ? " word" : " words") << " on page "
        << made.pageNumber + 1 << '\n';
}

const CommandRegistrar kSelectText{{"select-text", "select-text PAGE LEFT TOP RIGHT BOTTOM", {5, 5},
    "selects the words whose box centre lies in a page rectangle, as the host's select tool does",
    [](const CommandArgs& args, CommandContext& c) {
      const ViewDoc doc = FrontOrFail("select-text");
      const auto page = static_cast<Int32>(ParseIntArg(args[0], "select-text page", 1, INT32_MAX) - 1);
      // Arguments fill left, top, right and bottom in that order. MakeTextSelectionFromRect sorts
      // the corners, so swapped values select the same words.
      const FixedRect rect{ToFixed(ParseNumberArg(args[1], "left")),
                           ToFixed(ParseNumberArg(args[2], "top")),
                           ToFixed(ParseNumberArg(args[3], "right")),
                           ToFixed(ParseNumberArg(args[4], "bottom"))};
      // Unlike select-words, this does not compare the page with the document's page count first.
      TextSelectionObject& made = MakeTextSelectionFromRect(ModelOf(doc), page, rect);
      MakeCurrentTextSelection(doc, made, "select-text", c);
    }}};

// "FIRST-END" as a word range [FIRST, END); FIRST may be negative ("-2-5").
TextRange WordRangeArg(const std::string& text) {
  // The search starts at index 1 so that a leading minus is not taken as the separator. "-2-5"
  // splits at index 2 into "-2" and "5", giving [-2,5).
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) {
    throw ScriptError("select-words: \"" + text + "\" is not a word range FIRST-END");
  }
  const auto first = static_cast<Int32>(ParseIntArg(text.substr(0, dash), "select-words first word"));
  const auto end = static_cast<Int32>(ParseIntArg(text.substr(dash + 1), "select-words end word"));
  return TextRange{first, end, 0, 0};
}

const CommandRegistrar kSelectWords{{"select-words", "select-words PAGE FIRST-END ...", {2, 100000},
    "makes the text selection from word ranges [FIRST, END) of a page, as PDModel.NewTextSelection takes them",
    [](const CommandArgs& args, CommandContext& c) {
      const ViewDoc doc = FrontOrFail("select-words");
      const auto page = static_cast<Int32>(ParseIntArg(args[0], "select-words page", 1, INT32_MAX) - 1);
      const Doc model = ModelOf(doc);
      // The page is checked here because MakeTextSelection stores it without any check.
      if (page < 0 || page >= PageCountOf(model)) {
        throw ScriptError("select-words: the document has no page " + args[0]);
      }
      std::vector<TextRange> ranges;
      // Each argument after the page is one range, kept in the given order, neither sorted nor
      // merged.
      for (std::size_t k = 1; k < args.size(); ++k) ranges.push_back(WordRangeArg(args[k]));
      MakeCurrentTextSelection(doc, MakeTextSelection(model, page, std::move(ranges)), "select-words", c);
    }}};

const CommandRegistrar kDeleteSelection{{"delete-selection", "delete-selection", {0, 0},
    "deletes the selected annotation, as the host's Delete key does",
    [](const CommandArgs&, CommandContext& c) {
      const ViewDoc doc = FrontOrFail("delete-selection");
      const SelectionSlot slot = CurrentSelection(doc);
      if (slot.type == kNullAtom) throw ScriptError("delete-selection: nothing is selected");
      const std::string type = AtomName(slot.type);
      if (type != "Annotation") {
        throw ScriptError("delete-selection: the selection is of type " + type + ", not an annotation");
      }
      Annot annot{};
      // The Annotation data is the block holding the annotation's two words. It is copied out
      // because ClearCurrentSelection frees that block.
      std::memcpy(&annot, slot.data, sizeof annot);
      const Doc model = ModelOf(doc);
      const Int32 pageNumber = PageOfAnnot(model, annot);
      // PageOfAnnot answers -1 when no page of the document holds the annotation.
      if (pageNumber < 0) throw ScriptError("delete-selection: the selected annotation is on no page");
      // The subtype is read while the annotation still exists, for the message printed at the end.
      const std::string subtype = AtomName(impl::PDModel::GetAnnotSubtype(annot));
      PageViewObject& view = PageViewFor(doc);
      // The area is invalidated before removal and only when the annotation's page is the one
      // shown.
      if (view.pageNumber == pageNumber) Invalidate(view, AnnotDeviceRect(HandleOf(view), annot));
      // The selection is cleared before the removal, so the handler's NotifyDeselected sees the
      // annotation still on its page.
      ClearCurrentSelection(doc);
      // The handler's NotifyDeselected ran in between: look the annotation up again.
      const Page page = PageOf(model, pageNumber);
      const Int32 index = impl::PDModel::GetAnnotIndex(page, annot);
      // When the annotation is no longer on the page, nothing is removed.
      if (index >= 0) impl::PDModel::RemoveAnnot(page, index);
      // Draws only if this view is still the document's page view, since code run during the
      // deselect may have replaced it and `view` would then refer to a dropped object.
      if (FindPageView(doc) == &view) DrawPending(view);
      c.out << "deleted " << subtype << " from page " << pageNumber + 1 << '\n';
    }}};

// ---------------------------------------------------------------------------
// dump TOPIC: the `dump` command runs the command registered as "dump TOPIC"
// (so every subsystem adds its own topics), else a `dump` command that was
// registered before this one.
// ---------------------------------------------------------------------------

CommandHandler& EarlierDump() {
  // A function-local static, empty by default, so the fallback test in kDump is false when no
  // earlier dump command existed.
  static CommandHandler earlier;
  return earlier;
}

// Namespace-scope definitions in one file initialise in order, so this runs before kDump registers
// and captures any dump command registered earlier.
const bool kKeepEarlierDump = [] {
  if (const CommandInfo* dump = FindCommand("dump")) EarlierDump() = dump->handler;
  return true;
}();

const CommandRegistrar kDump{{"dump", "dump TOPIC ...", {1, kAnyCount},
    "prints a part of the viewer's state: see the `dump ...` topics",
    [](const CommandArgs& args, CommandContext& c) {
      // "dump words 3" runs the command "dump words" with the arguments {"3"}; the topic word
      // itself is dropped.
      if (const CommandInfo* topic = FindCommand("dump " + args[0])) {
        RunCommand(*topic, CommandArgs(args.begin() + 1, args.end()), c);
      } else if (EarlierDump()) {
        EarlierDump()(args, c);
      } else {
        // Reached only when no topic command matched and no earlier dump was captured.
        throw ScriptError("dump: no topic \"" + args[0] + "\"");
      }
    }}};

void DumpTextSelection(const TextSelectionObject& s, std::ostream& out) {
  out << "  page: " << s.pageNumber + 1 << '\n';
  out << "  ranges:";
  for (const TextRange& r : s.ranges) out << " [" << r.first << ',' << r.end << ')';
  out << '\n';
  // For a detached selection (document closed), only the page and the stored ranges are printed,
  // because its words can no longer be read.
  if (s.doc == nullptr) return;
  const PageWordList held = PageWords(s.doc, s.pageNumber);
  const std::vector<PageWord>& words = *held;
  out << "  words:";
  bool firstRange = true;
  for (const TextRange& r : s.ranges) {
    if (!firstRange) out << " |";
    firstRange = false;
    // Each range is bounded by 0 and the word count, and ranges are separated by " |". [0,2) and
    // [5,6) print " w0 w1 | w5".
    for (Int32 i = std::max(r.first, 0); i < r.end && static_cast<std::size_t>(i) < words.size(); ++i) {
      // Word text is stored as CP-1252 and converted to UTF-8 for the transcript.
      out << ' ' << Cp1252ToUtf8(words[static_cast<std::size_t>(i)].text);
    }
  }
  out << '\n';
}

const CommandRegistrar kDumpSelection{{"dump selection", "dump selection [--doc N]", {0, 0, kAfterDocOption},
    "prints the front document's (or the N-th document's) selection: its type; for text the page, ranges and words",
    [](const CommandArgs& all, CommandContext& c) {
      CommandArgs args = all;
      const ViewDoc chosen = TakeDocOption(args, "dump selection --doc");
      // A null answer from TakeDocOption falls back to the front document.
      const ViewDoc doc = chosen != nullptr ? chosen : FrontOrFail("dump selection");
      const SelectionSlot slot = CurrentSelection(doc);
      if (slot.type == kNullAtom) {
        c.out << "selection: none\n";
        return;
      }
      const std::string type = AtomName(slot.type);
      c.out << "selection: " << type << '\n';
      if (type == "Text") {
        // The data is cast back to a handle, and ExpectTextSelection raises if it is not a live
        // text selection.
        DumpTextSelection(ExpectTextSelection(static_cast<TextSelection>(slot.data)), c.out);
      } else if (type == "Annotation") {
        Annot annot{};
        // The slot's block is copied into an Annot, as delete-selection does.
        std::memcpy(&annot, slot.data, sizeof annot);
        const Doc model = ModelOf(doc);
        const Int32 page = PageOfAnnot(model, annot);
        if (page < 0) {
          c.out << "  (an annotation that is no longer on a page)\n";
          return;
        }
        c.out << "  page: " << page + 1 << ", index: "
              << impl::PDModel::GetAnnotIndex(PageOf(model, page), annot)
              << ", subtype: " << AtomName(impl::PDModel::GetAnnotSubtype(annot)) << '\n';
      }
    }}};

const CommandRegistrar kDumpDrawing{{"dump drawing", "dump drawing", {0, 0},
    "prints what the front page view drew since the last `dump drawing`, with what plug-ins drew on its window",
    [](const CommandArgs&, CommandContext& c) {
      std::size_t dropped = 0;
      const std::vector<DrawEntry> log = TakeDrawingLog(FrontView("dump drawing"), &dropped);
      // Nonzero only when more than kDrawingLogLimit entries were drawn since the log was last
      // taken, so only the most recent ones are printed.
      if (dropped != 0) {
        c.out << "drawing: " << dropped << " earlier entries not kept (the log keeps the last "
              << kDrawingLogLimit << ")\n";
      }
      if (log.empty()) c.out << "drawing: none\n";
      for (const DrawEntry& e : log) {
        switch (e.kind) {
          case DrawEntry::Kind::kFill:
            c.out << "fill " << DeviceRectText(e.rect) << ' ' << ColorText(e.color) << '\n';
            break;
          case DrawEntry::Kind::kOutline:
            c.out << "outline " << DeviceRectText(e.rect) << " width " << e.lineWidth << ' '
                  << ColorText(e.color) << '\n';
            break;
          case DrawEntry::Kind::kRedraw: c.out << "redraw " << DeviceRectText(e.rect) << '\n'; break;
          case DrawEntry::Kind::kGdi: c.out << e.gdi << '\n'; break;
        }
      }
    }}};

const CommandRegistrar kDumpWords{{"dump words", "dump words PAGE", {1, 1},
    "prints the words of a page of the front document: index, text, box [left bottom right top], font, size",
    [](const CommandArgs& args, CommandContext& c) {
      const ViewDoc doc = FrontOrFail("dump words");
      const auto page = static_cast<Int32>(ParseIntArg(args[0], "page", 1, INT32_MAX) - 1);
      const PageWordList held = PageWords(ModelOf(doc), page);
      const std::vector<PageWord>& words = *held;
      c.out << "words of page " << page + 1 << ": " << words.size() << '\n';
      for (std::size_t i = 0; i < words.size(); ++i) {
        const PageWord& w = words[i];
        c.out << "  " << i << ' ' << TranscriptQuoted(w.text) << ' ' << PageRectText(w.box) << ' '
              << w.style->font->name << ' ' << FixedText(w.style->size);
        // Only the line-end follow is marked; other separators are left out of the listing.
        if (w.follow == WordFollow::kLineEnd) c.out << " (line end)";
        c.out << '\n';
      }
    }}};

const CommandRegistrar kDumpView{{"dump view", "dump view", {0, 0},
    "prints the front page view: page, zoom, aperture, crop box, drawing colour, page edits open and begun, ports",
    [](const CommandArgs&, CommandContext& c) {
      PageViewObject& view = FrontView("dump view");
      const ViewGeometry g = GeometryOf(view);
      // The crop box is in page units and goes through Number directly, while the zoom is a Fixed
      // and goes through FixedText.
      const PageRect crop = PageCropBox(CurrentPage(view));
      c.out << "view: page " << view.pageNumber + 1 << " of " << PageCountOf(ModelOf(view.doc))
            << ", zoom " << FixedText(g.zoom) << ", aperture " << DeviceRectText(ApertureOf(view))
            << ", crop box [" << Number(crop.left) << ' ' << Number(crop.bottom) << ' '
            << Number(crop.right) << ' ' << Number(crop.top) << "], drawing colour "
            << ColorText(view.color) << ", page edits open " << view.editDepth << ", begun "
            << view.editsBegun << ", ports held " << view.ports.size() << '\n';
    }}};

const CommandRegistrar kDumpCursor{{"dump cursor", "dump cursor", {0, 0}, "prints the cursor shown",
    [](const CommandArgs&, CommandContext& c) {
      // Prints the cursor held in the view state, the one the last pointer move or press left.
      c.out << "cursor: " << DescribeCursor(Views().cursors.current) << '\n';
    }}};

}  // namespace

}  // namespace ombra::viewer
