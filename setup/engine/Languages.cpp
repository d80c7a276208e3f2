/*
 * Translates between language names and LCIDs through one fixed table and picks the LCID for the
 * interface language. Names are matched in upper case, while results use the display spelling. An
 * LCID outside the table is first reduced to its language name through ICU and then looked up by
 * that name, with English as the last fallback in both directions.
 */
#include "setup/engine/Languages.h"

#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"

#include <array>
#include <unicode/uloc.h>

namespace {

struct Language {
    std::string_view name; // upper case, as matched
    int lcid;
    std::string_view displayName;
};

// Two LCIDs, 1046 and 2070, appear twice so that either spelling of the name is accepted. Searches
// by LCID take the first row, and both rows of a pair share one display name, so the order within
// a pair does not show.
constexpr std::array<Language, 37> Languages = {{
    {"ARABIC", 1025, "Arabic"},
    {"CATALAN", 1027, "Catalan"},
    {"CHINESE (TAIWAN)", 1028, "Chinese (Taiwan)"},
    {"CHINESE (PRC)", 2052, "Chinese (PRC)"},
    {"CZECH", 1029, "Czech"},
    {"DANISH", 1030, "Danish"},
    {"GERMAN", 1031, "German"},
    {"GREEK", 1032, "Greek"},
    {"ENGLISH", 1033, "English"},
    {"SPANISH", 3082, "Spanish"},
    {"ESTONIAN", 1061, "Estonian"},
    {"FINNISH", 1035, "Finnish"},
    {"FRENCH", 1036, "French"},
    {"HEBREW", 1037, "Hebrew"},
    {"HUNGARIAN", 1038, "Hungarian"},
    {"ITALIAN", 1040, "Italian"},
    {"JAPANESE", 1041, "Japanese"},
    {"KOREAN", 1042, "Korean"},
    {"LITHUANIAN", 1063, "Lithuanian"},
    {"LATVIAN", 1062, "Latvian"},
    {"DUTCH", 1043, "Dutch"},
    {"NORWEGIAN", 1044, "Norwegian"},
    {"POLISH", 1045, "Polish"},
    {"PORTUGUESE (BRAZIL)", 1046, "Portuguese (Brazil)"},
    {"PORTUGESE (BRAZIL)", 1046, "Portuguese (Brazil)"},
    {"PORTUGUESE (PORTUGAL)", 2070, "Portuguese (Portugal)"},
    {"PORTUGESE (PORTUGAL)", 2070, "Portuguese (Portugal)"},
    {"ROMANIAN", 1048, "Romanian"},
    {"RUSSIAN", 1049, "Russian"},
    {"CROATIAN", 1050, "Croatian"},
    {"SLOVAK", 1051, "Slovak"},
    {"SWEDISH", 1053, "Swedish"},
    {"THAI", 1054, "Thai"},
    {"TURKISH", 1055, "Turkish"},
    {"SLOVENIAN", 1060, "Slovenian"},
    {"VIETNAMESE", 1066, "Vietnamese"},
    {"BASQUE", 1069, "Basque"},
}};

// Must stay an LCID of the table: LcidToLanguageName() dereferences the row found for it without a
// null check.
constexpr int English = 1033;

const Language* byLcid(int lcid)
{
    for (const Language& language : Languages) {
        if (language.lcid == lcid)
            return &language;
    }
    return nullptr;
}

// The English name of an LCID's language as ICU knows it; "" when it does not.
std::string englishLanguageName(int lcid)
{
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), locale, sizeof locale, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    UChar name[128] = {};
    status = U_ZERO_ERROR;
    const int32_t nameLength = uloc_getDisplayLanguage(locale, "en", name, 128, &status);
    if (U_FAILURE(status) || nameLength <= 0)
        return {};
    // The view is built from the returned length, so it does not depend on a terminator in the
    // buffer.
    return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(name), static_cast<std::size_t>(nameLength)));
}

}

std::string LanguageNameToLcid(std::string_view name)
{
    const std::string upper = UpperCase(name);
    for (const Language& language : Languages) {
        if (upper == language.name)
            return std::to_string(language.lcid);
    }
    return std::to_string(English);
}

std::string LcidToLanguageName(int lcid)
{
    if (const Language* language = byLcid(lcid))
        return std::string(language->displayName);
    // For example, 2055 has no row; ICU names its language "German", which leads to 1031 and back
    // to "German". 4100 gives "Chinese", which matches no row because the table's Chinese names
    // carry a region, so the result is "English". An empty name from ICU ends the same way.
    const int found = static_cast<int>(ReadDecimalInt64(LanguageNameToLcid(englishLanguageName(lcid))));
    return std::string(byLcid(found)->displayName);
}

int GetUiLanguageId(std::string_view precedence)
{
    const SystemProfile& profile = TheMachine().profile();
    if (SameText(precedence, "INSTALL"))
        return profile.languageSystemUI;
    if (SameText(precedence, "SYSTEM")) {
        // The preferred list is consulted from NT version 6 on, and just its first entry counts;
        // an empty list falls through to the system language.
        if (profile.isNt() && profile.major >= 6 && !profile.languagePreferredUI.empty())
            return profile.languagePreferredUI.front();
        return profile.languageSystemUI;
    }
    if (SameText(precedence, "USER"))
        return profile.languageUserUI;
    // A setup language name that is not in the table yields 1033 here.
    return static_cast<int>(ReadDecimalInt64(LanguageNameToLcid(TheEngineState().languageName)));
}
