#pragma once
// The script's truth texts. Three tests, each where its callers need it; never mix them.

#include <string>
#include <string_view>

// "TRUE" in any case, or exactly "-1".
bool TextIsTrue(std::string_view text);
// Exactly "TRUE".
bool TextIsExactlyTrue(std::string_view text);
// "TRUE" in any case; "-1" is not true here.
bool TextIsTrueWord(std::string_view text);
// The text equals `word` by the case rule.
bool TextIsWord(std::string_view text, std::string_view word);

std::string BoolToText(bool value);
