// What the sweep requires of the viewer's state after a command, whether or
// not a host call in it failed. Each check answers its problems as texts
// (none: the state is sound).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/sweep/viewer_state.h"

namespace ombra::sweep {

// The links of the files that a scenario opens, as the file has them: by
// the file's name (as `documents` lists it), the number of links on each
// page (1-based). They are the documents' own, whatever a command does to
// them later (the list dates them, `annot set` gives one another target);
// a link a plug-in makes is none of them.
using OwnLinks = std::map<std::string, std::map<int, long>>;

// Adds the links of a file just opened (`annotations`, its dump).
void AddOwnLinks(const std::string& name, const std::vector<AnnotationSeen>& annotations, OwnLinks& ownLinks);

// Seen alone: no half-made object in the document (every annotation of a
// kind the plug-ins make has what that kind needs; every outline entry has
// its title and leads somewhere) and the annotation list's rows and status
// agree with each other and with the document.
// The links of a page beyond those its file has (`ownLinks`) are a
// plug-in's and must carry all that a plug-in writes (action, border,
// colour, highlight). Every open document is looked at. With `listUnfiltered` (no list filter in force anywhere in
// the scenario) the list is checked both ways: every annotation of the
// front document has its row, as well as every row its annotation.
std::vector<std::string> CheckWhole(const ViewerState& state, const OwnLinks& ownLinks, bool listUnfiltered);

// Whether the list, if open, has a row for every annotation of the front
// document (no filter hides one).
bool ListShowsEverything(const ViewerState& state);

// After a command of the clean run, nothing it took stays held (an absolute
// check, not a comparison): no page, word finder or list, text selection,
// page edit or port at all, and no more memory blocks, paths, graphics
// objects, device contexts or menu references than before it, but for what
// is held on purpose (see CheckHeld). Each open document keeps its own
// selection, in front or behind, so an annotation selection's block stays
// held while its document is open: bringing another document to the front
// does not give it back, closing its document does.
std::vector<std::string> CheckTaken(const ViewerState& after, const ViewerState& before);

// The state compared whole (ViewerState::compared) after a failing command:
// each part as it was before the command or as the clean run made it. When
// `failed` is a give-back the host refused, what it keeps is not compared:
// the record of a window (AcroView.DestroyWindow), the page box area print
// puts back (PDModel.SetPageBox).
std::vector<std::string> CheckCompared(const ViewerState& after, const ViewerState& before, const ViewerState& clean,
                                       const std::string& failed);

// Nothing held beyond what the clean run held at the same point: pages,
// word finders and lists, text selections, page edits, ports, memory
// blocks, paths, graphics objects, device contexts, menu references.
// `failed` names the operation that was made to fail ("" for none): when it
// is a give-back (PDModel.ReleasePage, AcroSupport.FreeMemory, ...), the
// host refused to take that one thing back, so one more of its kind may be
// held. What is held on purpose with a state the run may rightly reach
// without the clean run (or the other way round) is counted by that state:
// the path hearthway32's tracker keeps while it remembers a start document,
// the host block of each open document's annotation selection.
std::vector<std::string> CheckHeld(const ViewerState& state, const ViewerState& clean,
                                   const std::string& failed);

// The drawing colour and the cursor as they were before the command, or as
// the clean run left them (or the host's arrow, which the host shows when a
// plug-in's cursor procedure fails). When `failed` is the setter itself
// (AcroView.SetPageViewColor, AcroView.SetCursor), the host may have refused
// the setting back: that one is not checked.
std::vector<std::string> CheckRestored(const ViewerState& after, const ViewerState& before,
                                       const ViewerState& clean, const std::string& failed);

}  // namespace ombra::sweep
