/*
 * Pins down how a stored combination expands into applied ones. Each test builds its source with
 * Stored, hands it to ExpandToAppliedCombinations together with a vertical-seismic switch and an
 * Sds value, and then looks at texts, counts or effective factors. Texts are compared as whole
 * lists, so the order of the wind and seismic variants is part of the expected result, not just
 * their number.
 */
#include "loadcombos/AppliedLoadCombinationCollection.h"
#include "loadcombos/PersistedLoadCombination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CPersistedLoadCombination Stored(std::initializer_list<std::pair<ETLoadSource, double>> factors,
                                 int form = LCF_NORMAL)
{
    CPersistedLoadCombination combination;
    combination.m_Form = form;
    for (const auto& [source, factor] : factors)
        combination.SetFactor(source, factor);
    return combination;
}

std::vector<std::string> Texts(const CAppliedLoadCombinationCollection& applied)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < applied.GetSize(); ++i)
        texts.push_back(applied.GetAt(i)->GetText().str());
    return texts;
}

} // namespace

TEST(Expansion, WindGivesOneCombinationPerDirectionAfterTheOneWithout)
{
    CAppliedLoadCombinationCollection applied;
    Stored({{LS_DEAD, 1.0}, {LS_WIND, 0.6}}).ExpandToAppliedCombinations(applied, false, 0.0);
    EXPECT_EQ(Texts(applied), (std::vector<std::string>{"1.0D", "1.0D + 0.6W", "1.0D + 0.6Wpx", "1.0D + 0.6Wnx",
                                                        "1.0D + 0.6Wpy", "1.0D + 0.6Wny", "1.0D + 0.6Wpz",
                                                        "1.0D + 0.6Wnz"}));
}

// Index 0 is the combination without seismic; a negative and a positive one follow for each of
// seven directions, so 1 + 2 x 7 = 15. Direction k, counted from 0, sits at 1 + 2k and 2 + 2k,
// which puts Enz (k = 6) at 13 and 14.
TEST(Expansion, VerticalSeismicSplitsEachSeismicCombinationNegativeFirst)
{
    CAppliedLoadCombinationCollection applied;
    Stored({{LS_DEAD, 1.2}, {LS_LIVE, 0.5}, {LS_SNOW, 0.2}, {LS_SEISMIC, 1.0}})
        .ExpandToAppliedCombinations(applied, true, 0.5);
    std::vector<std::string> expected{"1.2D + 0.5L + 0.2S"};
    for (const char* seismic : {"E", "Epx", "Enx", "Epy", "Eny", "Epz", "Enz"}) {
        for (const char* sign : {"-", "+"})
            expected.push_back(std::string("(1.2 ") + sign + " 0.2Sds)D + 0.5L + 0.2S + 1.0" + seismic);
    }
    EXPECT_EQ(Texts(applied), expected);
    ASSERT_EQ(applied.GetSize(), 15);
    EXPECT_FALSE(applied.GetAt(0)->IsVerticalSeismicOn());
    // The text keeps Sds as a symbol, but the effective factor uses the 0.5 passed in: 1.2 - 0.1 =
    // 1.1 here and 1.2 + 0.1 = 1.3 below.
    EXPECT_DOUBLE_EQ(applied.GetAt(13)->GetEffectiveFactor(LS_DEAD), 1.2 - 0.2 * 1.0 * 0.5);
    EXPECT_DOUBLE_EQ(applied.GetAt(14)->GetEffectiveFactor(LS_DEAD), 1.2 + 0.2 * 1.0 * 0.5);
}

TEST(Expansion, WindAndSeismicTogetherMultiply)
{
    CAppliedLoadCombinationCollection applied;
    Stored({{LS_DEAD, 1.0}, {LS_WIND, 1.0}, {LS_SEISMIC, 1.0}}).ExpandToAppliedCombinations(applied, true, 1.0);
    // 1 + 7 after the wind, 8 + 8 x 7 after the seismic step, of which 56 are split in two.
    EXPECT_EQ(applied.GetSize(), 8 + 2 * 56);
}

// In the normal form one earth factor also supplies Hv, Hh and Hs. In the AASHTO form the
// components stand alone, so Hv and Hs, never set, stay out of the text.
TEST(Expansion, NormalFormEarthSetsItsComponents)
{
    CAppliedLoadCombinationCollection applied;
    Stored({{LS_EARTH, 1.6}}).ExpandToAppliedCombinations(applied, false, 0.0);
    ASSERT_EQ(applied.GetSize(), 1);
    EXPECT_EQ(applied.GetAt(0)->GetText(), "1.6H + 1.6Hv + 1.6Hh + 1.6Hs");

    CAppliedLoadCombinationCollection aashto;
    Stored({{LS_EARTH, 1.6}, {LS_EARTH_HORIZONTAL, 0.9}}, LCF_AASHTO).ExpandToAppliedCombinations(aashto, false, 0.0);
    EXPECT_EQ(aashto.GetAt(0)->GetText(), "1.6H + 0.9Hh");
    EXPECT_EQ(aashto.GetAt(0)->GetEffectiveFactor(LS_EARTH_HORIZONTAL), 0.9);
}

// Vertical seismic is switched on, yet without a seismic factor there is nothing to split, so the
// count stays at one.
TEST(Expansion, NoFactorGivesOneEmptyCombinationOfTheStoredForm)
{
    CAppliedLoadCombinationCollection applied;
    Stored({}, LCF_AASHTO).ExpandToAppliedCombinations(applied, true, 0.5);
    ASSERT_EQ(applied.GetSize(), 1);
    EXPECT_TRUE(applied.GetAt(0)->IsAashto());
    EXPECT_TRUE(applied.GetAt(0)->HasNoPositiveFactor());
    EXPECT_EQ(applied.GetAt(0)->GetName(), "");
}
