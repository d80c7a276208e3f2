#pragma once

#include <string_view>

// Whether the path's drive is a solid-state drive: the profile's Drive.<letter>.SolidState,
// else the host's answer for the drive's folder (its block device not rotational); FALSE
// when it cannot be told (a share, a device the host does not describe).
bool IsSolidStateDrive(std::string_view path);
