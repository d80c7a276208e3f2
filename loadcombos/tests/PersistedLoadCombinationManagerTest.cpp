/*
 * Exercises the manager as an ordered list of combination sets: lookup by name, adding built-in
 * sets and newer code editions, taking over sets from elsewhere, removal, copying, and storage in
 * an archive and in the registry. Most tests build a manager with ManagerOf, run one operation and
 * compare the resulting names, because position and duplicates matter as much as content. The
 * code-defined mark decides which sets RemoveUserDefinedSets keeps, and neither the archive nor
 * the registry preserves it. Registry tests need SetRegistryKey before saving or loading.
 */
#include "loadcombos/PersistedLoadCombinationManager.h"
#include "loadcombos/PersistedLoadCombinationManagerCollection.h"

#include "loadcombos/tests/LoadCombinationTestSupport.h"
#include "framework/core/RegistryKey.h"
#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A manager holding empty user-defined sets of the names.
std::unique_ptr<CPersistedLoadCombinationManager> ManagerOf(std::initializer_list<const char*> setNames)
{
    // The order of the names becomes the index order that the tests rely on.
    auto manager = std::make_unique<CPersistedLoadCombinationManager>();
    for (const char* name : setNames)
        manager->m_Sets.Add(NewSet(name).release());
    return manager;
}

const char kPlace[] = "Software\\ZvTest\\Manager";

// GoogleTest does not allow TEST and TEST_F under one suite name, so the registry tests have a
// suite of their own.
class PersistedLoadCombinationManagerRegistryTest : public IsolatedRegistryTest {};

} // namespace

TEST(PersistedLoadCombinationManager, FindsSetsByTrimmedNameWithoutRegardToCase)
{
    // The second and third names differ only in case. FindSetByName ignores case and returns the
    // first match, but it needs the whole name. FindSetsContaining matches part of a name with its
    // case, so it passes over the third set.
    auto manager = ManagerOf({"IBC 2012 (ASD)", "IBC 2015 (ASD)", "ibc 2015 (asd)"});
    EXPECT_EQ(manager->FindSetByName(" ibc 2015 (asd) "), manager->GetSet(1));
    EXPECT_EQ(manager->FindSetByName("IBC 2015"), nullptr);
    const auto containing = manager->FindSetsContaining("IBC 20");
    EXPECT_EQ(containing, (std::vector<CPersistedLoadCombinationSet*>{manager->GetSet(0), manager->GetSet(1)}));
}

TEST(PersistedLoadCombinationManager, BuiltInSetReplacesTheFirstMatchingSet)
{
    struct Case {
        std::initializer_list<const char*> existing;
        const char* builtIn;
        std::vector<std::string> after;
    };
    // The matching set is removed and the built-in one is appended at the end. "7-02/05" matches
    // both "7-02" and "7-05", though these two do not match each other, and "(Str)" matches
    // "(Strength)". The match respects case, and only the first of several matching sets goes.
    const Case cases[] = {
        {{"ASCE 7-02/05 (ASD)", "Mine"}, "ASCE 7-05 (ASD)", {"Mine", "ASCE 7-05 (ASD)"}},
        {{"ASCE 7-02 (ASD)", "Mine"}, "ASCE 7-02/05 (ASD)", {"Mine", "ASCE 7-02/05 (ASD)"}},
        {{"Mine", "IBC 2012 (Str)"}, "IBC 2012 (Strength)", {"Mine", "IBC 2012 (Strength)"}},
        {{"ibc 2012 (strength)"}, "IBC 2012 (Strength)", {"ibc 2012 (strength)", "IBC 2012 (Strength)"}},
        {{"IBC 2012 (Strength)", "Mine", "IBC 2012 (Strength)"}, "IBC 2012 (Strength)",
         {"Mine", "IBC 2012 (Strength)", "IBC 2012 (Strength)"}},
        {{"ASCE 7-02 (ASD)"}, "ASCE 7-05 (ASD)", {"ASCE 7-02 (ASD)", "ASCE 7-05 (ASD)"}},
    };
    for (const Case& c : cases) {
        auto manager = ManagerOf(c.existing);
        manager->AddBuiltInSet(NewSet(c.builtIn, {}, true));
        EXPECT_EQ(SetNames(*manager), c.after) << c.builtIn;
        EXPECT_TRUE(manager->GetSet(manager->GetSetCount() - 1)->IsCodeDefined());
    }
}

TEST(PersistedLoadCombinationManager, NewerEditionsAreCopiesStandingNewestFirst)
{
    auto manager = ManagerOf({"Mine"});
    manager->m_Sets.Add(NewSet("IBC 2015 (Strength)", {{{LS_DEAD, 1.4}}, {{LS_DEAD, 0.9}}}, true).release());
    manager->AddSetsForNewerCodes();
    // Each new edition is placed directly before the older one, which gives 2021, 2018, 2015 from
    // the single 2015 set.
    EXPECT_EQ(SetNames(*manager),
              (std::vector<std::string>{"Mine", "IBC 2021 (Strength)", "IBC 2018 (Strength)", "IBC 2015 (Strength)"}));
    // Indices 1 and 2 are the added editions; they take both the combinations and the code-defined
    // mark from the 2015 set.
    for (int i : {1, 2}) {
        EXPECT_TRUE(manager->GetSet(i)->IsCodeDefined());
        EXPECT_EQ(CombinationNames(*manager->GetSet(i)), (std::vector<std::string>{"1.4D", "0.9D"}));
    }
    manager->AddSetsForNewerCodes();
    EXPECT_EQ(manager->GetSetCount(), 4) << "a second run adds nothing";

    // The part in parentheses is kept, so the ASD and Strength sets each get their own successors.
    // IBC 2012 gets none, even with IBC 2015 present.
    auto mixed = ManagerOf({"IBC 2015 (ASD)", "ASCE 7-10 (ASD)", "ASCE 7-10 (Strength)", "IBC 2012 (ASD)"});
    mixed->AddSetsForNewerCodes();
    EXPECT_EQ(SetNames(*mixed),
              (std::vector<std::string>{"IBC 2021 (ASD)", "IBC 2018 (ASD)", "IBC 2015 (ASD)", "ASCE 7-16 (ASD)",
                                        "ASCE 7-10 (ASD)", "ASCE 7-16 (Strength)", "ASCE 7-10 (Strength)",
                                        "IBC 2012 (ASD)"}));

    auto withoutIbc = ManagerOf({"IBC 2012 (Strength)", "Mine"});
    withoutIbc->AddSetsForNewerCodes();
    EXPECT_EQ(SetNames(*withoutIbc), (std::vector<std::string>{"IBC 2012 (Strength)", "Mine"}));
}

TEST(PersistedLoadCombinationManager, ReorderingMovesEachSetBeforeItsOlderEdition)
{
    // Sets of the newer edition on either side of the older one's, and one without a target.
    auto manager = ManagerOf({"IBC 2015 (ASD)", "IBC 2018 (ASD)", "X", "IBC 2018 (Strength)", "IBC 2015 (Strength)",
                              "IBC 2018 (Alt-ASD)"});
    // The partner is the set whose name differs only in the code word. "IBC 2018 (ASD)" moves from
    // index 1 to 0, the Strength pair already stands in order, and "(Alt-ASD)" has no 2015 partner
    // and stays where it is.
    manager->ReorderSetsByCodeWord("IBC 2018", "IBC 2015");
    EXPECT_EQ(SetNames(*manager), (std::vector<std::string>{"IBC 2018 (ASD)", "IBC 2015 (ASD)", "X",
                                                           "IBC 2018 (Strength)", "IBC 2015 (Strength)",
                                                           "IBC 2018 (Alt-ASD)"}));
}

TEST(PersistedLoadCombinationManager, TakingOverASetFromAFile)
{
    auto manager = ManagerOf({"Mine"});
    manager->m_Sets.Add(NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 1.4}}}, true).release());
    auto same = NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 1.4}}});
    // An equal set is not added again; its index comes back. The code-defined mark plays no part
    // in this, as only the set already held has it.
    EXPECT_EQ(manager->FindOrAddSet(*same, "X"), 1);
    EXPECT_EQ(manager->GetSetCount(), 2);

    // The name is the same but the factor is 1.2 instead of 1.4, so a copy is added with the
    // suffix after its name. It becomes user-defined although the source is marked code-defined.
    auto changed = NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 1.2}}}, true);
    EXPECT_EQ(manager->FindOrAddSet(*changed, "X"), 2);
    EXPECT_EQ(manager->GetSet(2)->GetName(), "IBC 2012 (Strength) X");
    EXPECT_FALSE(manager->GetSet(2)->IsCodeDefined());

    // The copy at index 2 has the same factors but another name, so it does not count as the same
    // set and a further one is added.
    EXPECT_EQ(manager->FindOrAddSet(*changed, ""), 3);
    EXPECT_EQ(manager->GetSet(3)->GetName(), "IBC 2012 (Strength)") << "an empty suffix renames nothing";

    auto fresh = NewSet("Theirs", {{{LS_LIVE, 1.0}}});
    // The name is not taken yet, so the suffix is not used.
    EXPECT_EQ(manager->FindOrAddSet(*fresh, "X"), 4);
    EXPECT_EQ(manager->GetSet(4)->GetName(), "Theirs");
}

TEST(PersistedLoadCombinationManager, RemovingUserDefinedSetsKeepsTheCodeOnesInOrder)
{
    auto manager = ManagerOf({"Mine"});
    manager->m_Sets.Add(NewSet("B", {}, true).release());
    manager->m_Sets.Add(NewSet("Yours").release());
    manager->m_Sets.Add(NewSet("A", {}, true).release());
    manager->RemoveUserDefinedSets();
    EXPECT_EQ(SetNames(*manager), (std::vector<std::string>{"B", "A"}));
    // RemoveSet also removes a code-defined set; the mark protects sets only from
    // RemoveUserDefinedSets.
    EXPECT_TRUE(manager->RemoveSet(manager->GetSet(0)));
    EXPECT_FALSE(manager->RemoveSet(nullptr));
    EXPECT_EQ(SetNames(*manager), (std::vector<std::string>{"A"}));
}

TEST(PersistedLoadCombinationManager, DropListOffersTheSetsByIndex)
{
    auto manager = ManagerOf({"First", "Second"});
    CString text;
    EXPECT_EQ(manager->GetCount(), 2);
    EXPECT_EQ(manager->GetString(text, 1), "Second");
    // An index out of range gives an empty text here, whereas GetString of the combination
    // collection throws.
    EXPECT_EQ(manager->GetString(text, 2), "");
    EXPECT_EQ(manager->GetString(text, -1), "");
    // The item data is the index itself, so GetItemData and FindItemData are inverse to each
    // other.
    EXPECT_EQ(manager->GetItemData(1), 1);
    EXPECT_EQ(manager->FindItemData(1), 1);
}

TEST(PersistedLoadCombinationManager, CopiesTakeThePlaceOnlyWhenConstructed)
{
    auto manager = ManagerOf({"First"});
    manager->SetName("Concrete");
    manager->SetRegistryKey(HKEY_CURRENT_USER, "Software\\ZvTest\\Concrete");
    // Copy construction takes over the registry place and the name, but the sets are copied, as
    // the differing pointers show.
    CPersistedLoadCombinationManager copy(*manager);
    EXPECT_EQ(copy.GetRegistryPath(), "Software\\ZvTest\\Concrete");
    EXPECT_EQ(copy.GetName(), "Concrete");
    EXPECT_NE(copy.GetSet(0), manager->GetSet(0));

    CPersistedLoadCombinationManagerCollection workingCopies;
    // The target already holds a manager, so a count of 1 afterwards shows that CopyFrom replaces
    // and does not append.
    workingCopies.Add(std::make_unique<CPersistedLoadCombinationManager>());
    CPersistedLoadCombinationManagerCollection applications;
    applications.Add(ManagerOf({"Only"}));
    workingCopies.CopyFrom(applications);
    ASSERT_EQ(workingCopies.GetCount(), 1);
    EXPECT_EQ(SetNames(*workingCopies.GetAt(0)), std::vector<std::string>{"Only"});

    CPersistedLoadCombinationManager assigned;
    assigned.SetRegistryKey(HKEY_CURRENT_USER, "Software\\ZvTest\\Masonry");
    // Assignment brings the sets but leaves the target's own registry path, so a later save still
    // goes to the Masonry key.
    assigned = *manager;
    EXPECT_EQ(assigned.GetRegistryPath(), "Software\\ZvTest\\Masonry");
    EXPECT_EQ(SetNames(assigned), (std::vector<std::string>{"First"}));
}

TEST(PersistedLoadCombinationManager, RecordIsVersionNameAndTheSetArray)
{
    auto manager = ManagerOf({});
    manager->SetName("Stability");
    Bytes expected;
    AppendBytes(expected, DWORD(1));
    AppendShortString(expected, "Stability");
    // An empty array takes two zero words: the element count and the count of the number list that
    // follows the elements. The record of a set with two combinations has 2 in both places.
    AppendBytes(expected, WORD(0));
    AppendBytes(expected, WORD(0));
    EXPECT_EQ(StoreBytes(*manager), expected);

    // Two sets of one name with different factors must both come back, each in its position.
    manager->m_Sets.Add(NewSet("Same", {{{LS_DEAD, 1.0}}}, true).release());
    manager->m_Sets.Add(NewSet("Same", {{{LS_LIVE, 1.0}}}).release());
    CPersistedLoadCombinationManager read;
    LoadBytes(read, StoreBytes(*manager));
    EXPECT_EQ(read.GetName(), "Stability");
    ASSERT_EQ(read.GetSetCount(), 2);
    EXPECT_TRUE(read.GetSet(0)->IsEqual(*manager->GetSet(0)));
    EXPECT_TRUE(read.GetSet(1)->IsEqual(*manager->GetSet(1)));
    EXPECT_FALSE(read.GetSet(0)->IsCodeDefined());

    // The low byte of the version comes first, so this turns version 1 into 2.
    expected[0] = 2;
    EXPECT_EQ(LoadCause(read, expected), CArchiveException::badSchema);
}

TEST_F(PersistedLoadCombinationManagerRegistryTest, RoundTripKeepsSetsOfOneName)
{
    auto manager = ManagerOf({"Zeta"});
    manager->SetName("Concrete");
    // The names differ only in case, which the registry ignores for keys, so the two sets need
    // separate keys. The backslash of "A\B" separates keys in a path, yet it has to return in the
    // set's name.
    manager->m_Sets.Add(NewSet("IBC 2012 (Strength)", {{{LS_DEAD, 1.4}}}, true).release());
    manager->m_Sets.Add(NewSet("ibc 2012 (strength)", {{{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}}).release());
    manager->m_Sets.Add(NewSet("A\\B").release());
    manager->SetRegistryKey(HKEY_CURRENT_USER, kPlace);
    manager->SaveToRegistry();

    CPersistedLoadCombinationManager read;
    read.SetRegistryKey(HKEY_CURRENT_USER, kPlace);
    read.LoadFromRegistry();
    EXPECT_EQ(read.GetName(), "Concrete");
    EXPECT_EQ(SetNames(read),
              (std::vector<std::string>{"A\\B", "IBC 2012 (Strength)", "ibc 2012 (strength)", "Zeta"}))
        << "in the order the registry lists the keys";
    for (int i = 0; i < read.GetSetCount(); ++i)
        EXPECT_FALSE(read.GetSet(i)->IsCodeDefined());
    // Index 2 is "ibc 2012 (strength)" in both managers, by coincidence of the two orders.
    EXPECT_TRUE(read.GetSet(2)->IsEqual(*manager->GetSet(2)));

    // Saving again rewrites the key: the removed set does not come back.
    manager->RemoveSet(manager->GetSet(0));
    manager->SaveToRegistry();
    CPersistedLoadCombinationManager again;
    again.SetRegistryKey(HKEY_CURRENT_USER, kPlace);
    // Loading appends to the sets already present, so "Kept" stays in front.
    again.m_Sets.Add(NewSet("Kept").release());
    again.LoadFromRegistry();
    EXPECT_EQ(SetNames(again), (std::vector<std::string>{"Kept", "A\\B", "IBC 2012 (Strength)", "ibc 2012 (strength)"}));
}

TEST_F(PersistedLoadCombinationManagerRegistryTest, NoRegistryPlaceNoRegistryWork)
{
    auto manager = ManagerOf({"Mine"});
    manager->SaveToRegistry();
    manager->LoadFromRegistry();
    EXPECT_EQ(manager->GetSetCount(), 1);

    // The place is set but the key does not exist; loading then leaves both name and sets as they
    // were.
    manager->SetRegistryKey(HKEY_CURRENT_USER, CString(kPlace) + "\\Missing");
    manager->SetName("Kept");
    manager->LoadFromRegistry();
    EXPECT_EQ(manager->GetName(), "Kept");
    EXPECT_EQ(manager->GetSetCount(), 1);
}
