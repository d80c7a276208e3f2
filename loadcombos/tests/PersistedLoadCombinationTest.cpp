/*
 * Covers a single load combination: its 17 factors and their setters, the two forms, automatic
 * names, equality, the archive record, registry values, the property page and the collection. The
 * value identifier ties these together: 0 is the name, 1 to 17 are the factors, stored at
 * m_Factors[identifier - 1], and 18 is the form. Hints and page fields use the same numbers, while
 * load sources have a numbering of their own. Much depends on the form, since Normal lets Earth
 * stand for its three components and AASHTO keeps them apart. CHintLog records what a combination
 * reports.
 */
#include "loadcombos/PersistedLoadCombination.h"
#include "loadcombos/PersistedLoadCombinationCollection.h"

#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using C = CPersistedLoadCombination;

// Lists the present sources by number, in the order GetPresentSources gives them.
std::vector<int> Present(const CPersistedLoadCombination& combination)
{
    CLoadSourceArray sources;
    combination.GetPresentSources(sources);
    std::vector<int> values;
    for (INT_PTR i = 0; i < sources.GetSize(); ++i)
        values.push_back(sources[i]);
    return values;
}

CPersistedLoadCombination Combination(std::initializer_list<std::pair<ETLoadSource, double>> factors,
                                      int form = LCF_NORMAL, const char* name = "")
{
    CPersistedLoadCombination combination;
    // The form has to be set before the factors, because SetFactor copies Earth into its
    // components only in the Normal form. For the same reason the order of the factors in the list
    // matters there.
    combination.m_Form = form;
    combination.m_Name = name;
    for (const auto& [source, factor] : factors)
        combination.SetFactor(source, factor);
    return combination;
}

class PersistedLoadCombinationRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(PersistedLoadCombination, NormalFormEarthStandsForItsComponents)
{
    CPersistedLoadCombination combination = Combination({{LS_EARTH, 1.6}});
    for (ETLoadSource component : {LS_EARTH_VERTICAL, LS_EARTH_HORIZONTAL, LS_EARTH_SURCHARGE})
        EXPECT_EQ(combination.GetFactor(component), 1.6);
    // 11 is Earth and 12 to 14 are its components, which count as present through Earth alone.
    EXPECT_EQ(Present(combination), (std::vector<int>{11, 12, 13, 14}));

    // Written directly to give the components values that the Normal form hides. Changing the form
    // then brings them to light without altering a stored factor.
    combination.m_Factors[C::FIELD_EARTH_VERTICAL - 1] = 1.35;
    combination.m_Factors[C::FIELD_EARTH_HORIZONTAL - 1] = 0.9;
    combination.m_Factors[C::FIELD_EARTH_SURCHARGE - 1] = 0.0;
    EXPECT_EQ(combination.GetFactor(LS_EARTH_VERTICAL), 1.6) << "the Earth factor answers in the Normal form";
    combination.SetForm(LCF_AASHTO);
    EXPECT_EQ(combination.GetFactor(LS_EARTH_VERTICAL), 1.35);
    EXPECT_EQ(combination.GetFactor(LS_EARTH_HORIZONTAL), 0.9);
    // The zero surcharge, source 14, is no longer present once the components answer for
    // themselves.
    EXPECT_EQ(Present(combination), (std::vector<int>{11, 12, 13}));
}

TEST(PersistedLoadCombination, SettingEarthSetsTheComponentsOnlyInTheNormalForm)
{
    CPersistedLoadCombination aashto = Combination({{LS_EARTH_VERTICAL, 1.35}}, LCF_AASHTO);
    CHintLog log;
    aashto.Attach(&log);
    aashto.SetFactor(LS_EARTH, 0.9);
    EXPECT_EQ(aashto.GetFactor(LS_EARTH), 0.9);
    EXPECT_EQ(aashto.GetFactor(LS_EARTH_VERTICAL), 1.35);
    EXPECT_EQ(aashto.GetFactor(LS_EARTH_HORIZONTAL), 0.0);
    EXPECT_TRUE(log.m_heard.empty()) << "SetFactor itself reports nothing";

    CPersistedLoadCombination normal;
    normal.Attach(&log);
    normal.SetFactor(LS_EARTH, 0.9);
    // Earth sits at index 13 and its components at 14 to 16.
    EXPECT_EQ(normal.m_Factors, (std::array<double, 17>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.9, 0.9, 0.9, 0.9}));
    // The components are set through their reporting setters, so three hints arrive although
    // SetFactor reports nothing for Earth itself.
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, C::FIELD_EARTH_VERTICAL},
                                                             {HINT_INPUT_MODIFIED, C::FIELD_EARTH_HORIZONTAL},
                                                             {HINT_INPUT_MODIFIED, C::FIELD_EARTH_SURCHARGE}}));
}

TEST(PersistedLoadCombination, DirectionalAndUnknownSourcesHaveNoFactor)
{
    CPersistedLoadCombination combination;
    // With every stored factor at 1.0, a result of 0.0 below can only mean that the source has no
    // factor, and a stray write of 5.0 would be seen.
    combination.SetAllFactorsToOne();
    for (int source : {16, 21, 23, 28, 29, -1}) {
        combination.SetFactor(source, 5.0);
        EXPECT_EQ(combination.GetFactor(source), 0.0) << source;
        EXPECT_FALSE(combination.HasSource(source)) << source;
    }
    for (double factor : combination.m_Factors)
        EXPECT_EQ(factor, 1.0);
    // The 17 sources with a factor are 0 to 15 and 22. This is the order of source numbers, not of
    // value identifiers.
    EXPECT_EQ(Present(combination), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22}));
}

TEST(PersistedLoadCombination, EachSetterStoresAndReportsItsOwnField)
{
    using Setter = void (C::*)(double);
    // Listed in the order of value identifiers, as is the array of sources below: entry i has
    // identifier i + 1. A new factor must go into the same place in both.
    const Setter setters[] = {
        &C::SetDead,          &C::SetFluid,        &C::SetLive,         &C::SetWind,
        &C::SetSeismic,       &C::SetSnow,         &C::SetRain,         &C::SetRoofLive,
        &C::SetSelfStrain,    &C::SetLivePublicAssembly, &C::SetSnowNonShedding, &C::SetFlood,
        &C::SetOther,         &C::SetEarth,        &C::SetEarthVertical, &C::SetEarthHorizontal,
        &C::SetEarthSurcharge,
    };
    const ETLoadSource sources[] = {LS_DEAD, LS_FLUID, LS_LIVE, LS_WIND, LS_SEISMIC, LS_SNOW, LS_RAIN, LS_ROOF_LIVE,
                                    LS_SELF_STRAIN, LS_LIVE_PUBLIC_ASSEMBLY, LS_SNOW_NON_SHEDDING, LS_FLOOD, LS_OTHER,
                                    LS_EARTH, LS_EARTH_VERTICAL, LS_EARTH_HORIZONTAL, LS_EARTH_SURCHARGE};
    CPersistedLoadCombination combination;
    // The AASHTO form is needed here. In the Normal form SetEarth would also report its
    // components, so the last hint would be 17 instead of 14, and each component would read back
    // as the Earth factor.
    combination.SetForm(LCF_AASHTO);
    CHintLog log;
    combination.Attach(&log);
    // Each field gets a value of its own, 1.5 to 17.5, so a setter that wrote to the wrong field
    // would show.
    for (int i = 0; i < 17; ++i) {
        (combination.*setters[i])(i + 1.5);
        EXPECT_EQ(combination.GetFactor(sources[i]), i + 1.5) << i;
        EXPECT_EQ(combination.GetValue(i + 1), i + 1.5) << "value identifier " << i + 1;
        EXPECT_EQ(log.m_heard.back(), std::make_pair(int(HINT_INPUT_MODIFIED), i + 1));
    }
    combination.SetName("A");
    EXPECT_EQ(log.m_heard.back(), std::make_pair(int(HINT_INPUT_MODIFIED), 0));
    EXPECT_EQ(combination.GetValue(18), 1.0) << "the form";
    // The name has no numeric value and 19 is past the form; both give 0.0.
    EXPECT_EQ(combination.GetValue(0), 0.0);
    EXPECT_EQ(combination.GetValue(19), 0.0);
}

TEST(PersistedLoadCombination, AutomaticNames)
{
    struct Case {
        CPersistedLoadCombination combination;
        const char* name;
    };
    // Only positive factors enter the name, in source order. When there are none, the present name
    // is put in brackets, so "Uplift" with L at -1.0 gives "[Uplift]". The Normal form shows H
    // alone; AASHTO adds the components that are not zero.
    const Case cases[] = {
        {Combination({{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_ROOF_LIVE, 0.5}}), "1.2D + 1.6L + 0.5Lr"},
        {Combination({{LS_DEAD, 1.0}}), "1.0D"},
        {Combination({}, LCF_NORMAL, "X"), "[X]"},
        {Combination({}), "[]"},
        {Combination({{LS_DEAD, 0.9}, {LS_LIVE, -1.0}, {LS_EARTH, 1.6}, {LS_SEISMIC, 1.0}}), "0.9D + 1.6H + 1.0E"},
        {Combination({{LS_EARTH, 1.5}, {LS_EARTH_VERTICAL, 1.35}, {LS_EARTH_SURCHARGE, 0.75}, {LS_WIND, 0.45}},
                     LCF_AASHTO),
         "1.5H + 1.35Hv + 0.75Hs + 0.45W"},
        {Combination({{LS_LIVE, -1.0}}, LCF_NORMAL, "Uplift"), "[Uplift]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.combination.GetAutoName(), c.name);
}

TEST(PersistedLoadCombination, EqualityAllowsSmallDifferencesAndIgnoresCaseAndBlanksOfNames)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        CPersistedLoadCombination other;
        bool equal;
    };
    const CPersistedLoadCombination base = Combination({{LS_DEAD, 1.0}}, LCF_NORMAL, "Service");
    // A difference of 0.00001 still counts as equal, 0.0001 does not. The form has to match
    // exactly, and one additional factor is enough to make two combinations differ.
    const Case cases[] = {
        {Combination({{LS_DEAD, 1.00001}}, LCF_NORMAL, "Service"), true},
        {Combination({{LS_DEAD, 0.99999}}, LCF_NORMAL, "Service"), true},
        {Combination({{LS_DEAD, 1.0001}}, LCF_NORMAL, "Service"), false},
        {Combination({{LS_DEAD, 1.0}}, LCF_NORMAL, "  sERVICE "), true},
        {Combination({{LS_DEAD, 1.0}}, LCF_NORMAL, "Service 2"), false},
        {Combination({{LS_DEAD, 1.0}}, LCF_AASHTO, "Service"), false},
        {Combination({{LS_DEAD, 1.0}, {LS_OTHER, 0.1}}, LCF_NORMAL, "Service"), false},
        {Combination({{LS_DEAD, nan}}, LCF_NORMAL, "Service"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base.IsEqual(c.other), c.equal) << c.other.m_Name << " " << c.other.m_Factors[0];
        // Equality has to hold in both directions, also when one side is NaN.
        EXPECT_EQ(c.other.IsEqual(base), c.equal);
    }
    const CPersistedLoadCombination withNan = Combination({{LS_DEAD, nan}});
    EXPECT_TRUE(withNan.HasSource(LS_DEAD)) << "a NaN factor counts as present";
}

TEST(PersistedLoadCombination, RecordIsVersionNameFactorsInValueOrderAndForm)
{
    CPersistedLoadCombination combination;
    combination.m_Name = "1.2D";
    // Value k is 0.25 * k, so any two fields stored in the wrong order change the bytes: Wind, the
    // fourth, is 1.0 and Seismic, the fifth, is 1.25.
    for (int i = 0; i < 17; ++i)
        combination.m_Factors[static_cast<std::size_t>(i)] = 0.25 * (i + 1);
    combination.m_Form = LCF_AASHTO;

    Bytes expected;
    AppendBytes(expected, DWORD(1));
    AppendShortString(expected, "1.2D");
    for (int id = 1; id <= 17; ++id)
        AppendBytes(expected, combination.GetValue(id));
    AppendBytes(expected, WORD(1));
    const Bytes bytes = StoreBytes(combination);
    // Four bytes of version, a length byte with four characters, 17 doubles and a word for the
    // form make 147 bytes.
    EXPECT_EQ(bytes.size(), 4u + 5u + 17u * 8u + 2u);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(combination.GetValue(C::FIELD_DEAD), 0.25);
    EXPECT_EQ(combination.GetValue(C::FIELD_WIND), 1.0) << "Wind is the fourth value";

    CPersistedLoadCombination read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(read.IsEqual(combination));
    EXPECT_EQ(read.GetFactor(LS_SEISMIC), 1.25);

    Bytes negativeForm = bytes;
    // The form is the last word of the record. 0xFFFF comes back as -1, so it is read as a signed
    // 16-bit number and kept even though it is neither known form.
    negativeForm[negativeForm.size() - 2] = 0xFF;
    negativeForm[negativeForm.size() - 1] = 0xFF;
    LoadBytes(read, negativeForm);
    EXPECT_EQ(read.GetForm(), -1);
}

TEST(PersistedLoadCombination, OtherVersionsAndShortRecordsFail)
{
    CPersistedLoadCombination combination;
    const Bytes bytes = StoreBytes(combination);
    // Version 1 is the one that loads, so the numbers on either side of it are tried.
    for (BYTE version : {0, 2}) {
        Bytes other = bytes;
        other[0] = version;
        EXPECT_EQ(LoadCause(combination, other), CArchiveException::badSchema) << int(version);
    }
    // Without its last byte the record breaks off inside the form.
    const Bytes shortRecord(bytes.begin(), bytes.end() - 1);
    EXPECT_EQ(LoadCause(combination, shortRecord), CArchiveException::endOfFile);
}

TEST_F(PersistedLoadCombinationRegistryTest, ValuesUnderTheLabels)
{
    CRegistryKey parent;
    ASSERT_EQ(parent.Create(kParent, HKEY_CURRENT_USER), ERROR_SUCCESS);
    CPersistedLoadCombination saved = Combination({{LS_DEAD, 1.2}, {LS_SNOW, 0.5}, {LS_EARTH, 1.6}}, LCF_AASHTO, "S1");
    saved.SaveDefaultsTo(parent.GetHandle(), "S1");

    CRegistryKey key;
    ASSERT_EQ(key.Open(CString(kParent) + "\\S1", HKEY_CURRENT_USER), ERROR_SUCCESS);
    CString name;
    double snow = 0.0;
    // Starts at -1.0 so that the 0.0 expected below must come from the registry. It also shows
    // that zero factors are written.
    double surcharge = -1.0;
    int form = 0;
    EXPECT_EQ(key.QueryString("Name", name), ERROR_SUCCESS);
    EXPECT_EQ(key.QueryDouble("Snow", snow), ERROR_SUCCESS);
    EXPECT_EQ(key.QueryDouble("Earth (Surcharge)", surcharge), ERROR_SUCCESS);
    EXPECT_EQ(key.QueryInt("Form", form), ERROR_SUCCESS);
    EXPECT_EQ(name, "S1");
    EXPECT_EQ(snow, 0.5);
    EXPECT_EQ(surcharge, 0.0) << "set in the AASHTO form, Earth leaves its components alone";
    EXPECT_EQ(form, LCF_AASHTO);

    key.SetString("Dead", "1.4"); // of the wrong type: Dead keeps its value
    // Begins with a Dead factor other than the saved one, which shows that a value of the wrong
    // type is passed over without stopping the rest.
    CPersistedLoadCombination loaded = Combination({{LS_DEAD, 0.7}});
    loaded.LoadDefaultsFrom(parent.GetHandle(), "S1");
    EXPECT_EQ(loaded.GetFactor(LS_DEAD), 0.7);
    // With Dead brought into line, the comparison covers all that was loaded: name, form and the
    // remaining factors.
    loaded.SetDead(1.2);
    EXPECT_TRUE(loaded.IsEqual(saved));

    // A missing key leaves the combination as it was.
    CPersistedLoadCombination untouched = Combination({{LS_DEAD, 0.7}});
    untouched.LoadDefaultsFrom(parent.GetHandle(), "Missing");
    EXPECT_EQ(untouched.GetFactor(LS_DEAD), 0.7);
}

TEST(PersistedLoadCombination, PageHasTheNameTheFactorsAndTheForm)
{
    CPersistedLoadCombination combination;
    CModelPropertyPage& page = *combination.GetPropertyPage();
    // The name, 17 factors and the form make 19 fields, so the index of a field equals its value
    // identifier.
    ASSERT_EQ(page.GetFieldItemCount(), 19);
    EXPECT_EQ(page.GetFieldItem(0)->GetLabel(), "Name");
    EXPECT_EQ(page.GetFieldItem(0)->GetHelpText(), "The name of the load combination");
    EXPECT_EQ(page.GetFieldItem(4)->GetLabel(), "Wind");
    EXPECT_EQ(page.GetFieldItem(9)->GetHelpText(),
              "The factor applied to self-strain loads (e.g. due to temperature).");
    EXPECT_EQ(page.GetFieldItem(17)->GetLabel(), "Earth (Surcharge)");
    EXPECT_EQ(page.GetFieldItem(18)->GetLabel(), "Form");
    // Written directly and without a hint after the page was fetched; the field still shows the
    // new form because it reads the member when asked.
    combination.m_Form = LCF_AASHTO;
    EXPECT_EQ(page.GetFieldItem(18)->GetValueText(), "AASHTO");

    CHintLog log;
    combination.Attach(&log);
    // An edit on the page takes two steps: the field stores the value, then the notification makes
    // the combination report it under the same number, 5 for Seismic.
    page.GetFieldItem(5)->SetValueString("1.0");
    page.Notify(HINT_PROPERTY_CHANGED, 5, 0);
    EXPECT_EQ(log.m_heard, (std::vector<std::pair<int, int>>{{HINT_INPUT_MODIFIED, 5}}));
}

TEST(PersistedLoadCombination, CollectionListsNamesAndCopies)
{
    CPersistedLoadCombinationCollection collection;
    CHintLog log;
    collection.Attach(&log);
    collection.AddNew();
    collection.AddNew();
    // Neither this direct write nor SetFactor for Wind reports a hint, which the count at the end
    // relies on.
    collection.GetAt(0)->m_Name = "1.4D";
    collection.GetAt(1)->SetFactor(LS_WIND, 1.6);
    CString text;
    EXPECT_EQ(collection.GetString(text, 0), "1.4D");
    // An unnamed combination lists as empty text; its automatic name is not put in.
    EXPECT_EQ(collection.GetString(text, 1), "");
    EXPECT_EQ(collection.GetItemData(1), 1);
    // GetString and GetItemData throw on a bad index, while GetStringAt returns a placeholder text
    // and GetProvider a null pointer.
    EXPECT_THROW(collection.GetString(text, 2), CInvalidArgException);
    EXPECT_THROW(collection.GetItemData(-1), CInvalidArgException);
    EXPECT_EQ(collection.GetStringAt(text, -1), "<Invalid Index>");
    EXPECT_EQ(collection.GetProvider(2), nullptr);

    CPersistedLoadCombinationCollection copy;
    // The element already in the target must go, so the count is 2 and not 3.
    copy.AddNew();
    copy.CopyFrom(collection);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.GetAt(1), collection.GetAt(1));
    EXPECT_TRUE(copy.GetAt(1)->IsEqual(*collection.GetAt(1)));

    EXPECT_TRUE(collection.Remove(collection.GetProvider(0)));
    EXPECT_EQ(collection.GetCount(), 1);
    // Two additions and one removal. The hints at positions 0 and 2 are the first addition and the
    // removal.
    ASSERT_EQ(log.m_heard.size(), 3u);
    EXPECT_EQ(log.m_heard[0].first, HINT_ELEMENT_ADDED);
    EXPECT_EQ(log.m_heard[2].first, HINT_ELEMENT_REMOVED);
}
