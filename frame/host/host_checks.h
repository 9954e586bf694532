// Host checks made by the init procedures before anything is registered.
#pragma once

#include "frame/host/host_api.h"

namespace ombra::frame {

// The host property "Product" is exactly "Exchange". No message.
bool CheckProduct();

// The viewer's major version is 3 or more; otherwise shows the "Sorry, his
// version of the ..." message once (AcroView.ShowMessage) and answers false.
bool CheckViewerVersion();

// The host property "CanEdit" has a value (its text is not looked at).
bool CheckCanEdit();

}  // namespace ombra::frame
