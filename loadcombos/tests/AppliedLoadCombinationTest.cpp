#include "loadcombos/AppliedLoadCombination.h"

#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

CAppliedLoadCombination Applied(std::initializer_list<std::pair<ETLoadSource, double>> factors)
{
    CAppliedLoadCombination combination;
    for (const auto& [source, factor] : factors)
        combination.SetFactor(source, factor);
    return combination;
}

void SetVerticalSeismic(CAppliedLoadCombination& combination, bool positive, double sds)
{
    combination.SetVerticalSeismicOn(true);
    combination.SetVerticalSeismicPositive(positive);
    combination.SetSds(sds);
}

class AppliedLoadCombinationRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(AppliedLoadCombination, DeadFactorWithTheVerticalSeismicTerm)
{
    // 1.2 +/- 0.2 x 1.0 x 0.5
    CAppliedLoadCombination combination = Applied({{LS_DEAD, 1.2}, {LS_SEISMIC_POS_X, 1.0}});
    EXPECT_DOUBLE_EQ(combination.GetEffectiveFactor(LS_DEAD), 1.2) << "vertical seismic off";
    SetVerticalSeismic(combination, true, 0.5);
    EXPECT_DOUBLE_EQ(combination.GetEffectiveFactor(LS_DEAD), 1.3);
    EXPECT_EQ(combination.GetText(), "(1.2 + 0.2Sds)D + 1.0Epx");
    combination.SetVerticalSeismicPositive(false);
    EXPECT_DOUBLE_EQ(combination.GetEffectiveFactor(LS_DEAD), 1.1);
    EXPECT_EQ(combination.GetText(), "(1.2 - 0.2Sds)D + 1.0Epx");
    EXPECT_EQ(combination.GetFactor(LS_DEAD), 1.2) << "the stored factor stays";

    CAppliedLoadCombination withoutSeismic = Applied({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}});
    SetVerticalSeismic(withoutSeismic, true, 0.5);
    EXPECT_EQ(withoutSeismic.GetEffectiveFactor(LS_DEAD), 1.2);
    EXPECT_EQ(withoutSeismic.GetText(), "1.2D + 1.6L");
}

TEST(AppliedLoadCombination, SeismicFactorIsTheFirstPositiveInSourceOrder)
{
    CAppliedLoadCombination combination = Applied({{LS_SEISMIC_POS_Z, 1.0}, {LS_SEISMIC_NEG_X, 0.7}});
    EXPECT_EQ(combination.GetSeismicFactor(), 0.7);
    EXPECT_DOUBLE_EQ(combination.GetVerticalSeismicCoefficient(), 0.14);
    combination.SetFactor(LS_SEISMIC, -1.0);
    EXPECT_EQ(combination.GetSeismicFactor(), 0.7) << "a negative factor is passed over";
    EXPECT_EQ(Applied({{LS_DEAD, 1.0}}).GetSeismicFactor(), 0.0);
}

TEST(AppliedLoadCombination, EarthComponentsTakeTheEarthFactorUnlessAashto)
{
    CAppliedLoadCombination combination = Applied({{LS_EARTH, 1.6}, {LS_EARTH_HORIZONTAL, 0.9}});
    EXPECT_EQ(combination.GetEffectiveFactor(LS_EARTH_HORIZONTAL), 1.6);
    EXPECT_EQ(combination.GetEffectiveFactor(LS_EARTH_SURCHARGE), 1.6);
    EXPECT_EQ(combination.GetEffectiveFactor(LS_EARTH), 1.6);
    combination.SetForm(LCF_AASHTO);
    EXPECT_EQ(combination.GetEffectiveFactor(LS_EARTH_HORIZONTAL), 0.9);
    EXPECT_EQ(combination.GetEffectiveFactor(LS_EARTH_SURCHARGE), 0.0);
}

TEST(AppliedLoadCombination, Equivalence)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CAppliedLoadCombination a = Applied({{LS_DEAD, 1.2}, {LS_SEISMIC, 1.0}});
    CAppliedLoadCombination b = a;
    a.SetSds(0.5);
    b.SetSds(0.8);
    EXPECT_TRUE(a.IsEquivalent(b)) << "neither has vertical seismic in effect";
    SetVerticalSeismic(a, true, 0.5);
    EXPECT_FALSE(a.IsEquivalent(b)) << "only one has it in effect";
    SetVerticalSeismic(b, true, 0.8);
    EXPECT_FALSE(a.IsEquivalent(b)) << "both in effect with other Sds";
    b.SetSds(0.5);
    EXPECT_TRUE(a.IsEquivalent(b));
    b.SetVerticalSeismicPositive(false);
    EXPECT_FALSE(a.IsEquivalent(b));

    CAppliedLoadCombination noSeismic = Applied({{LS_DEAD, 1.2}});
    CAppliedLoadCombination noSeismicOn = noSeismic;
    SetVerticalSeismic(noSeismicOn, false, 0.3);
    EXPECT_TRUE(noSeismic.IsEquivalent(noSeismicOn)) << "without a seismic source the term is not in effect";

    const CAppliedLoadCombination withNan = Applied({{LS_DEAD, nan}});
    EXPECT_FALSE(withNan.IsEquivalent(withNan));
    EXPECT_FALSE(Applied({{LS_DEAD, 1.2}}).IsEquivalent(Applied({{LS_DEAD, 1.2000001}})));
}

TEST(AppliedLoadCombination, ComparisonHelpers)
{
    CAppliedLoadCombination a = Applied({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_WIND_POS_X, -0.5}});
    const CAppliedLoadCombination b = Applied({{LS_DEAD, 0.9}, {LS_WIND, 1.0}});
    EXPECT_EQ(a.CountSourceDifferences(b), 3) << "L, W and Wpx";
    EXPECT_DOUBLE_EQ(a.GetFactorDistance(b), 0.3 + 1.6 + 1.0 + 0.5);
    EXPECT_TRUE(a.HasSource(LS_WIND_POS_X));
    EXPECT_FALSE(a.HasSeismicSource());
    EXPECT_FALSE(a.HasNoPositiveFactor());
    a.RemoveSource(LS_DEAD);
    a.RemoveSource(LS_LIVE);
    EXPECT_TRUE(a.HasNoPositiveFactor());
    EXPECT_EQ(a.GetText(), "[]") << "negative factors never appear";
    a.m_Name = "Uplift";
    EXPECT_EQ(a.GetText(), "[Uplift]");
    a.SetFactor(29, 2.0);
    EXPECT_EQ(a.GetFactor(29), 0.0);
    EXPECT_EQ(a.GetFactor(-1), 0.0);
}

TEST(AppliedLoadCombination, RecordPutsTheVerticalSeismicFieldsFirst)
{
    CAppliedLoadCombination combination = Applied({{LS_DEAD, 1.2}, {LS_SEISMIC_NEG_Z, 1.0}});
    SetVerticalSeismic(combination, false, 0.75);
    combination.m_Name = "E";
    combination.m_Form = LCF_AASHTO;

    Bytes expected;
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, WORD(1));
    AppendBytes(expected, 0.75);
    AppendBytes(expected, WORD(0));
    AppendShortString(expected, "E");
    AppendBytes(expected, WORD(1));
    for (int source = 0; source < LS_COUNT; ++source)
        AppendBytes(expected, source == LS_DEAD ? 1.2 : source == LS_SEISMIC_NEG_Z ? 1.0 : 0.0);
    const Bytes bytes = StoreBytes(combination);
    EXPECT_EQ(bytes, expected);

    Bytes variant = expected;
    variant[4] = 7;     // any non-zero WORD is on
    variant[18] = 0xFF; // form 0xFFFF
    variant[19] = 0xFF;
    CAppliedLoadCombination read;
    LoadBytes(read, variant);
    EXPECT_TRUE(read.IsVerticalSeismicOn());
    EXPECT_FALSE(read.IsVerticalSeismicPositive());
    EXPECT_EQ(read.GetSds(), 0.75);
    EXPECT_EQ(read.GetForm(), -1);
    EXPECT_EQ(read.GetFactor(LS_SEISMIC_NEG_Z), 1.0);

    variant[0] = 2;
    EXPECT_EQ(LoadCause(read, variant), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(read, Bytes(expected.begin(), expected.end() - 4)), CArchiveException::endOfFile);
}

TEST_F(AppliedLoadCombinationRegistryTest, HoldsNameFormAndFactorsOnly)
{
    CRegistryKey parent;
    ASSERT_EQ(parent.Create(kParent, HKEY_CURRENT_USER), ERROR_SUCCESS);
    CAppliedLoadCombination saved = Applied({{LS_DEAD, 0.9}, {LS_WIND_NEG_Y, 1.6}});
    saved.m_Name = "0.9D + 1.6Wny";
    saved.m_Form = LCF_AASHTO;
    SetVerticalSeismic(saved, false, 0.4);
    saved.SaveDefaultsTo(parent.GetHandle(), "C");

    CRegistryKey key;
    ASSERT_EQ(key.Open(CString(kParent) + "\\C", HKEY_CURRENT_USER), ERROR_SUCCESS);
    double wind = 0.0;
    EXPECT_EQ(key.QueryDouble("Wind (-Y)", wind), ERROR_SUCCESS);
    EXPECT_EQ(wind, 1.6);
    double sds = 0.0;
    EXPECT_NE(key.QueryDouble("Sds", sds), ERROR_SUCCESS);

    CAppliedLoadCombination loaded;
    loaded.LoadDefaultsFrom(parent.GetHandle(), "C");
    EXPECT_EQ(loaded.GetName(), "0.9D + 1.6Wny");
    EXPECT_EQ(loaded.GetForm(), LCF_AASHTO);
    EXPECT_EQ(loaded.GetFactor(LS_WIND_NEG_Y), 1.6);
    EXPECT_FALSE(loaded.IsVerticalSeismicOn());
    EXPECT_EQ(loaded.GetSds(), -1.0);
}

TEST(AppliedLoadCombination, PageAndValues)
{
    CAppliedLoadCombination combination = Applied({{LS_WIND_POS_Y, 0.6}});
    combination.m_Form = LCF_AASHTO;
    CModelPropertyPage& page = *combination.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 31);
    EXPECT_EQ(page.GetFieldItem(1)->GetLabel(), "Form");
    EXPECT_EQ(page.GetFieldItem(2)->GetLabel(), "Dead");
    EXPECT_EQ(page.GetFieldItem(30)->GetLabel(), "Seismic (-Z)");
    EXPECT_EQ(page.GetFieldItem(18 + 2)->GetHelpText(),
              "The factor applied to wind loads in the positive Y direction.");
    EXPECT_EQ(combination.GetValue(1), 1.0);
    EXPECT_EQ(combination.GetValue(2 + LS_WIND_POS_Y), 0.6);
    EXPECT_EQ(combination.GetValue(31), 0.0);
    EXPECT_EQ(combination.GetValue(0), 0.0);
}

TEST(AppliedLoadCombination, AssignmentCopiesEveryField)
{
    CAppliedLoadCombination source = Applied({{LS_FLOOD, 1.3}});
    source.m_Name = "F";
    source.m_Form = LCF_AASHTO;
    SetVerticalSeismic(source, false, 0.6);
    CAppliedLoadCombination target;
    target = source;
    EXPECT_EQ(StoreBytes(target), StoreBytes(source));
    const CAppliedLoadCombination& itself = target;
    target = itself;
    EXPECT_EQ(StoreBytes(target), StoreBytes(source));
}
