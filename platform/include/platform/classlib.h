// The class library of the platform (application, windows, dialogs, data
// exchange, graphics objects, bitmap buttons) in one include.
#pragma once

#include "platform/app.h"
#include "platform/bitmap_button.h"
#include "platform/color_dialog.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/gdi_objects.h"
#include "platform/message_map.h"
#include "platform/win32.h"
#include "platform/wnd.h"
