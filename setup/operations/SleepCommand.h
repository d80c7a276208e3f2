#pragma once

#include <cstdint>
#include <string_view>

class StatementCall;

// "Sleep": p1 milliseconds, 0 to 2,147,483,647, waited in a worker.
void RunSleepCommand(const StatementCall& call);
// The milliseconds of a "Sleep" parameter; anything else raises the conversion error.
std::int64_t SleepMilliseconds(std::string_view text);
