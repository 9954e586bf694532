// The title-and-date stamp that every new mark of the system receives, and
// the date convention that all date writers of the system share.
//
// Dates are DateRecords filled from the local calendar time: year counted
// from 1900 (101 for 2001), month 1 to 12, day 1 to 31, hour, minute,
// second, millisecond 0, dayOfWeek 1 (Sunday) to 7 (Saturday), gmtOffset 0.
#pragma once

#include <cstddef>
#include <ctime>

#include "frame/host/host_api.h"

namespace ombra::frame {

// The longest title a stamp writes; longer titles are cut to this length.
inline constexpr std::size_t kStampTitleMax = 255;

// Where the stamp takes the current time from. Tests install a fixed clock;
// null puts back the platform's local clock (platform/clock.h).
using StampClock = std::time_t (*)();
void SetStampClock(StampClock clock);

// Breaks `when` into local calendar time and fills `out` by the convention
// above. Answers false, leaving `out` untouched, when the time cannot be
// broken down (a time outside what the calendar functions can represent).
bool FillDateRecord(std::time_t when, DateRecord* out);

// FillDateRecord for the current time of the stamp clock.
bool CurrentDateRecord(DateRecord* out);

// Sets the annotation's title to `title` (at most kStampTitleMax
// characters; null stamps an empty title) and its date to the current date.
// When the current time cannot be broken into calendar time the annotation
// gets its title and no date.
void StampAnnotation(Annot annot, const char* title);

}  // namespace ombra::frame
