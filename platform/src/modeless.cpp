// Modeless windows: finding them, the user acting on them, and what a
// person sees of them.
#include "platform/modeless.h"

#include "internal.h"

namespace platform {

using namespace internal;

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  // Handles are serial numbers: the map's order is the order of making.
  for (const auto& [key, window] : Live().windows) {
    if (window->parent == nullptr) windows.push_back(window->handle);
  }
  return windows;
}

HWND FindTopLevelWindow(const std::string& title) {
  HWND found = nullptr;
  for (HWND handle : TopLevelWindows()) {
    Window* window = FindWindow(handle);
    // The last match is kept, which is the most recently made window with that title, and windows
    // being destroyed are skipped.
    if (window != nullptr && !window->destroying && window->text == title) found = handle;
  }
  return found;
}

void ActOnWindow(HWND window, const std::vector<DialogStep>& steps) {
  for (const DialogStep& step : steps) {
    const std::string described = step.Describe();
    // The window is looked up again before each step, since an earlier step may have closed it;
    // later steps are then only recorded.
    Window* target = FindWindow(window);
    if (target == nullptr) {
      RecordLine("step " + described + ": not done, the window is closed");
      continue;
    }
    RecordLine("step " + described);
    struct Call {
      HWND window;
      const DialogStep* step;
      std::string refusal;
    } call{window, &step, ""};
    // The step runs under the host's guard; when the guard catches a throw, the refusal stays
    // empty and only the guard reports.
    RunGuarded(
        "the window " + QuoteText(target->text) + " (" + described + ")",
        [](void* context) {
          Call* c = static_cast<Call*>(context);
          c->refusal = ApplyDialogStep(c->window, *c->step);
        },
        &call);
    if (!call.refusal.empty()) RecordLine("  refused: " + call.refusal);
    // Windows are painted after each step, so the next step sees what has been drawn.
    PaintPendingWindows();
  }
}

std::vector<std::string> DescribeWindow(HWND window) {
  if (FindWindow(window) == nullptr) return {};
  return ShowDialogView(ViewDialog(window));
}

std::vector<std::string> TakeControlTexts(HWND handle) {
  Window* window = FindWindow(handle);
  if (window == nullptr) return {};
  // The texts are handed over once; clearing the vector after the move leaves it empty for the
  // next texts.
  std::vector<std::string> texts = std::move(window->controlTexts);
  window->controlTexts.clear();
  return texts;
}

}  // namespace platform
