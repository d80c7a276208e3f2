#pragma once
// Delaying a native action until "Apply Changes": its four spool lines and the progress units
// it adds to the spool's weight (the maximum of the delayed pass's progress bar).

#include <cstdint>
#include <string>
#include <string_view>

struct NativeActionRecord;

// "Copy/Move Local Files" weighs the bytes of the files it would copy or move now; the
// installing commands the bytes of their archive block's files as the source folder holds
// them now, so that the delayed pass's bar follows the files they copy.
std::int64_t NativeSpoolWeightOf(std::string_view name, const NativeActionRecord& record);
// Appends the action with the script's bitness now and adds its weight.
void SpoolNativeAction(std::string_view name, int statementIndex, const std::string& record);
