// The Win32-style interface of the platform in one include.
#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/styles.h"
#include "platform/types.h"
#include "platform/window.h"
