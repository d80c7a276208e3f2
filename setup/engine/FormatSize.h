#pragma once

#include <cstdint>
#include <string>

// A byte count for people: below 1,048,576 in bytes, below 1,073,741,824 in KB, else in
// MB (divisions truncate), digits grouped in threes by ","; a negative count in bytes.
std::string FormatSize(std::int64_t bytes);
