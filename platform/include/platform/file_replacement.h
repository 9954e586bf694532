// Replacing a file's whole content safely: the one way the settings writer
// (profile.h) and the viewer's save write a file.
//
// - A symbolic link is followed to the file it names, which is written; the
//   link stays a link.
// - An existing target must be a regular file that the user may write;
//   anything else (a device, a folder, a file without write permission) is
//   refused with the reason, and nothing is touched.
// - The new content is written to a temporary file in the real target's
//   folder, flushed, given the old file's permission bits (a new file gets
//   0666 less the umask), then renamed over the target. On any failure the
//   temporary file is removed and the target is left as it was; a file is
//   never truncated or half written.
#pragma once

#include <functional>
#include <string>

#include "platform/api.h"

namespace platform {

// Fills the temporary file at `path` (it exists, empty); answers false with
// the reason in *why on failure.
using FileFiller = std::function<bool(const std::string& path, std::string* why)>;

// Answers false with the reason (for a person, e.g. "it is not a regular
// file", "Permission denied") in *why when the file was not replaced.
PLATFORM_API bool ReplaceFileContent(const std::string& target, const FileFiller& fill,
                                     std::string* why);

// The same with the content given as bytes.
PLATFORM_API bool ReplaceFileContent(const std::string& target, const std::string& content,
                                     std::string* why);

// Whether a replacement of `target` would pass the checks it makes before
// writing (the target, its folder, the room for the temporary file), with
// the reason it would give in *why when not; nothing is written. A writer
// that holds its content back (profile.h, ProfileWriteScope) answers its
// caller with it at once.
PLATFORM_API bool CanReplaceFile(const std::string& target, std::string* why);

}  // namespace platform
