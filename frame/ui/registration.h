// The registration drivers: the deliverable's user interface registered in
// its own order (kDeliverable.registrationOrder), the first failing step
// ending the sequence.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// Makes the callback handles of the item procedures (once).
void MakeItemCallbacks();

// Runs the steps named by the letters of `order` (T, M, B, A, P); answers
// false at the first step that answers false, else the last step's answer.
// An unknown letter fails.
Bool16 RunRegistrationSteps(const char* order);

// Non-tool deliverables: the handles, then the steps of the order.
Bool16 RegisterUserInterface();

// Tool deliverables: the handles, the tool record, then the other steps.
Bool16 RegisterToolAndUserInterface();

}  // namespace ombra::frame
