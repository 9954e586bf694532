// The frame of both text commands (links and outline entries): the front
// document's text selection, a word finder, the host's wait cursor while the
// command's work runs, then the selection cleared and the page view redrawn.
//
// Without a front document or page view nothing happens. When the selection
// is not text, alert 12 is shown and nothing else changes. The cursor shown
// before comes back and the word finder is destroyed on every way out, a
// host error that ends the work included (it goes on to the host's
// dispatcher, which reports it).
#pragma once

#include <functional>

#include "frame/host/host_api.h"

namespace ombra::scan {

struct TextCommandContext {
  ViewDoc viewDocument;
  Doc document;
  TextSelection selection;
  WordFinder finder;
};

// The command's work; answers false when it ended without touching the
// document or the selection (the selection then stays and the view is not
// redrawn).
using TextCommandWork = std::function<bool(const TextCommandContext& context)>;

void RunTextCommand(const TextCommandWork& work);

}  // namespace ombra::scan
