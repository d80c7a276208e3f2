/*
 * Keeps one starting text per dialog control in a map and looks translations up in the engine's
 * language tables. Recording consults the translation first, so the language active at a control's
 * first fill decides what is kept until the table is cleared. Later lookups search the language
 * tables afresh and use the kept text where no row matches.
 */
#include "setup/wizard/RecordedTextTable.h"

#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"

#include <optional>

namespace {

std::string RecordKey(const std::string& dialogKey, const std::string& controlName)
{
    return UpperCase(dialogKey) + "." + UpperCase(controlName);
}

// The translation row's text for the dialog's control, when the tables have one.
std::optional<std::string> TranslatedText(const std::string& dialogKey, const std::string& controlName)
{
    const LanguageTables& tables = TheEngineState().languageTables;
    // The three lists are parallel; stopping at the shortest keeps the index valid in each.
    for (std::size_t row = 0; row < tables.texts.size() && row < tables.dialogKeys.size() && row < tables.controlNames.size(); ++row)
        if (SameText(tables.dialogKeys[row], dialogKey) && SameText(tables.controlNames[row], controlName))
            return tables.texts[row];
    return std::nullopt;
}

} // namespace

RecordedTextTable& TheRecordedTextTable()
{
    static RecordedTextTable table;
    return table;
}

void RecordedTextTable::RecordDefaultText(const std::string& dialogKey, const std::string& controlName, const std::string& designText)
{
    const std::string key = RecordKey(dialogKey, controlName);
    if (texts_.contains(key))
        return;
    std::string text = designText;
    // The key is not in the map yet, so without a matching row the lookup gives an empty text and
    // the design text stays.
    if (!TheEngineState().languageName.empty())
        if (const std::string translated = GetLocalizedText(dialogKey, controlName); !translated.empty())
            text = translated;
    texts_.emplace(key, std::move(text));
}

std::string RecordedTextTable::GetRecordedText(const std::string& dialogKey, const std::string& controlName) const
{
    const auto found = texts_.find(RecordKey(dialogKey, controlName));
    return found != texts_.end() ? found->second : "";
}

std::string RecordedTextTable::GetLocalizedText(const std::string& dialogKey, const std::string& controlName) const
{
    // A matching row with an empty text still wins here; only a missing row leads to the recorded
    // text.
    return TranslatedText(dialogKey, controlName).value_or(GetRecordedText(dialogKey, controlName));
}
