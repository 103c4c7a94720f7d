// The PC clock shows the observer's local time, taken from the system's UTC
// by the settings' zone and daylight saving: Greenwich time is then always the
// system's own, whatever time zone the machine has.
#pragma once
#include "astro/calendar.h"

class Machine;
struct ChosenClock;
struct ObserverAndZone;

// The observer's local time minus UTC in hours (east positive) on the side
// of the zone taken (ZoneSideOf): -zone or 24 - zone, plus one hour of
// daylight saving when dstFlag is 1.
double UtcOffsetHours(float zoneHours, float dstFlag, ZoneSide side);

// Sets the PC clock's offset for the observer and keeps the side it took in
// the observer's zoneSide, so that the astronomy turns local time into
// universal time as the clock does. The system's own offset decides between
// the two days only for a clock that follows the present. Returns how many
// days the clock's reading moved (0 for a clock started at a given time).
double SetPcClockZone(Machine& machine, ObserverAndZone& observer);
// After a change of zone, daylight saving or position: the PC clock follows
// the observer, and a chosen time the user typed stays as typed; a chosen
// clock that follows the present (offset 0) keeps following it.
void FollowZoneChange(Machine& machine, ObserverAndZone& observer, ChosenClock& clock);
