/*
 * Splits a dialog action line into its six parts. Each step cuts the text before one delimiter off
 * the front of the same view, so the cuts must stay in the order of the line.
 */
#include "setup/wizard/DialogAction.h"

namespace {

// The text before `delimiter`, removed from `rest` with it.
std::optional<std::string> TakeBefore(std::string_view& rest, std::string_view delimiter)
{
    const std::size_t at = rest.find(delimiter);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string piece(rest.substr(0, at));
    rest.remove_prefix(at + delimiter.size());
    return piece;
}

} // namespace

std::optional<DialogAction> ParseDialogAction(std::string_view line)
{
    if (line.size() < 4)
        return std::nullopt;
    std::string_view rest = line.substr(4);
    DialogAction action;
    action.negated = rest.find(" <> ") != std::string_view::npos;
    const std::string_view relation = action.negated ? " <> " : " = ";
    // From "Box.Checked = TRUE)  THEN  Next.Enabled := FALSE;" the cuts give Box, Checked, TRUE,
    // Next, Enabled and FALSE.
    auto conditionControl = TakeBefore(rest, ".");
    auto conditionProperty = TakeBefore(rest, relation);
    auto conditionValue = TakeBefore(rest, ")  THEN  ");
    auto actionControl = TakeBefore(rest, ".");
    auto actionProperty = TakeBefore(rest, " := ");
    auto actionValue = TakeBefore(rest, ";");
    // A failed cut leaves the rest untouched and later cuts may still succeed, so all six are
    // tested before any is dereferenced.
    if (!conditionControl || !conditionProperty || !conditionValue || !actionControl || !actionProperty || !actionValue)
        return std::nullopt;
    action.conditionControl = std::move(*conditionControl);
    action.conditionProperty = std::move(*conditionProperty);
    action.conditionValue = std::move(*conditionValue);
    action.actionControl = std::move(*actionControl);
    action.actionProperty = std::move(*actionProperty);
    action.actionValue = std::move(*actionValue);
    return action;
}
