/*
 * Answers the viewer's drawing colours and its colour switch from the shared view state, and
 * registers the session command that sets that switch. Each colour is made the first time it is
 * asked for and then kept in a map. Later calls therefore answer the same record, and returned
 * pointers stay valid.
 */
#include "viewer/view/host_colors.h"

#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/session/commands.h"
#include "viewer/view/view_state.h"

namespace ombra::viewer {

namespace {

Color DefaultColor(Int32 which) {
  // In 16.16 Fixed, 0xC000 is 0.75 and 0x8000 is 0.5; the fourth component stays zero.
  const Fixed level = which == kWindowBackgroundColor ? 0xC000 : 0x8000;
  return Color{kColorSpaceRGB, {level, level, level, 0}};
}

const CommandRegistrar kHostColors{{"host-colors", "host-colors on|off", {1, 1},
    "whether the viewer draws in colour (AcroView.IsHostColorOn)",
    [](const CommandArgs& args, CommandContext&) {
      // Only the exact words "on" and "off" are accepted; "On" or "1" is a script error.
      if (args[0] != "on" && args[0] != "off") throw ScriptError("host-colors: on or off");
      SetHostColorOn(args[0] == "on");
    }}};

}  // namespace

void SetHostColorOn(bool on) { Views().hostColors.colorOn = on; }

namespace impl::AcroView {

const Color* GetHostColor(Int32 which) {
  auto& colors = Views().hostColors.colors;
  auto it = colors.find(which);
  if (it == colors.end()) it = colors.emplace(which, DefaultColor(which)).first;
  return &it->second;
}

Bool16 IsHostColorOn() { return Views().hostColors.colorOn ? 1 : 0; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
