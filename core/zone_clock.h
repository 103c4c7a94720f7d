// The PC clock shows the observer's local time, taken from the system's UTC
// by the settings' zone and daylight saving: Greenwich time is then always the
// system's own, whatever time zone the machine has.
#pragma once
#include <optional>

class Machine;
struct ChosenClock;
struct ObserverAndZone;

// The observer's local time minus UTC in hours (east positive). The zone
// number (hours west, 0 to under 24) gives only the time of day, so standard
// time is UTC - zone or UTC + 24 - zone, whichever lies between -12 and +14.
// For zones 10 to 12 both do: the one whose local time lies nearer the
// system's (systemOffsetHours, daylight saving counted on both sides) is
// taken; on a tie, or without the system's offset, the side of the observer's
// longitude (degrees, west positive): east of Greenwich the positive one.
// Daylight saving (dstFlag 1) adds one hour.
double UtcOffsetHours(float zoneHours, float dstFlag, float longitudeDeg, std::optional<double> systemOffsetHours);

// Sets the PC clock's offset for the observer; returns how many days its
// reading moved (0 for a clock started at a given time).
double SetPcClockZone(Machine& machine, const ObserverAndZone& observer);
// After a change of zone, daylight saving or position: the PC clock follows
// the observer, and a chosen time the user typed stays as typed; a chosen
// clock that follows the present (offset 0) keeps following it.
void FollowZoneChange(Machine& machine, const ObserverAndZone& observer, ChosenClock& clock);
