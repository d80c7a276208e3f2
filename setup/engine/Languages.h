#pragma once
// Language names, locale identifiers (LCIDs) and the choice of the interface language.

#include <string>
#include <string_view>

// The LCID of a language name of the table (by its upper case) as decimal text; "1033"
// for any other name.
std::string LanguageNameToLcid(std::string_view name);
// The display name of the table; another LCID goes by the English name of its language,
// "English" when that is unknown too.
std::string LcidToLanguageName(int lcid);
// "INSTALL", "SYSTEM" or "USER" (case rule) from the machine's profile; any other word the
// LCID of the setup's own language name.
int GetUiLanguageId(std::string_view precedence);
