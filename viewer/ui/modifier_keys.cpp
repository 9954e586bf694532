/*
 * Keeps the scripted user's modifier keys in one field of the shared UI state, which the setter,
 * the getter and AcroView.GetModifierKeys all use.
 */
#include "viewer/ui/modifier_keys.h"

#include "viewer/core/host_settings.h"
#include "viewer/core/op_impls.h"
#include "viewer/core/viewer_state.h"
#include "viewer/ui/ui_state.h"

namespace ombra::viewer {

Int32 CurrentModifierKeys() { return Ui().modifierKeys; }

void SetModifierKeys(Int32 value) { Ui().modifierKeys = value; }

namespace impl::AcroView {

Int32 GetModifierKeys() { return Ui().modifierKeys; }

}  // namespace impl::AcroView

}  // namespace ombra::viewer
