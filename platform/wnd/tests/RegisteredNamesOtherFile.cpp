#include "platform/wnd/tests/RegisteredNames.h"

// Registered in reverse order, so that this file and the test's file ask first for different names.
const std::array<UINT, 12> kNamesFromOtherFile = [] {
    std::array<UINT, 12> numbers{};
    for (std::size_t i = kSharedMessageNames.size(); i-- > 0;)
        numbers[i] = RegisterWindowMessage(kSharedMessageNames[i]);
    return numbers;
}();
