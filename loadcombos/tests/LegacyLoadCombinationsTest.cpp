/*
 * Checks that records of two older formats convert into the current combinations and sets, and
 * that bad records are refused with the right archive exception. Byte records are built by the
 * helpers of LegacyRecords.h, run through a loading archive by Read, and the target object is then
 * compared with the expected factors, form and name. Targets are filled with other values
 * beforehand, so a test can tell replaced contents from leftovers after a success, and untouched
 * contents from partial ones after a failure. The last test goes through the registered legacy
 * classes themselves instead of the converting readers.
 */
#include "loadcombos/legacy/LegacyLoadCombinations.h"

#include "loadcombos/AppliedLoadCombinationCollection.h"
#include "loadcombos/PersistedLoadCombinationSet.h"
#include "loadcombos/tests/LegacyRecords.h"
#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "platform/mfc/File.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// The persisted factors in field order: D F L W E S R Lr T Lpa Sns Fl Oth H Hv Hh Hs.
using Factors = std::array<double, 17>;

// Factor ids run from 1 to 17 while the array starts at 0, hence the shift by one. Comparing the
// whole array also catches a value that landed in the wrong field.
Factors StoredFactors(const CPersistedLoadCombination& combination)
{
    Factors factors{};
    for (int id = 1; id <= 17; ++id)
        factors[static_cast<std::size_t>(id - 1)] = combination.GetValue(id);
    return factors;
}

// Runs a reader over the bytes; the cause of the archive exception it raised, none if none.
CArchiveException::Cause Read(const Bytes& bytes, const std::function<void(CArchive&)>& reader)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        reader(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

void ReadCombination(ELegacyFamily family, CArchive& ar, CPersistedLoadCombination& combination)
{
    if (family == ELegacyFamily::Oldest)
        combination.LoadFromOldArchive(ar);
    else
        combination.LoadFromAashtoEnabledArchive(ar);
}

void ReadSet(ELegacyFamily family, CArchive& ar, CPersistedLoadCombinationSet& set)
{
    if (family == ELegacyFamily::Oldest)
        set.LoadFromOldArchive(ar);
    else
        set.LoadFromAashtoEnabledArchive(ar);
}

} // namespace

TEST(LegacyLoadCombinations, CombinationsConvertByFamilyAndVersion)
{
    // Each stored value is its position divided by 10, so an expected value tells which record
    // position it came from. In the oldest family F is fourth, giving .4, and H is third, giving
    // .3 for H and its three components. In the AASHTO-enabled family F is sixth, giving .6, and
    // Hv, Hh, Hs are .3, .4, .5; H itself takes the Hv value. Sources that a version does not
    // store are expected as 0.
    struct Case {
        ELegacyFamily family;
        DWORD version;
        int storedFactors;
        Factors expected;
        int form;
    };
    // Oldest family: D L H F W E S R Lr | T Lpa Sns | Fl Oth; its Earth stands for all four.
    // AASHTO-enabled family: D L Hv Hh Hs F W E S R Lr | T Lpa Sns; no Flood, no Other.
    const Case cases[] = {
        {ELegacyFamily::Oldest, 1, 9, {.1, .4, .2, .5, .6, .7, .8, .9, 0, 0, 0, 0, 0, .3, .3, .3, .3}, LCF_NORMAL},
        {ELegacyFamily::Oldest, 2, 12, {.1, .4, .2, .5, .6, .7, .8, .9, 1.0, 1.1, 1.2, 0, 0, .3, .3, .3, .3}, LCF_NORMAL},
        {ELegacyFamily::Oldest, 3, 14, {.1, .4, .2, .5, .6, .7, .8, .9, 1.0, 1.1, 1.2, 1.3, 1.4, .3, .3, .3, .3}, LCF_NORMAL},
        {ELegacyFamily::AashtoEnabled, 1, 11, {.1, .6, .2, .7, .8, .9, 1.0, 1.1, 0, 0, 0, 0, 0, .3, .3, .4, .5}, LCF_AASHTO},
        {ELegacyFamily::AashtoEnabled, 2, 14,
         {.1, .6, .2, .7, .8, .9, 1.0, 1.1, 1.2, 1.3, 1.4, 0, 0, .3, .3, .4, .5}, LCF_AASHTO},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        AppendLegacyCombination(bytes, c.version, "Old", c.storedFactors);
        // The target starts with an Other factor of 9.0 and the AASHTO form, so a reader that
        // merely skipped absent fields would leave 9.0 behind, and one that did not set the form
        // would fail the LCF_NORMAL cases.
        auto combination = NewCombination({{LS_OTHER, 9.0}}, "Before", LCF_AASHTO);
        EXPECT_EQ(Read(bytes, [&](CArchive& ar) { ReadCombination(c.family, ar, *combination); }),
                  CArchiveException::none);
        EXPECT_EQ(StoredFactors(*combination), c.expected) << int(c.family) << " version " << c.version;
        EXPECT_EQ(combination->GetForm(), c.form);
        EXPECT_EQ(combination->GetName(), "Old");
    }
}

// Unequal earth components are what make a record of this family AASHTO; with Hv, Hh and Hs all
// 0.6 it collapses to a single H factor in the normal form.
TEST(LegacyLoadCombinations, EqualEarthFactorsOfTheAashtoFamilyStayNormal)
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    AppendShortString(bytes, "Service");
    // Record order is D L Hv Hh Hs F W E S R Lr, so the sixth value is F. The automatic name
    // follows field order instead, putting F before L, and drops the zero factors.
    for (double factor : {1.0, 1.0, 0.6, 0.6, 0.6, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        AppendBytes(bytes, factor);
    CPersistedLoadCombination combination;
    ASSERT_EQ(Read(bytes, [&](CArchive& ar) { combination.LoadFromAashtoEnabledArchive(ar); }),
              CArchiveException::none);
    EXPECT_EQ(combination.GetForm(), LCF_NORMAL);
    EXPECT_EQ(combination.GetFactor(LS_EARTH), 0.6);
    EXPECT_EQ(combination.GetAutoName(), "1.0D + 1.0F + 1.0L + 0.6H");
}

TEST(LegacyLoadCombinations, VersionsOutsideTheirRangeAndShortRecordsAreRefused)
{
    struct Case {
        ELegacyFamily family;
        DWORD version;
        int storedFactors;
        CArchiveException::Cause cause;
    };
    // The version alone decides how many factors are read. Twelve factors would be a complete
    // version 2 record of the oldest family, but marked as version 3 it needs 14 and runs out of
    // data.
    const Case cases[] = {
        {ELegacyFamily::Oldest, 4, 14, CArchiveException::badSchema},
        {ELegacyFamily::Oldest, 0, 9, CArchiveException::badSchema},
        {ELegacyFamily::AashtoEnabled, 3, 14, CArchiveException::badSchema},
        {ELegacyFamily::Oldest, 3, 12, CArchiveException::endOfFile},
        {ELegacyFamily::AashtoEnabled, 2, 11, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        AppendLegacyCombination(bytes, c.version, "Old", c.storedFactors);
        auto combination = NewCombination({{LS_DEAD, 1.4}}, "Kept");
        EXPECT_EQ(Read(bytes, [&](CArchive& ar) { ReadCombination(c.family, ar, *combination); }), c.cause)
            << int(c.family) << " version " << c.version;
        // In the short records the name and many factors are readable before the data ends, so
        // this holds only if nothing reaches the target until the whole record has been read.
        EXPECT_EQ(combination->GetName(), "Kept");
        EXPECT_EQ(combination->GetFactor(LS_DEAD), 1.4);
    }
}

TEST(LegacyLoadCombinations, SetsConvertWhole)
{
    CPersistedLoadCombinationSet set;
    // The set takes over the released pointer. This earlier combination must be gone after
    // loading, otherwise the count below would be 3.
    set.GetCombinations().Add(NewCombination({{LS_LIVE, 1.0}}).release());
    ASSERT_EQ(Read(LegacySetRecord(ELegacyFamily::Oldest, "Old Set", {{3, 14}, {1, 9}}),
                   [&](CArchive& ar) { set.LoadFromOldArchive(ar); }),
              CArchiveException::none);
    EXPECT_EQ(set.GetName(), "Old Set");
    ASSERT_EQ(set.GetCombinationCount(), 2);
    // Each combination carries its own version inside one set: version 3 stores Other as its 14th
    // factor, 1.4, while version 1 has no such field and yields 0.
    EXPECT_EQ(set.GetCombination(0)->GetFactor(LS_OTHER), 1.4);
    EXPECT_EQ(set.GetCombination(1)->GetFactor(LS_OTHER), 0.0);
    EXPECT_EQ(set.GetForm(), LCF_NORMAL);

    CPersistedLoadCombinationSet empty;
    empty.GetCombinations().Add(NewCombination({{LS_LIVE, 1.0}}).release());
    ASSERT_EQ(Read(LegacySetRecord(ELegacyFamily::AashtoEnabled, "Nothing", {}),
                   [&](CArchive& ar) { empty.LoadFromAashtoEnabledArchive(ar); }),
              CArchiveException::none);
    EXPECT_EQ(empty.GetName(), "Nothing");
    EXPECT_EQ(empty.GetCombinationCount(), 0);
}

TEST(LegacyLoadCombinations, ASetWithEarthFactorsApartTakesTheAashtoFormWithTheirEffect)
{
    CPersistedLoadCombinationSet set;
    ASSERT_EQ(Read(LegacySetRecord(ELegacyFamily::AashtoEnabled, "AASHTO", {{1, 11}, {2, 14}}),
                   [&](CArchive& ar) { set.LoadFromAashtoEnabledArchive(ar); }),
              CArchiveException::none);
    EXPECT_EQ(set.GetForm(), LCF_AASHTO);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(set.GetCombination(i)->IsAashto()) << i;

    // Hv 0.3, Hh 0.4 and Hs 0.5 as the old program applied them.
    CAppliedLoadCombinationCollection applied;
    set.GetCombination(1)->ExpandToAppliedCombinations(applied, false, 0.0);
    // The records also hold wind and seismic factors, so the expansion gives several results; the
    // first is the one without either, and the earth factors apply to it as well.
    const CAppliedLoadCombination& first = *applied.GetAt(0);
    EXPECT_EQ(first.GetEffectiveFactor(LS_EARTH_VERTICAL), 0.3);
    EXPECT_EQ(first.GetEffectiveFactor(LS_EARTH_HORIZONTAL), 0.4);
    EXPECT_EQ(first.GetEffectiveFactor(LS_EARTH_SURCHARGE), 0.5);
}

TEST(LegacyLoadCombinations, AFailedSetReadLeavesTheTargetAsItWas)
{
    // A set record starts with a four-byte version and a two-byte count, followed by the
    // combinations and then the set name. The edits below rely on those offsets.
    const Bytes whole = LegacySetRecord(ELegacyFamily::Oldest, "Old Set", {{3, 14}, {3, 14}});
    Bytes unregistered = LegacySetRecord(ELegacyFamily::Oldest, "Old Set", {});
    unregistered[4] = 1; // one element, of a class no one registered
    // Keeps the version and count and drops the set name, so that the unknown class comes where
    // the first element is expected.
    unregistered.resize(6);
    AppendNewClass(unregistered, "CNoSuchCombination");
    struct Case {
        const char* what;
        Bytes bytes;
        ELegacyFamily family;
        CArchiveException::Cause cause;
    };
    // Cutting 20 bytes removes the trailing set name and reaches into the last factors of the
    // second combination. Both families share the same set layout, so a mismatch shows up only at
    // the class name of the first combination. The bytes 0xFE 0xFF, low byte first, claim 65534
    // elements where two are present.
    const Case cases[] = {
        {"cut in the second combination", Bytes(whole.begin(), whole.end() - 20), ELegacyFamily::Oldest,
         CArchiveException::endOfFile},
        {"set version 2", [&] { Bytes b = whole; b[0] = 2; return b; }(), ELegacyFamily::Oldest, CArchiveException::badSchema},
        {"combinations of the other family", whole, ELegacyFamily::AashtoEnabled, CArchiveException::badClass},
        {"unregistered class", unregistered, ELegacyFamily::Oldest, CArchiveException::badClass},
        {"count beyond the stream", [&] { Bytes b = whole; b[4] = 0xFE; b[5] = 0xFF; return b; }(), ELegacyFamily::Oldest,
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        auto set = NewSet("Mine", {{{LS_DEAD, 1.2}}});
        EXPECT_EQ(Read(c.bytes, [&](CArchive& ar) { ReadSet(c.family, ar, *set); }), c.cause) << c.what;
        EXPECT_EQ(set->GetName(), "Mine") << c.what;
        EXPECT_EQ(CombinationNames(*set), std::vector<std::string>{"1.2D"}) << c.what;
    }
}

TEST(LegacyLoadCombinations, TheSixClassesAreRegisteredUnderTheirOldNames)
{
    // An archive finds the class of a stored object by its name, so renaming one of these would
    // make old files unreadable.
    for (const char* name : {"CLoadCombination", "CLoadCombinationSet", "CLoadCombinationSetMgr",
                             "CAashtoEnabledLoadCombination", "CAashtoEnabledLoadCombinationSet",
                             "CAashtoEnabledLoadCombinationSetMgr"}) {
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        EXPECT_EQ(runtimeClass->m_wSchema, 0u) << name;
    }

    // A set manager: its version, then its sets as objects.
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, WORD(1));
    AppendNewClass(bytes, "CAashtoEnabledLoadCombinationSet");
    const Bytes set = LegacySetRecord(ELegacyFamily::AashtoEnabled, "S", {{2, 14}});
    bytes.insert(bytes.end(), set.begin(), set.end());
    CAashtoEnabledLoadCombinationSetMgr manager;
    ASSERT_EQ(LoadCause(manager, bytes), CArchiveException::none);
    ASSERT_EQ(manager.m_Sets.Elements().size(), 1u);
    EXPECT_EQ(manager.m_Sets.Elements()[0]->m_Name, "S");
    // The legacy object keeps its factors in record order, so index 13 is the 14th stored value,
    // 1.4; in the current field order that index would be H.
    EXPECT_EQ(manager.m_Sets.Elements()[0]->m_Combinations.Elements()[0]->m_Factors[13], 1.4);
}
