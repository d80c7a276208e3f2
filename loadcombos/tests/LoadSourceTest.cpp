/*
 * Checks the free functions that name, parse, classify and expand load sources, the formatting of
 * factors, and the small ordered set of sources. Many expectations use plain numbers instead of
 * enumerators, which pins the numbering: wind is 15 and seismic 22, each followed by its six
 * directions.
 */
#include "loadcombos/LoadSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the sources as plain ints for comparison with literal lists, and passes the function's
// own result out through expanded.
std::vector<int> Expansion(ETLoadSource source, bool& expanded)
{
    CLoadSourceArray sources;
    expanded = ExpandLoadSource(source, sources);
    std::vector<int> values;
    for (INT_PTR i = 0; i < sources.GetSize(); ++i)
        values.push_back(sources[i]);
    return values;
}

} // namespace

TEST(LoadSource, AbbreviationsAndLabelsOfTheTable)
{
    struct Row {
        ETLoadSource source;
        const char* abbreviation;
        const char* label;
    };
    const Row rows[] = {
        {LS_DEAD, "D", "Dead"},
        {LS_ROOF_LIVE, "Lr", "Roof Live"},
        {LS_LIVE_PUBLIC_ASSEMBLY, "Lpa", "Live (Public Assembly)"},
        {LS_SNOW_NON_SHEDDING, "Sns", "Snow (Non-shedding)"},
        {LS_EARTH_SURCHARGE, "Hs", "Earth (Surcharge)"},
        {LS_WIND_NEG_Y, "Wny", "Wind (-Y)"},
        {LS_SEISMIC, "E", "Seismic"},
        {LS_SEISMIC_NEG_Z, "Enz", "Seismic (-Z)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetLoadSourceAbbreviation(row.source), row.abbreviation);
        EXPECT_EQ(GetLoadSourceLabel(row.source), row.label);
        // LS_COUNT is not in the table, so a parse that stored nothing would be noticed.
        ETLoadSource parsed = LS_COUNT;
        EXPECT_TRUE(ParseLoadSourceAbbreviation(row.abbreviation, parsed));
        EXPECT_EQ(parsed, row.source);
    }
    EXPECT_EQ(GetLoadSourceAbbreviation(static_cast<ETLoadSource>(29)), "");
    EXPECT_EQ(GetLoadSourceHelp(LS_WIND_POS_Z), "The factor applied to wind loads in the positive Z direction.");
}

TEST(LoadSource, ParsingIsExactAndCaseSensitive)
{
    // Starts as LS_WIND to show that a failed parse leaves the output untouched.
    ETLoadSource source = LS_WIND;
    EXPECT_FALSE(ParseLoadSourceAbbreviation("d", source));
    EXPECT_FALSE(ParseLoadSourceAbbreviation(" D", source));
    EXPECT_FALSE(ParseLoadSourceAbbreviation("", source));
    EXPECT_EQ(source, LS_WIND);
    EXPECT_TRUE(ParseLoadSourceAbbreviation("Hv", source));
    EXPECT_EQ(source, LS_EARTH_VERTICAL);
}

TEST(LoadSource, Classification)
{
    // The range goes past both ends on purpose. Generic means no more than "not directional", so
    // -1, 29 and 30 count as generic too.
    for (int source = -1; source <= 30; ++source) {
        const bool directional = (source >= 16 && source <= 21) || (source >= 23 && source <= 28);
        EXPECT_EQ(IsGenericLoadSource(source), !directional) << source;
        EXPECT_EQ(IsSeismicLoadSource(source), source >= 22 && source <= 28) << source;
        EXPECT_EQ(IsEarthComponentSource(source), source >= 12 && source <= 14) << source;
    }
}

TEST(LoadSource, WindAndSeismicExpandIntoTheirDirections)
{
    bool expanded = false;
    EXPECT_EQ(Expansion(LS_LIVE, expanded), std::vector<int>{2});
    EXPECT_TRUE(expanded);
    EXPECT_EQ(Expansion(LS_WIND, expanded), (std::vector<int>{15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(Expansion(LS_SEISMIC, expanded), (std::vector<int>{22, 23, 24, 25, 26, 27, 28}));
    // A directional source does not expand even into itself, unlike LS_LIVE above, and neither
    // does a number outside the table.
    for (ETLoadSource none : {LS_WIND_POS_X, LS_SEISMIC_NEG_Z, static_cast<ETLoadSource>(-1), LS_COUNT}) {
        EXPECT_TRUE(Expansion(none, expanded).empty());
        EXPECT_FALSE(expanded);
    }
}

TEST(LoadSource, AbbreviationLists)
{
    // With true the twelve directional sources are left out.
    EXPECT_EQ(GetLoadSourceAbbreviationList(true), "D, F, L, S, R, Lr, T, Lpa, Sns, Fl, Oth, H, Hv, Hh, Hs, W, E");
    EXPECT_EQ(GetLoadSourceAbbreviationList(false),
              "D, F, L, S, R, Lr, T, Lpa, Sns, Fl, Oth, H, Hv, Hh, Hs, W, Wpx, Wnx, Wpy, Wny, Wpz, Wnz, E, Epx, Enx, "
              "Epy, Eny, Epz, Enz");
}

TEST(LoadSource, FactorTexts)
{
    // Factors are rounded to three decimals and lose trailing zeros, but one decimal always stays:
    // 1.23456 gives "1.235", 0.0004 gives "0.0" and 10.0 keeps its zero.
    const std::pair<double, const char*> cases[] = {
        {1.2, "1.2"}, {1.0, "1.0"}, {0.525, "0.525"}, {0.0, "0.0"}, {0.15, "0.15"},
        {10.0, "10.0"}, {100.0, "100.0"}, {-0.9, "-0.9"}, {0.0004, "0.0"}, {1.23456, "1.235"},
    };
    for (const auto& [factor, text] : cases)
        EXPECT_EQ(FormatLoadFactor(factor), text) << factor;
}

TEST(LoadSource, SetKeepsFirstInsertionOrderWithoutDuplicates)
{
    CLoadSourceSet set;
    // The repeated Wind and Dead are dropped at their second appearance, so W, D, W, H, D becomes
    // W, D, H.
    for (ETLoadSource source : {LS_WIND, LS_DEAD, LS_WIND, LS_EARTH, LS_DEAD})
        set.Add(source);
    ASSERT_EQ(set.GetSize(), 3);
    EXPECT_EQ(set.GetAt(0), LS_WIND);
    EXPECT_EQ(set.GetAt(1), LS_DEAD);
    EXPECT_EQ(set.GetAt(2), LS_EARTH);
    EXPECT_TRUE(set.Contains(LS_EARTH));
    EXPECT_FALSE(set.Contains(LS_LIVE));
    set.RemoveAll();
    EXPECT_FALSE(set.Contains(LS_WIND));
}
