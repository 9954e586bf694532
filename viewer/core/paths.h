// Paths of the host's file system (AcroSupport.PathFromString, PathToString,
// ReleasePath, AcquireFilePath, GetDefaultFileSystem).
//
// The host has one file system; a path is a viewer object holding a file
// path text. Every path is made for its caller and given back with
// ReleasePath. PathToString answers the path object's own text, so it stays
// the same while the path exists and two paths never share it.
#pragma once

#include <cstddef>
#include <string>

#include "frame/host/host_api.h"

namespace ombra::viewer {

// A new path (released with AcroSupport.ReleasePath).
PathHandle NewPathFromText(std::string text);

// The text of a live path; raises kErrBadArgument for another handle.
const std::string& PathText(PathHandle path);

// True for a path that exists and was not released.
bool IsLivePath(PathHandle path);

// Paths made and not yet released (tests use it to see a leak).
std::size_t OutstandingPathCount();

// The one file system of the host.
FileSystem DefaultFileSystem();

}  // namespace ombra::viewer
