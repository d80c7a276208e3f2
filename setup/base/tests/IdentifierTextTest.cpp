/*
 * Checks GUID texts, statement origins, compiler variables and code page conversion with fixed
 * inputs and expected results. The variable tests use flat lists in which a name is followed by
 * its value, and hold the index to the same answers as the plain search.
 */
#include "setup/base/CodePage.h"
#include "setup/base/CompilerVariables.h"
#include "setup/base/Guid.h"
#include "setup/base/StatementOrigin.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Guid, NewGuidsAreRandomVersionFourInRegistryForm)
{
    // The fixed 4 is the version digit; 8, 9, A or B opening the fourth group marks the variant.
    const std::regex form(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})");
    const std::string first = NewGuidString();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(NewGuidText(), form));
    EXPECT_NE(first, NewGuidString());
}

TEST(Guid, CompressedFormReversesTheGroupsAndSwapsTheByteDigits)
{
    // The first three groups are reversed whole, 12345678 to 87654321; the last sixteen digits
    // swap within each pair, 23 45 to 32 54.
    EXPECT_EQ(CompressGuid("{12345678-ABCD-EF01-2345-6789ABCDEF01}"), "87654321DCBA10FE32547698BADCFE10");
    // One fault each: empty, no braces, a G as digit, a digit too few, and a hyphen in the wrong
    // place at the right length.
    for (const char* bad : {"", "12345678-ABCD-EF01-2345-6789ABCDEF01", "{12345678-ABCD-EF01-2345-6789ABCDEF0G}",
             "{12345678-ABCD-EF01-2345-6789ABCDEF0}", "{12345678ABCD-EF01-2345-6789ABCDEF01-}"})
        EXPECT_EQ(CompressGuid(bad), "") << bad;
}

TEST(StatementOrigin, NameAndLine)
{
    EXPECT_EQ(StatementSourceName("C:\\proj\\setup.vsc*12", true), "C:\\proj\\setup.vsc");
    EXPECT_EQ(StatementSourceName("C:\\proj\\setup.vsc*12", false), "setup");
    EXPECT_EQ(StatementSourceName("no star", true), "");
    EXPECT_EQ(StatementSourceLine("demo.txt*7"), 7);
    EXPECT_EQ(StatementSourceLine("demo.txt"), 0);
    EXPECT_EQ(StatementSourceLine("demo.txt*seven"), 0);
    EXPECT_EQ(StatementSourceLine("a*b*3"), 0);
}

TEST(CompilerVariables, FirstOfARepeatedNameByTheCaseRule)
{
    // "odd" is a name at the end with no value after it; GetCompilerVariable reads it as "".
    const CompilerVariableList list = {"FLAG", "true", "name", "one", "NAME", "two", "odd"};
    EXPECT_EQ(GetCompilerVariable(list, "Name"), "one");
    EXPECT_EQ(GetCompilerVariable(list, "odd"), "");
    EXPECT_TRUE(CompilerVariableIsTrue(list, "flag"));
    EXPECT_FALSE(CompilerVariableIsTrue(list, "missing"));
}

TEST(CompilerVariables, TheIndexAnswersAsTheListDoes)
{
    const CompilerVariableList list = {"name", "one", "NAME", "two", "\xC3\xA9t\xC3\xA9", "summer", "", "empty", "odd"};
    const CompilerVariableIndex index(list);
    // Covers another case, non-ASCII letters, the empty name, a name without a value, an unknown
    // name and a mere beginning of a name.
    for (const char* name : {"Name", "\xC3\x89T\xC3\x89", "", "odd", "missing", "nam"})
        EXPECT_EQ(index.find(name), FindCompilerVariable(list, name)) << name;
    EXPECT_EQ(index.find("NAME"), "one");
    EXPECT_EQ(index.find("\xC3\x89t\xC3\xA9"), "summer"); // é and É
    EXPECT_EQ(index.find("odd"), std::nullopt);
}

TEST(CodePage, ConvertsWithTheGivenCodePageAndMarksWhatItLacks)
{
    EXPECT_EQ(TextToCodePage("\xC3\xA9\xE2\x82\xAC", 1252), "\xE9\x80");    // é €
    // The literal is split before "b" because "b" is a hexadecimal digit and would join the
    // escape.
    EXPECT_EQ(TextToCodePage("a\xE4\xB8\xAD" "b", 1252), "a?b");             // a CJK character
    EXPECT_EQ(WideToOemText("\xC3\xA9", 437), "\x82");
    EXPECT_EQ(CodePageToText("\xE9\x80", 1252), "\xC3\xA9\xE2\x82\xAC");
    // Two bytes of code page 932 form one character.
    EXPECT_EQ(CodePageToText("\x82\xA0", 932), "\xE3\x81\x82");              // hiragana a
}
