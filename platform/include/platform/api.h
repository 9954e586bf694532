// Export control of the platform library and the module anchor.
//
// The platform library is shared by the viewer and by every plug-in. The
// plug-ins are compiled with hidden visibility; PLATFORM_API marks every
// declaration of the library's public interface as default visibility so
// that the plug-ins bind to the one copy in the library (its state, its
// classes' type information and virtual tables).
#pragma once

#define PLATFORM_API __attribute__((visibility("default")))
#define PLATFORM_LOCAL __attribute__((visibility("hidden")))
