#pragma once
// Translations of the interface texts and of the dialogs.
//
// A translation file (UTF-8, an optional byte-order mark, CR LF or LF) holds a header-less
// block of 126 lines, then blocks each headed by a language's display name. Blocks are read
// until one's header in upper case equals the target language; every block read replaces
// the whole table, so without a match the last block wins. Missing lines read as "".
//
// translations.Map (support folder) holds per language a block "[<language name>]" of rows
// "dialog key<TAB>control name<TAB>text" (the text may hold tabs).

#include "setup/engine/EngineState.h"
#include "setup/engine/UiTextTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table a translation text leaves for `targetLanguage` (upper case).
UiTextLines ReadTranslationText(std::string_view text, std::string_view targetLanguage);
// Loads a translation file of the machine into the engine's table, the target being the
// language that the precedence chooses. A missing file raises InputOutputError.
void LoadTranslationFile(std::string_view path);

struct TranslationsMapBlock {
    LanguageTables tables;
    int skippedRows = 0; // rows without two tabs
};
TranslationsMapBlock ReadTranslationsMap(std::string_view text, std::string_view language);

// After every statement: when LANGUAGE differs (case rule) from the language last loaded,
// loads its rows of translations.Map and its shared translation file.
void SwitchLanguageWhenChanged();
// The first row whose dialog key and control name match (case rule).
std::optional<std::string> FindLocalizedText(std::string_view dialogKey, std::string_view controlName);
// The names heading the language blocks of a translation text, in file order.
std::vector<std::string> TranslationBlockNames(std::string_view text);
// Loads the translation data appended to S:\zub.lib, when there are any, through "lang.loc"
// in the support folder; answers them (empty when there are none).
std::string LoadAppendedTranslations(const std::string& supportFolder);
