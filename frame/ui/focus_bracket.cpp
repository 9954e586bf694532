/*
 * Remembers the focused window at construction and gives the focus back to it at destruction.
 */
#include "frame/ui/focus_bracket.h"

#include "frame/scope/give_back.h"
#include "platform/window.h"

namespace ombra::frame {

FocusBracket::FocusBracket() : focus_(GetFocus()) {}

FocusBracket::~FocusBracket() {
  GiveBack([this] { SetFocus(focus_); });
}

}  // namespace ombra::frame
