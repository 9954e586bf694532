// Placement habits of the system's dialogs.
#pragma once

#include "platform/handles.h"

namespace ombra::frame {

// The left edge that centres a window of `windowWidth` on a screen of
// `screenWidth` (truncated toward zero; negative when the window is wider).
int CenteredLeft(int screenWidth, int windowWidth);

// Moves a window to the horizontal centre of the screen and 40 pixels below
// where it is, keeping its size, without repainting. Null: nothing.
void CenterWindowHorizontally(HWND window);

// The 40-pixel drop.
inline constexpr int kDialogDrop = 40;

}  // namespace ombra::frame
