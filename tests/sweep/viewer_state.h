// What the sweep reads of the viewer between commands: a block of dumps
// added to a script (AddStateDumps), read back from its transcript
// (ReadState).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/sweep/transcript.h"

namespace ombra::sweep {

// The annotation list's window, as the dumps name it.
inline constexpr const char kListWindow[] = "Glint Window 1.2";

struct AnnotationSeen {
  int page = 0;   // 1-based
  int index = 0;  // on the page
  std::string subtype;
  std::set<std::string> keys;  // "/C", "/Rect", ...
  std::string line;            // as dumped
  std::string target;          // a link's: what the dump names after " -> "
};

// The documents whose annotations and selection the state dumps read (`dump
// annotations --doc N` and `dump selection --doc N` for N up to this; a
// session of the scenarios opens at most two).
inline constexpr int kDocumentsDumped = 3;

// The parts of the state compared whole, by name: the settings file, the
// toolbar (buttons and states), the tools and the active one, the page
// view's page and crop box, the front document's modified flag, the
// clipboard, the open windows.
using ComparedState = std::map<std::string, std::vector<std::string>>;

struct ViewerState {
  bool read = false;                  // the dumps ran
  std::map<std::string, long> held;   // "pages" -> 0, from dump held
  bool hasDocument = false;           // a front document
  std::string drawingColour;          // "rgb(0,0,0)"
  std::string cursor;                 // "stock 0"
  std::vector<AnnotationSeen> annotations;  // the front document's
  std::vector<std::vector<AnnotationSeen>> documents;  // every open document's, in opening order
  std::vector<std::string> documentNames;              // their file names, in the same order
  std::vector<std::string> outline;   // the entries' lines
  bool homeRemembered = false;        // hearthway32 keeps one path on purpose
  // The open documents whose selection is an "Annotation" selection, in
  // front or behind: the host keeps each one's block until the selection is
  // replaced or cleared or its document closes.
  int annotationSelections = 0;
  bool listOpen = false;
  std::vector<std::string> listControls;  // the list box, then both status texts
  // After the list window was uncovered and painted whole: every control's
  // line ("  1002 ownerdraw ..."), and what the painting drew, a record a
  // line ("control 1009: fill (0,0)-(458,16) colour FFFFFF").
  std::vector<std::string> listWindowControls;
  std::vector<std::string> listDrawn;
  long listItems = 0;                     // the list box's items
  std::vector<std::string> listHeaders;   // the four filter header buttons' lines
  ComparedState compared;
};

// The annotations of a `dump annotations --keys`: "page 1: 2", then a
// line an annotation ("  0 Text rect=... keys /C /M").
std::vector<AnnotationSeen> ReadAnnotations(const std::vector<std::string>& lines);

// The document's file name in a line of `documents`: "* 2 bzip2-manual.pdf
// (38 pages)" -> "bzip2-manual.pdf".
std::string DocumentName(const std::string& line);

// Adds the dumps to the script; answers the index of the first.
std::size_t AddStateDumps(Script& script);

// The state as the dumps from `first` on printed it.
ViewerState ReadState(const Transcript& transcript, std::size_t first);

}  // namespace ombra::sweep
