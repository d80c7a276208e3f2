/*
 * Pins the text format of load combinations in both directions: single lines through GetTextLine
 * and FromTextLine, whole managers through GetText and ImportText. The expected texts are spelled
 * out in full, so a change of spacing, line ending or number format fails here. Imports start from
 * ManagerWithCodeSet, where the code-defined set has to survive while the user sets give way to
 * those of the text. ImportText changes the manager in place, so the round trip compares with a
 * copy taken beforehand.
 */
#include "loadcombos/PersistedLoadCombinationManager.h"

#include "loadcombos/tests/LoadCombinationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::unique_ptr<CPersistedLoadCombination> FromLine(const char* line)
{
    return CPersistedLoadCombination::FromTextLine(line);
}

// A manager with the code-defined "Code" set (1.4D; 0.9D + 1.6H) and a user set "Mine".
std::unique_ptr<CPersistedLoadCombinationManager> ManagerWithCodeSet()
{
    auto manager = std::make_unique<CPersistedLoadCombinationManager>();
    manager->SetName("Concrete");
    // "Code" goes in first because the tests reach it as GetSet(0). The array takes a raw pointer,
    // so release() ends the unique_ptr's ownership.
    manager->m_Sets.Add(NewSet("Code", {{{LS_DEAD, 1.4}}, {{LS_DEAD, 0.9}, {LS_EARTH, 1.6}}}, true).release());
    manager->m_Sets.Add(NewSet("Mine", {{{LS_DEAD, 1.0}}}).release());
    return manager;
}

} // namespace

TEST(LoadCombinationText, ManagerTextIsTheHeaderAndTheBlocks)
{
    CPersistedLoadCombinationManager manager;
    manager.SetName("Concrete");
    manager.m_Sets.Add(NewSet("IBC", {{{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}}).release());
    // The source list names generic sources only, with no directional wind or seismic ones. The
    // set line ends with a blank after the name, and lines end with CR LF.
    const std::string expected =
        "# Concrete Load Combinations\r\n"
        "# \r\n"
        "# Load sources must come from the following:  D, F, L, S, R, Lr, T, Lpa, Sns, Fl, Oth, H, Hv, Hh, Hs, W, E\r\n"
        "# Unrecognized load sources will be ignored.  Zero-factor sources may be omitted.\r\n"
        "# Each new combination set must begin with a line that starts with '*' then the name.\r\n"
        "# The name of individual combinations may be omitted; if so it will be auto-named from the factors.\r\n"
        "# Any line beginning with \"#\" is an optional comment and will be ignored.\r\n"
        "\r\n"
        "#--------------------------------------------------\r\n"
        "* IBC \r\n"
        "\r\n"
        "D=1.2, L=1.6,      Name=\"1.2D + 1.6L\"\r\n"
        "\r\n";
    EXPECT_EQ(manager.GetText().str(), expected);
}

TEST(LoadCombinationText, LinesWriteEveryNonZeroFiniteFactor)
{
    struct Case {
        std::unique_ptr<CPersistedLoadCombination> combination;
        const char* line;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Factors come out in source order, not in the order they were set: W is given before H but
    // written after it. In the Normal form H stands alone, while the AASHTO form also writes the
    // components, here without Hh because it is zero. Infinity and NaN are skipped, which leaves
    // just the five blanks and the name.
    const Case cases[] = {
        {NewCombination({{LS_DEAD, 0.9}, {LS_WIND, -1.0}, {LS_EARTH, 1.6}}, "Uplift"),
         "D=0.9, H=1.6, W=-1.0,      Name=\"Uplift\"\r\n"},
        {NewCombination({{LS_EARTH, 1.5}, {LS_EARTH_VERTICAL, 1.35}, {LS_EARTH_SURCHARGE, 0.75}}, "A", LCF_AASHTO),
         "H=1.5, Hv=1.35, Hs=0.75,      Name=\"A\"\r\n"},
        {NewCombination({{LS_DEAD, infinity}, {LS_LIVE, std::numeric_limits<double>::quiet_NaN()}}, "Odd"),
         "     Name=\"Odd\"\r\n"},
        {NewCombination({}, "a, b"), "     Name=\"a, b\"\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.combination->GetTextLine().str(), c.line);
}

TEST(LoadCombinationText, ReadingALine)
{
    struct Case {
        const char* line;
        const char* name;
        CFactorList factors;
    };
    // The "Name" key is read without regard to case, but abbreviations are not, so "d=1.0" is
    // dropped. A number ends at the first character that does not fit: "1.6e0x" gives 1.6. The
    // last name wins, and an unclosed quote takes the rest of the line, commas included. Without a
    // name the automatic one is used, which leaves out the negative D of "D=-0.9, E=1".
    const Case cases[] = {
        {"D=1.2, L=1.6", "1.2D + 1.6L", {{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}},
        {"", "[]", {}},
        {"D=1.2,      Name=\"a, b\"", "a, b", {{LS_DEAD, 1.2}}},
        {"name=\"Lower\", d=1.0, D=abc, L=1.6e0x, Wpx=1.0, X=2, junk", "Lower", {{LS_LIVE, 1.6}}},
        {"Name=First, Name=Second", "Second", {}},
        {"Name=\"open, and, never closed", "open, and, never closed", {}},
        {"Hv=0.5, H=1.6", "1.6H", {{LS_EARTH, 1.6}}},
        {"D=-0.9, E=1", "1.0E", {{LS_DEAD, -0.9}, {LS_SEISMIC, 1.0}}},
        {" D = 1.25 ,L=", "1.25D", {{LS_DEAD, 1.25}}},
    };
    for (const Case& c : cases) {
        const auto combination = FromLine(c.line);
        EXPECT_EQ(combination->GetName(), c.name) << c.line;
        EXPECT_EQ(combination->GetForm(), LCF_NORMAL);
        const auto expected = NewCombination(c.factors, c.name);
        EXPECT_TRUE(combination->IsEqual(*expected)) << c.line;
    }
    // Entries apply from left to right. Setting H in the Normal form overwrites Hv, so only an Hv
    // that follows H survives.
    const auto later = FromLine("H=1.6, Hv=0.5");
    EXPECT_TRUE(later->EarthComponentsDiffer()) << "Hv set after H keeps its own factor";
    // Read straight from the array, because GetFactor answers with the Earth factor in the Normal
    // form.
    EXPECT_EQ(later->m_Factors[CPersistedLoadCombination::FIELD_EARTH_VERTICAL - 1], 0.5);
}

TEST(LoadCombinationText, ExportAndImportKeepEverySet)
{
    auto manager = ManagerWithCodeSet();
    auto negative = NewSet("Negative, with comma", {{{LS_DEAD, 0.9}, {LS_WIND, -1.6}}});
    // The comma inside the quoted name must not split the line when it is read back.
    negative->GetCombination(0)->SetName("0.9D - 1.6W, uplift");
    manager->m_Sets.Add(negative.release());
    // No text line states the form, and FromTextLine alone yields LCF_NORMAL, so the import has to
    // restore AASHTO itself. That includes the second combination, which has no earth factor.
    auto aashto = NewSet("AASHTO");
    aashto->GetCombinations().Add(NewCombination({{LS_DEAD, 1.25}, {LS_EARTH, 1.5}, {LS_EARTH_VERTICAL, 1.35},
                                                  {LS_EARTH_HORIZONTAL, 1.5}, {LS_EARTH_SURCHARGE, 1.75}},
                                                 "Strength I", LCF_AASHTO)
                                      .release());
    aashto->GetCombinations().Add(NewCombination({{LS_DEAD, 0.9}}, "0.9D", LCF_AASHTO).release());
    aashto->m_Form = LCF_AASHTO;
    manager->m_Sets.Add(aashto.release());

    const CPersistedLoadCombinationManager before(*manager);
    EXPECT_FALSE(manager->ImportText(manager->GetText()));
    ASSERT_EQ(SetNames(*manager), SetNames(before));
    for (int i = 0; i < manager->GetSetCount(); ++i) {
        EXPECT_TRUE(manager->GetSet(i)->IsEqual(*before.GetSet(i))) << before.GetSet(i)->GetName();
        EXPECT_EQ(manager->GetSet(i)->GetForm(), before.GetSet(i)->GetForm()) << before.GetSet(i)->GetName();
        EXPECT_EQ(manager->GetSet(i)->IsCodeDefined(), i == 0);
    }
    EXPECT_EQ(manager->GetSet(0), manager->FindSetByName("Code")) << "the code-defined set itself stays";
}

TEST(LoadCombinationText, ImportingReplacesTheUserSetsAndReportsChangesToCodeSets)
{
    struct Case {
        const char* text;
        bool report;
        std::vector<std::string> sets;
    };
    // A code-defined set stays whether or not the text names it; a difference, such as D=1.5
    // against 1.4, is only reported. User sets of one name are both kept. Lines before the first
    // header are ignored, extra stars and blanks around a name are stripped, and a text without a
    // header leaves no user set.
    const Case cases[] = {
        {"* Code\nD=1.4\nD=0.9, H=1.6\n* Yours\nL=1.0", false, {"Code", "Yours"}},
        {"* Code\nD=1.5\nD=0.9, H=1.6", true, {"Code"}},
        {"* Code 2\nD=1.5\n*Code 2\nD=1.0", false, {"Code", "Code 2", "Code 2"}},
        {"#* Commented\nD=1.0 stray line before any set\n**  Starred  \nD=1.0", false, {"Code", "Starred"}},
        {"no set header at all\nD=1.0", false, {"Code"}},
        {"* mine\nD=2.0", false, {"Code", "mine"}},
    };
    for (const Case& c : cases) {
        auto manager = ManagerWithCodeSet();
        EXPECT_EQ(manager->ImportText(c.text), c.report) << c.text;
        EXPECT_EQ(SetNames(*manager), c.sets) << c.text;
        EXPECT_EQ(CombinationNames(*manager->GetSet(0)), (std::vector<std::string>{"1.4D", "0.9D + 1.6H"}));
        EXPECT_TRUE(manager->GetSet(0)->IsCodeDefined());
    }
}

TEST(LoadCombinationText, AnyTextImportsWithoutHarm)
{
    // 100000 nines exceed the range of a double, so the Dead factor ends up non-finite.
    std::string text = "* Long\r\nD=";
    text.append(100000, '9');
    text += ", Name=\"";
    text.append(50000, ',');
    // The explicit length is needed because the literal begins with a NUL. It has 13 characters,
    // and the 14th byte is its terminating NUL. The lone "*" line yields the set with the empty
    // name.
    text += std::string("\0\xFF\x01=,\"*\r\r\n*\n\"", 14);
    auto manager = ManagerWithCodeSet();
    EXPECT_FALSE(manager->ImportText(CString(text)));
    EXPECT_EQ(SetNames(*manager), (std::vector<std::string>{"Code", "Long", ""}));
    EXPECT_FALSE(std::isfinite(manager->GetSet(1)->GetCombination(0)->GetFactor(LS_DEAD)));
}
