// Session commands that print what the plug-ins did with the host: the host
// calls they made (dump host-calls) and what they hold of the host's now
// (dump held). A script reads them around a command to see that the command
// gave back everything it took, also when a host call inside it failed.
#include <string>

#include "platform/gdi.h"
#include "viewer/core/host_call_counts.h"
#include "viewer/core/host_memory.h"
#include "viewer/core/paths.h"
#include "viewer/doc/documents.h"
#include "viewer/session/commands.h"
#include "viewer/ui/menus.h"
#include "viewer/view/page_views.h"
#include "viewer/view/text_selections.h"
#include "viewer/view/word_finders.h"

namespace ombra::viewer {

namespace {

const CommandRegistrar kDumpHostCalls{{"dump host-calls", "dump host-calls", {0, 0},
    "prints the host calls the plug-ins made since the last dump host-calls, per operation",
    [](const CommandArgs&, CommandContext& c) {
      const auto counts = TakeHostCallCounts();
      if (counts.empty()) {
        c.out << "host calls: none\n";
        return;
      }
      std::uint64_t total = 0;
      for (const auto& [id, count] : counts) total += count;
      c.out << "host calls: " << total << '\n';
      for (const auto& [id, count] : counts) c.out << "  " << OperationName(id) << ' ' << count << '\n';
    }}};

const CommandRegistrar kDumpHeld{{"dump held", "dump held", {0, 0},
    "prints what the plug-ins hold of the host's: memory blocks, paths, pages, word finders and "
    "lists, text selections, page edits, ports, graphics objects, device contexts, menu references",
    [](const CommandArgs&, CommandContext& c) {
      Int32 pages = 0;
      for (ViewDoc doc : OpenDocuments()) pages += AcquiredPageCount(ModelOf(doc));
      const WordFinderUse words = CurrentWordFinderUse();
      const PageViewHolds views = CurrentPageViewHolds();
      c.out << "held: memory blocks " << OutstandingBlockCount() << ", paths " << OutstandingPathCount()
            << ", pages " << pages << ", word finders " << words.finders << ", word lists "
            << words.lists << ", text selections " << UnhandedTextSelectionCount()
            << ", page edits open " << views.editsOpen << ", ports " << views.ports
            << ", graphics objects " << platform::LiveGdiObjectCount() << ", device contexts "
            << platform::LiveDCCount() << ", menu references " << OutstandingMenuReferences() << '\n';
    }}};

}  // namespace

}  // namespace ombra::viewer
