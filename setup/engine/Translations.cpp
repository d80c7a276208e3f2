/*
 * Reads translation data and puts it into two places: the interface texts go to the table behind
 * UiTexts(), the dialog texts to the engine state's languageTables, which FindLocalizedText
 * searches. Parsing works on text in memory and is kept apart from the functions that read files
 * and change the engine. A change of LANGUAGE replaces the dialog rows first and then loads the
 * shared interface texts, if that file exists.
 */
#include "setup/engine/Translations.h"

#include "platform/win32/WinError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/AppendedData.h"
#include "setup/engine/Languages.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"

namespace {

// Both bounds are inclusive, so 21 lines of each block are consumed but left empty in the table.
constexpr int FirstIgnoredLine = 91;
constexpr int LastIgnoredLine = 111;

std::string withoutByteOrderMark(std::string_view text)
{
    std::string clean = SanitizeUtf8(text);
    // A mark left in place would become part of the first line, and a first line such as
    // "[English]" would no longer begin with '[' and so not count as a header.
    if (clean.starts_with("\xEF\xBB\xBF"))
        clean.erase(0, 3);
    return clean;
}

class BlockReader {
public:
    explicit BlockReader(const std::string& text) : lines_(SplitLines(text)) { }

    bool atEnd() const { return next_ >= lines_.size(); }
    // Past the end this answers "" without moving, which is how a short block is filled up with
    // empty texts.
    std::string line() { return atEnd() ? std::string() : lines_[next_++]; }

    UiTextLines block()
    {
        UiTextLines texts{};
        for (int number = 1; number <= UiTextLineCount; ++number) {
            std::string text = line();
            if (number < FirstIgnoredLine || number > LastIgnoredLine)
                texts[static_cast<std::size_t>(number - 1)] = std::move(text);
        }
        return texts;
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::string supportFolder()
{
    return GetVariable("SUPPORTDIR");
}

}

UiTextLines ReadTranslationText(std::string_view text, std::string_view targetLanguage)
{
    BlockReader reader(withoutByteOrderMark(text));
    UiTextLines table = reader.block();
    while (!reader.atEnd()) {
        const std::string header = UpperCase(reader.line());
        table = reader.block();
        // This comparison is exact and only the header is upper-cased here, so the target must
        // arrive in upper case.
        if (header == targetLanguage)
            break;
    }
    return table;
}

void LoadTranslationFile(std::string_view path)
{
    const std::optional<std::string> text = ReadFileContents(path);
    if (!text)
        throw InputOutputError(ERROR_FILE_NOT_FOUND, "Cannot open file \"" + std::string(path) + "\"");
    const std::string target = UpperCase(LcidToLanguageName(GetUiLanguageId(TheEngineState().languagePrecedence)));
    // The text is parsed completely before the table is touched, and a file that cannot be read
    // has thrown by now, leaving the old texts in place.
    UiTexts().replace(ReadTranslationText(*text, target));
}

TranslationsMapBlock ReadTranslationsMap(std::string_view text, std::string_view language)
{
    TranslationsMapBlock result;
    bool inBlock = false;
    for (const std::string& line : SplitLines(withoutByteOrderMark(text))) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The next header ends the wanted block, so a second block for the same language is
            // not read.
            if (inBlock)
                break;
            inBlock = SameText(line.substr(1, line.size() - 2), language);
            continue;
        }
        if (!inBlock || line.empty())
            continue;
        const std::size_t first = line.find('\t');
        // A missing first tab is carried over as npos, so the one test below covers rows with no
        // tab and rows with one.
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            ++result.skippedRows;
            continue;
        }
        // For "D1<TAB>B2<TAB>Go<TAB>on" the tabs are at 2 and 5, giving "D1", "B2" and
        // "Go<TAB>on". The three lists grow together because a row is found by one shared index.
        result.tables.dialogKeys.push_back(line.substr(0, first));
        result.tables.controlNames.push_back(line.substr(first + 1, second - first - 1));
        result.tables.texts.push_back(line.substr(second + 1));
    }
    return result;
}

void SwitchLanguageWhenChanged()
{
    EngineState& state = TheEngineState();
    const std::string language = GetVariable("LANGUAGE");
    if (SameText(language, state.languageTables.loadedLanguage))
        return;
    const std::string mapFile = supportFolder() + "translations.Map";
    TranslationsMapBlock block;
    if (!language.empty() && IsExistingFile(mapFile))
        block = ReadTranslationsMap(ReadFileContents(mapFile).value_or(std::string()), language);
    if (block.skippedRows > 0)
        WriteSetupLog("< translations.Map: " + std::to_string(block.skippedRows) + " rows without two tabs were skipped >");
    // Done even when the block is empty, so rows of the previous language do not survive a switch
    // to one without a map.
    state.languageTables = std::move(block.tables);
    // Set after the move, which overwrites this field, and before the shared file is loaded, so an
    // exception there does not make the next call repeat the switch.
    state.languageTables.loadedLanguage = language;
    const std::string shared = supportFolder() + "shared.translations." + language;
    if (!language.empty() && IsExistingFile(shared))
        LoadTranslationFile(shared);
}

std::optional<std::string> FindLocalizedText(std::string_view dialogKey, std::string_view controlName)
{
    const LanguageTables& tables = TheEngineState().languageTables;
    for (std::size_t i = 0; i < tables.dialogKeys.size(); ++i) {
        if (SameText(tables.dialogKeys[i], dialogKey) && SameText(tables.controlNames[i], controlName))
            return tables.texts[i];
    }
    // No value means no matching row; a row with an empty text answers "" instead.
    return std::nullopt;
}

std::vector<std::string> TranslationBlockNames(std::string_view text)
{
    BlockReader reader(withoutByteOrderMark(text));
    reader.block();
    std::vector<std::string> names;
    while (!reader.atEnd()) {
        std::string name = reader.line();
        // The block is read only to step over its texts to the next header, also when the header
        // is empty and not listed.
        reader.block();
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::string LoadAppendedTranslations(const std::string& supportFolder)
{
    const std::string library = "S:\\zub.lib";
    const std::optional<std::string> bytes = IsExistingFile(library) ? ReadFileContents(library) : std::nullopt;
    if (!bytes)
        return {};
    const std::string_view appended = AppendedBytes(*bytes);
    if (appended.empty())
        return {};
    const std::string file = IncludeTrailingBackslash(supportFolder) + "lang.loc";
    if (!WriteFileContents(file, appended))
        return {};
    LoadTranslationFile(file);
    // Only after loading, since LoadTranslationFile reads the data back by path.
    DeleteFile(file);
    return std::string(appended);
}
