// The system's time zone as a place in the settings' terms, for an
// interactive first start: the zone's name from TZ, else the /etc/localtime
// link, else /etc/timezone; its position from tzdata's zone1970.tab (or
// zone.tab); its standard offset from the footer of its TZif file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/launch.h"

// root: the file system's root, where etc/ and usr/share/zoneinfo/ are;
// tz: the value of TZ when it is set; localOffsetSeconds: the system's local
// time minus UTC now (daylight saving is in force when it is one hour more
// than the zone's standard offset). The zone number is the standard offset
// in hours west, brought into 0 to under 24 (Europe/Berlin 23,
// Asia/Kolkata 18.5). None for UTC, a name the tables do not hold, and files
// that cannot be read.
std::optional<CommandLinePlace> SystemZonePlace(const std::filesystem::path& root, const std::optional<std::string>& tz,
                                                double localOffsetSeconds);
// The same for this machine: its root, its TZ and its local offset now.
std::optional<CommandLinePlace> MachineZonePlace();
