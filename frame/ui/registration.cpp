/*
 * Drives the user-interface registration. MakeItemCallbacks calls CallbackOf on every item
 * procedure first. Then each letter of the deliverable's order string runs one step, and a step
 * that answers false ends the run.
 */
#include "frame/ui/registration.h"

#include "frame/deliverable.h"
#include "frame/host/binding.h"
#include "frame/tool/tool_layer.h"
#include "frame/ui/menu_items.h"
#include "frame/ui/toolbar_button.h"

namespace ombra::frame {

namespace {

Bool16 RunStep(char step) {
  switch (step) {
    case 'T':
      // A deliverable without a tool record fails the T step rather than skipping it.
      return kDeliverable.tool != nullptr ? RegisterTool() : 0;
    case 'M':
      // A deliverable's own menu or button step, when set, replaces the shared one.
      return kDeliverable.menuItemStep != nullptr ? kDeliverable.menuItemStep()
                                                  : RegisterOmbraMenuItem();
    case 'B':
      return kDeliverable.buttonStep != nullptr ? kDeliverable.buttonStep() : CreateToolbarButton();
    case 'A':
      return RegisterAboutMenuItem();
    case 'P':
      return RegisterPrefsMenuItem();
    default:
      return 0;
  }
}

void MakeItemCallbacksOf(const ItemProcs& procs) {
  CallbackOf(procs.execute);
  CallbackOf(procs.enabled);
  CallbackOf(procs.marked);
}

}  // namespace

void MakeItemCallbacks() {
  MakeItemCallbacksOf(kDeliverable.commandItem);
  MakeItemCallbacksOf(kDeliverable.toolbarButton);
  CallbackOf(&ExecuteAboutItem);
  CallbackOf(&ExecutePrefsItem);
  CallbackOf(&MatchOwnToolbarButton);
}

Bool16 RunRegistrationSteps(const char* order) {
  // A null or empty order answers 0, and no step runs.
  if (order == nullptr || *order == '\0') return 0;
  Bool16 answer = 0;
  for (const char* step = order; *step != '\0'; ++step) {
    answer = RunStep(*step);
    // For the order "TMB", a false from M returns 0 and B never runs.
    if (!answer) return 0;
  }
  return answer;
}

Bool16 RegisterUserInterface() {
  MakeItemCallbacks();
  return RunRegistrationSteps(kDeliverable.registrationOrder);
}

Bool16 RegisterToolAndUserInterface() {
  MakeItemCallbacks();
  return RunRegistrationSteps(kDeliverable.registrationOrder);
}

}  // namespace ombra::frame
