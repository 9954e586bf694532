#include "frame/ui/focus_bracket.h"

#include "platform/window.h"

namespace ombra::frame {

FocusBracket::FocusBracket() : focus_(GetFocus()) {}

FocusBracket::~FocusBracket() { SetFocus(focus_); }

}  // namespace ombra::frame
