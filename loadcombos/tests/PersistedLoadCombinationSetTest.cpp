/*
 * Checks one combination set: its archive record byte by byte, copying and equality, passing the
 * form on to its combinations, and its registry subkeys. TwoCombinationSetRecord is the reference
 * record; one test compares stored bytes with it, and another damages copies of it to see what a
 * failed read leaves behind. Writing m_Form directly changes the set alone, while SetForm also
 * reaches the combinations, and the expected bytes depend on that difference.
 */
#include "loadcombos/PersistedLoadCombinationSet.h"

#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

namespace {

// The record of a Normal-form combination with a Dead factor only.
void AppendCombinationRecord(Bytes& bytes, const char* name, double dead)
{
    AppendBytes(bytes, DWORD(1));
    AppendShortString(bytes, name);
    AppendBytes(bytes, dead);
    // Dead is the first of 17 factors, so 16 zeros follow. The closing word is the form, 0 for
    // Normal.
    for (int i = 1; i < 17; ++i)
        AppendBytes(bytes, 0.0);
    AppendBytes(bytes, WORD(0));
}

// A set "S1" of form AASHTO with the combinations "1.4D" and "0.9D".
Bytes TwoCombinationSetRecord()
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    AppendShortString(bytes, "S1");
    // The form comes first as a word, then the number of combinations.
    AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, WORD(2));
    // Only the first element spells out its class. The second refers back to it as entry 1 of the
    // archive's table.
    AppendNewClass(bytes, "CPersistedLoadCombination");
    AppendCombinationRecord(bytes, "1.4D", 1.4);
    AppendClassReference(bytes, 1);
    AppendCombinationRecord(bytes, "0.9D", 0.9);
    // After the elements come a second count and one number for each combination, counted from 1.
    AppendBytes(bytes, WORD(2));
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, DWORD(2));
    return bytes;
}

class PersistedLoadCombinationSetRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(PersistedLoadCombinationSet, RecordHoldsNameFormAndTheCombinationArray)
{
    auto set = NewSet("S1", {{{LS_DEAD, 1.4}}, {{LS_DEAD, 0.9}}});
    // Set directly, so the combinations stay in the Normal form, as their records say. SetForm
    // would turn them to AASHTO and change the bytes.
    set->m_Form = LCF_AASHTO;
    set->SetCodeDefined(true);
    const Bytes expected = TwoCombinationSetRecord();
    EXPECT_EQ(StoreBytes(*set), expected);

    CPersistedLoadCombinationSet read;
    // The target starts marked and with a combination of its own; loading must clear both.
    read.SetCodeDefined(true);
    read.GetCombinations().Add(NewCombination({{LS_LIVE, 1.0}}).release());
    LoadBytes(read, expected);
    EXPECT_TRUE(read.IsEqual(*set));
    EXPECT_FALSE(read.IsCodeDefined()) << "a set read from a file is user-defined";
    EXPECT_EQ(read.GetForm(), LCF_AASHTO);
    EXPECT_EQ(CombinationNames(read), (std::vector<std::string>{"1.4D", "0.9D"}));
}

TEST(PersistedLoadCombinationSet, AFailedReadKeepsNoCombination)
{
    const Bytes record = TwoCombinationSetRecord();
    struct Case {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    Bytes otherVersion = record;
    otherVersion[0] = 2;
    Bytes hugeCount = record;
    // The count follows 4 bytes of version, 3 of name (length and "S1") and 2 of form. It becomes
    // 0xFFFE, 65534 elements, so reading runs off the end of the stream.
    hugeCount[4 + 3 + 2] = 0xFE;
    hugeCount[4 + 3 + 3] = 0xFF;
    // The array names a set where a combination belongs.
    Bytes foreignClass(record.begin(), record.begin() + 4 + 3 + 2);
    AppendBytes(foreignClass, WORD(1));
    AppendNewClass(foreignClass, "CPersistedLoadCombinationSet");
    AppendBytes(foreignClass, DWORD(1));
    // The last 10 bytes are the number list. Cutting 30 therefore takes 20 from the second
    // combination: its form, two factors and part of a third.
    const Case cases[] = {
        {"version 2", otherVersion, CArchiveException::badSchema},
        {"cut in the second combination", Bytes(record.begin(), record.end() - 30), CArchiveException::endOfFile},
        {"count beyond the stream", hugeCount, CArchiveException::endOfFile},
        {"element of another class", foreignClass, CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        CPersistedLoadCombinationSet set;
        set.GetCombinations().Add(NewCombination({{LS_LIVE, 1.0}}).release());
        EXPECT_EQ(LoadCause(set, c.bytes), c.cause) << c.what;
        // A wrong version leaves the set's earlier combination in place. Every other case fails
        // within the array and leaves neither the old combination nor a partly read list.
        const int kept = c.cause == CArchiveException::badSchema ? 1 : 0; // refused before the array
        EXPECT_EQ(set.GetCombinationCount(), kept) << c.what;
    }
}

TEST(PersistedLoadCombinationSet, CopiesAreDeepAndEqualityIgnoresTheCodeDefinedMark)
{
    auto original = NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 1.4}, {LS_FLUID, 1.4}}, {{LS_DEAD, 0.9}}}, true);
    CPersistedLoadCombinationSet copy(*original);
    EXPECT_TRUE(copy.IsCodeDefined());
    EXPECT_TRUE(copy.IsEqual(*original));
    EXPECT_NE(copy.GetCombination(0), original->GetCombination(0));
    copy.SetCodeDefined(false);
    EXPECT_TRUE(copy.IsEqual(*original));

    copy.GetCombination(1)->SetDead(1.0);
    EXPECT_FALSE(copy.IsEqual(*original));
    EXPECT_EQ(original->GetCombination(1)->GetFactor(LS_DEAD), 0.9);

    copy = *original;
    EXPECT_TRUE(copy.IsEqual(*original));
    // Combination names, in contrast, compare without regard to case.
    copy.SetName("ibc 2012 (strength)");
    EXPECT_FALSE(copy.IsEqual(*original)) << "set names compare with case";
    const CPersistedLoadCombinationSet& itself = copy;
    // Self-assignment must not empty the list it is about to copy from.
    copy = itself;
    EXPECT_EQ(copy.GetCombinationCount(), 2);

    CPersistedLoadCombinationSet shorter(*original);
    shorter.RemoveCombination(shorter.GetCombination(1));
    EXPECT_FALSE(shorter.IsEqual(*original));
    // Removal goes by pointer: the set holds an equal combination, but not this one.
    EXPECT_FALSE(shorter.RemoveCombination(original->GetCombination(0)));
    EXPECT_EQ(shorter.GetCombination(1), nullptr);
    EXPECT_EQ(shorter.GetCombination(-1), nullptr);
}

TEST(PersistedLoadCombinationSet, FormReachesEveryCombination)
{
    auto set = NewSet("S", {{{LS_EARTH, 1.6}}, {{LS_DEAD, 1.0}}});
    set->SetForm(LCF_AASHTO);
    EXPECT_EQ(set->GetForm(), LCF_AASHTO);
    EXPECT_TRUE(set->GetCombination(0)->IsAashto());
    EXPECT_TRUE(set->GetCombination(1)->IsAashto());
    // Earth was set in the Normal form, which also wrote 1.6 into the components. AASHTO then
    // reads the component's own value.
    EXPECT_EQ(set->GetCombination(0)->GetFactor(LS_EARTH_VERTICAL), 1.6) << "the components were set with Earth";

    CModelPropertyPage& page = *set->GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 3);
    EXPECT_EQ(page.GetFieldItem(0)->GetHelpText(), "The name of this set of load combinations.");
    EXPECT_EQ(page.GetFieldItem(1)->GetValueText(), "AASHTO");
    EXPECT_EQ(page.GetFieldItem(2)->GetLabel(), "Code-defined");
}

TEST_F(PersistedLoadCombinationSetRegistryTest, KeepsCombinationsOfOneNameApart)
{
    CRegistryKey parent;
    ASSERT_EQ(parent.Create(kParent, HKEY_CURRENT_USER), ERROR_SUCCESS);
    auto set = NewSet("Set\\One");
    set->m_Form = LCF_AASHTO;
    // The names are chosen to collide or to be unusable as keys: two differ only in case, one has
    // a backslash and one is empty.
    set->GetCombinations().Add(NewCombination({{LS_DEAD, 1.4}}, "Same").release());
    set->GetCombinations().Add(NewCombination({{LS_DEAD, 0.9}}, "SAME").release());
    set->GetCombinations().Add(NewCombination({{LS_DEAD, 1.0}}, "a\\b").release());
    set->GetCombinations().Add(NewCombination({{LS_DEAD, 1.2}}, "").release());
    set->SaveToRegistry(parent.GetHandle(), "Set_One");

    CRegistryKey key;
    ASSERT_EQ(key.Open(CString(kParent) + "\\Set_One", HKEY_CURRENT_USER), ERROR_SUCCESS);
    CStringArray keys;
    key.EnumSubKeys(keys);
    std::vector<std::string> keyNames;
    for (const CString& name : keys)
        keyNames.push_back(name.str());
    // The second "SAME" gets the suffix " #2", the backslash becomes an underscore, and the empty
    // name is stored as "Unnamed". The true names are stored apart from the key names, so they
    // return unchanged below.
    EXPECT_EQ(keyNames, (std::vector<std::string>{"a_b", "Same", "SAME #2", "Unnamed"}));

    CPersistedLoadCombinationSet read;
    read.LoadFromRegistry(parent.GetHandle(), "Set_One");
    EXPECT_EQ(read.GetName(), "Set\\One");
    EXPECT_EQ(read.GetForm(), LCF_AASHTO);
    EXPECT_EQ(CombinationNames(read), (std::vector<std::string>{"a\\b", "Same", "SAME", ""}))
        << "in the order the registry lists the keys";
    EXPECT_EQ(read.GetCombination(2)->GetFactor(LS_DEAD), 0.9);

    CPersistedLoadCombinationSet missing;
    // A missing key is no error; the set stays empty.
    missing.LoadFromRegistry(parent.GetHandle(), "Nowhere");
    EXPECT_EQ(missing.GetCombinationCount(), 0);
}
