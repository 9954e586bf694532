// The test program stands in for glintlist32's library: its descriptor (what
// the application object reads) and the application object itself, whose
// profile is the shared settings file.
#include "frame/deliverable.h"

const ombra::frame::Deliverable ombra::frame::kDeliverable = {
    .productName = "Glintlist",
    .word = "glintroll",
    .settingsSection = "Glintlist 1.2",
    .commandItem = {},
    .toolbarButton = {},
    .dialogTextColor = 0xC0C0C0,
};
