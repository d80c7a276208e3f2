/*
 * Turns truth texts into bools and back: the "TRUE" that BoolToText writes passes all three truth
 * tests, while "true" fails only TextIsExactlyTrue.
 */
#include "setup/base/BooleanText.h"

#include "setup/base/TextCase.h"

bool TextIsTrue(std::string_view text)
{
    return text == "-1" || TextIsTrueWord(text);
}

bool TextIsExactlyTrue(std::string_view text)
{
    return text == "TRUE";
}

bool TextIsTrueWord(std::string_view text)
{
    return SameText(text, "TRUE");
}

bool TextIsWord(std::string_view text, std::string_view word)
{
    return SameText(text, word);
}

std::string BoolToText(bool value)
{
    return value ? "TRUE" : "FALSE";
}
