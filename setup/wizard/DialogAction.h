#pragma once
// A dialog action line: "IF (Control.Property = value)  THEN  Other.Property := value;"
// (" <> " negates). The four leading characters are skipped unread.

#include <optional>
#include <string>
#include <string_view>

struct DialogAction {
    bool negated = false;
    std::string conditionControl;
    std::string conditionProperty;
    std::string conditionValue;
    std::string actionControl;
    std::string actionProperty;
    std::string actionValue;
};

// Nothing when the line lacks one of its delimiters.
std::optional<DialogAction> ParseDialogAction(std::string_view line);
