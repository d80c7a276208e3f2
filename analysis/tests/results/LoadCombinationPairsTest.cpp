#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ConcMasonryLoadCombPairMgr.h"
#include "analysis/tests/DefaultProject.h"
#include "loadcombos/PersistedLoadCombinationSet.h"
#include "testsupport/ArchiveBytes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TFactors = std::vector<std::pair<ETLoadSource, double>>;
using TNames = std::vector<std::string>;

std::unique_ptr<CPersistedLoadCombination> Stored(const char* name, const TFactors& factors)
{
    auto combination = std::make_unique<CPersistedLoadCombination>();
    combination->SetName(name);
    for (const auto& [source, factor] : factors)
        combination->SetFactor(source, factor);
    return combination;
}

void AddApplied(CAppliedLoadCombinationSet& set, const char* name, const TFactors& factors)
{
    auto combination = std::make_unique<CAppliedLoadCombination>();
    combination->m_Name = name;
    for (const auto& [source, factor] : factors)
        combination->SetFactor(source, factor);
    set.GetCombinations().Add(std::move(combination));
}

// Applied combinations go by their text.
TNames Texts(const CAppliedLoadCombinationSet& set)
{
    TNames texts;
    for (int i = 0; i < set.GetCount(); ++i)
        texts.emplace_back(static_cast<const char*>(set.GetCombination(i)->GetText()));
    return texts;
}

std::vector<std::pair<std::string, std::string>> Pairs(const CConcMasonryLoadCombPairMgr& pairs)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (const TConcMasonryLoadCombPair& pair : pairs)
        names.emplace_back(static_cast<const char*>(pair.concrete->GetName()),
                           static_cast<const char*>(pair.masonry->GetName()));
    return names;
}

// The default load set holds Earth and Dead only.
class LoadCombinationPairsTest : public DefaultProjectTest {
protected:
    std::unique_ptr<CAppliedLoadCombinationSet> Prepared(std::vector<std::unique_ptr<CPersistedLoadCombination>> list)
    {
        CPersistedLoadCombinationSet stored;
        stored.SetName("Stored");
        for (auto& combination : list)
            stored.GetCombinations().Add(std::move(combination));
        auto set = std::make_unique<CAppliedLoadCombinationSet>(stored, false, -1.0);
        PrepareAppliedLoadCombinations(*set, LoadSet(), Criteria());
        return set;
    }
};

} // namespace

TEST_F(LoadCombinationPairsTest, StoredSetExpandsInOrderAndListsItsNames)
{
    CPersistedLoadCombinationSet stored;
    stored.SetName("Concrete");
    stored.GetCombinations().Add(Stored("First", {{LS_DEAD, 1.4}}));
    stored.GetCombinations().Add(Stored("Second", {{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}));
    const CAppliedLoadCombinationSet set(stored, false, -1.0);
    EXPECT_EQ(set.GetName(), "Concrete");
    EXPECT_EQ(Texts(set), (TNames{"1.4D", "1.2D + 1.6L"}));
    EXPECT_EQ(set.GetCombination(2), nullptr);
    CString text;
    EXPECT_EQ(set.GetString(text, 2), "");
    EXPECT_EQ(set.GetStringAt(text, 2), "<Invalid Index>");
    EXPECT_EQ(set.GetItemData(1), 0);

    const CAppliedLoadCombinationSet empty(CPersistedLoadCombinationSet(), false, -1.0);
    EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(LoadCombinationPairsTest, PreparationRestrictsPrunesAndMovesDeadOnlyLast)
{
    struct TCase {
        const char* name;
        std::vector<std::pair<const char*, TFactors>> stored;
        TNames kept;
    };
    const TCase cases[] = {
        {"dead-only after the restriction, both kept in order",
         {{"1.4D", {{LS_DEAD, 1.4}}}, {"1.2D+1.6L", {{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}}},
         {"1.4D", "1.2D"}},
        // Were the later one removed, 1.2D + 1.6H would come first.
        {"identical after the restriction: the first goes",
         {{"1.2D+1.6L+1.6H", {{LS_DEAD, 1.2}, {LS_LIVE, 1.6}, {LS_EARTH, 1.6}}},
          {"0.9D+1.6H", {{LS_DEAD, 0.9}, {LS_EARTH, 1.6}}},
          {"1.2D+1.6S+1.6H", {{LS_DEAD, 1.2}, {LS_SNOW, 1.6}, {LS_EARTH, 1.6}}}},
         {"0.9D + 1.6H", "1.2D + 1.6H"}},
        {"nothing left", {{"1.6L", {{LS_LIVE, 1.6}}}, {"1.6H", {{LS_EARTH, 1.6}}}}, {"1.6H"}},
        {"dead-only last, in their order",
         {{"A", {{LS_DEAD, 1.4}}},
          {"B", {{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}},
          {"C", {{LS_DEAD, 0.9}}},
          {"D", {{LS_DEAD, 0.9}, {LS_EARTH, 1.6}}}},
         {"1.2D + 1.6H", "0.9D + 1.6H", "1.4D", "0.9D"}},
        {"empty", {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CPersistedLoadCombination>> stored;
        for (const auto& [name, factors] : c.stored)
            stored.push_back(Stored(name, factors));
        const auto set = Prepared(std::move(stored));
        EXPECT_EQ(Texts(*set), c.kept);
        EXPECT_EQ(set->loadSources, (std::set<ETLoadSource>{LS_EARTH, LS_DEAD}));
    }
    std::vector<std::unique_ptr<CPersistedLoadCombination>> stored;
    stored.push_back(Stored("1.2D+1.6L", {{LS_DEAD, 1.2}, {LS_LIVE, 1.6}}));
    EXPECT_EQ(Prepared(std::move(stored))->GetCombination(0)->GetFactor(LS_LIVE), 0.0);
}

TEST_F(LoadCombinationPairsTest, ClosestCombinationByFewestDifferingSourcesThenDistance)
{
    CAppliedLoadCombination target;
    target.SetFactor(LS_DEAD, 1.2);
    target.SetFactor(LS_EARTH, 1.6);
    struct TCase {
        const char* name;
        std::vector<std::pair<const char*, TFactors>> set;
        const char* closest;
    };
    const TCase cases[] = {
        {"same sources beat a nearer factor set",
         {{"X", {{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_LIVE, 0.1}}}, {"Y", {{LS_DEAD, 0.9}, {LS_EARTH, 1.0}}}},
         "Y"},
        {"smallest distance among the same count",
         {{"far", {{LS_DEAD, 0.9}, {LS_EARTH, 1.0}}}, {"near", {{LS_DEAD, 1.0}, {LS_EARTH, 1.6}}}},
         "near"},
        {"the first of equal distances",
         {{"first", {{LS_DEAD, 1.0}, {LS_EARTH, 1.6}}}, {"second", {{LS_DEAD, 1.4}, {LS_EARTH, 1.6}}}},
         "first"},
        {"fewest differences when none is alike", {{"two", {{LS_WIND, 1.0}}}, {"one", {{LS_DEAD, 5.0}}}}, "one"},
        {"an empty set", {}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAppliedLoadCombinationSet set;
        for (const auto& [name, factors] : c.set)
            AddApplied(set, name, factors);
        const CAppliedLoadCombination* closest = CConcMasonryLoadCombPairMgr::FindClosestCombination(target, set);
        if (c.closest == nullptr) {
            EXPECT_EQ(closest, nullptr);
            continue;
        }
        ASSERT_NE(closest, nullptr);
        EXPECT_EQ(closest->GetName(), c.closest);
    }
}

TEST_F(LoadCombinationPairsTest, PairsLedByConcreteThenByUnusedMasonry)
{
    CAppliedLoadCombinationSet concrete;
    AddApplied(concrete, "c1", {{LS_DEAD, 1.2}, {LS_EARTH, 1.6}});
    AddApplied(concrete, "c2", {{LS_DEAD, 0.9}, {LS_EARTH, 1.6}});
    AddApplied(concrete, "c3", {{LS_DEAD, 1.4}});
    CAppliedLoadCombinationSet masonry;
    AddApplied(masonry, "m1", {{LS_DEAD, 1.0}, {LS_EARTH, 1.0}});
    AddApplied(masonry, "m2", {{LS_DEAD, 1.0}});
    AddApplied(masonry, "m3", {{LS_DEAD, 0.6}, {LS_EARTH, 0.6}});
    using TPairs = std::vector<std::pair<std::string, std::string>>;

    CConcMasonryLoadCombPairMgr concreteOnly;
    concreteOnly.BuildPairs(concrete, masonry, true);
    EXPECT_EQ(Pairs(concreteOnly), (TPairs{{"c1", "m1"}, {"c2", "m1"}, {"c3", "m2"}}));

    CConcMasonryLoadCombPairMgr withMasonry;
    withMasonry.BuildPairs(concrete, masonry, false);
    EXPECT_EQ(Pairs(withMasonry), (TPairs{{"c1", "m1"}, {"c2", "m1"}, {"c3", "m2"}, {"c2", "m3"}}));

    const CAppliedLoadCombinationSet none;
    CConcMasonryLoadCombPairMgr allConcrete;
    allConcrete.BuildPairs(concrete, none, true);
    EXPECT_EQ(Pairs(allConcrete), (TPairs{{"c1", "c1"}, {"c2", "c2"}, {"c3", "c3"}}));
    CConcMasonryLoadCombPairMgr masonryStem;
    masonryStem.BuildPairs(concrete, none, false);
    EXPECT_TRUE(masonryStem.empty()) << "a masonry stem without masonry combinations";
    CConcMasonryLoadCombPairMgr empty;
    empty.BuildPairs(none, none, true);
    EXPECT_TRUE(empty.empty());
}

TEST_F(LoadCombinationPairsTest, PreparingConstructorKeepsTheSameCombinationsByteForByte)
{
    const auto seismic = [](CLoadSet& l) {
        Edit(l, l.m_HasSeismic, TRUE);
        Edit(l, l.m_Kv, 0.1);
    };
    struct TCase {
        const char* name;
        void (*apply)(CLoadSet&);
    };
    const TCase cases[] = {
        {"earth and dead", [](CLoadSet&) {}},
        {"wind",
         [](CLoadSet& l) {
             Edit(l, l.m_HasLateralPressure, TRUE);
             Edit(l, l.m_LateralLoadSource, LATERAL_WIND);
         }},
        {"seismic with kh and kv", seismic},
        {"surcharge, axial and lateral live",
         [](CLoadSet& l) {
             Edit(l, l.m_SurchargeType, SURCHARGE_PRESSURE);
             Edit(l, l.m_HasAxialLoad, TRUE);
             Edit(l, l.m_AxialLiveLoad, 500.0);
             Edit(l, l.m_HasLateralPressure, TRUE);
             Edit(l, l.m_LateralLoadSource, LATERAL_LIVE);
         }},
        {"strip, water and seismic",
         [](CLoadSet& l) {
             Edit(l, l.m_LineStripType, LINE_STRIP_STRIP);
             Edit(l, l.m_HasWater, TRUE);
             Edit(l, l.m_HasSeismic, TRUE);
         }},
    };
    Edit(Criteria(), Criteria().m_ApplySdsForEv, TRUE);
    Edit(Criteria(), Criteria().m_Sds, 0.6);
    for (const TCase& c : cases) {
        CLoadSet& loadSet = *Inputs().AddLoadSet(c.name);
        c.apply(loadSet);
        for (const CPersistedLoadCombinationSet* stored :
             {&Criteria().m_StabilityLoadCombinations, &Criteria().m_ConcreteLoadCombinations,
              &Criteria().m_MasonryLoadCombinations}) {
            SCOPED_TRACE(std::string(c.name) + " / " + static_cast<const char*>(stored->GetName()));
            CAppliedLoadCombinationSet stepwise(*stored, true, 0.6);
            PrepareAppliedLoadCombinations(stepwise, loadSet, Criteria());
            const CAppliedLoadCombinationSet atOnce(*stored, true, 0.6, loadSet, Criteria());
            EXPECT_EQ(atOnce.GetName(), stepwise.GetName());
            EXPECT_EQ(atOnce.loadSources, stepwise.loadSources);
            ASSERT_EQ(atOnce.GetCount(), stepwise.GetCount());
            EXPECT_GT(atOnce.GetCount(), 0);
            for (int i = 0; i < atOnce.GetCount(); ++i)
                EXPECT_EQ(StoreBytes(*atOnce.GetCombination(i)), StoreBytes(*stepwise.GetCombination(i))) << i;
        }
    }
}

TEST_F(LoadCombinationPairsTest, SeismicCombinationWithoutSeismicLoadKeepsTheLastSplitOnesVerticalTerm)
{
    // 1.2D + 1.6H, then E and its six directions each split negative, positive: without
    // seismic in the load set all fifteen are 1.2D + 1.6H, and the last, Enz positive, stays.
    CPersistedLoadCombinationSet stored;
    stored.GetCombinations().Add(Stored("1.2D+1.6H+1.0E", {{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_SEISMIC, 1.0}}));
    const CAppliedLoadCombinationSet set(stored, true, 0.5, LoadSet(), Criteria());
    ASSERT_EQ(set.GetCount(), 1);
    const CAppliedLoadCombination& kept = *set.GetCombination(0);
    EXPECT_EQ(kept.GetText(), "1.2D + 1.6H");
    EXPECT_TRUE(kept.IsVerticalSeismicOn());
    EXPECT_TRUE(kept.IsVerticalSeismicPositive());
    EXPECT_EQ(kept.GetSds(), 0.5);
    EXPECT_EQ(kept.GetFactor(LS_SEISMIC_NEG_Z), 0.0);
    EXPECT_EQ(kept.GetEffectiveFactor(LS_DEAD), 1.2) << "no seismic factor, no vertical term";
}

TEST_F(LoadCombinationPairsTest, PreparingAgainAfterAnEditTakesTheEditIntoAccount)
{
    // Each edit follows a preparation of the same sets: what is prepared after it must be what a
    // fresh expansion and preparation give.
    CPersistedLoadCombinationSet stored;
    stored.GetCombinations().Add(Stored("1.2D+1.6H+1.0E", {{LS_DEAD, 1.2}, {LS_EARTH, 1.6}, {LS_SEISMIC, 1.0}}));
    stored.GetCombinations().Add(Stored("0.9D+1.0W", {{LS_DEAD, 0.9}, {LS_WIND, 1.0}}));
    bool applySds = true;
    double sds = 0.5;
    struct TEdit {
        const char* name;
        std::function<void()> apply;
    };
    const TEdit edits[] = {
        {"nothing", [] {}},
        {"a stored factor", [&] { stored.GetCombination(0)->SetEarth(1.5); }},
        {"seismic in the load set", [&] { Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE); }},
        {"Sds", [&] { sds = 0.7; }},
        {"the vertical seismic term off", [&] { applySds = false; }},
        {"wind in the load set",
         [&] {
             Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
             Edit(LoadSet(), LoadSet().m_LateralLoadSource, LATERAL_WIND);
         }},
        {"the form", [&] { stored.SetForm(LCF_AASHTO); }},
        {"a combination fewer", [&] { stored.RemoveCombination(stored.GetCombination(1)); }},
    };
    for (const TEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const CAppliedLoadCombinationSet before(stored, applySds, sds, LoadSet(), Criteria());
        edit.apply();
        const CAppliedLoadCombinationSet after(stored, applySds, sds, LoadSet(), Criteria());
        CAppliedLoadCombinationSet fresh(stored, applySds, sds);
        PrepareAppliedLoadCombinations(fresh, LoadSet(), Criteria());
        EXPECT_EQ(after.loadSources, fresh.loadSources);
        ASSERT_EQ(after.GetCount(), fresh.GetCount());
        for (int i = 0; i < after.GetCount(); ++i)
            EXPECT_EQ(StoreBytes(*after.GetCombination(i)), StoreBytes(*fresh.GetCombination(i))) << i;
    }
}

TEST_F(LoadCombinationPairsTest, EachCombinationIsNamedByItsTextWhichTheDropListShows)
{
    // Wind expands into a combination without it, then one for Wind and one for each of its six
    // directions; a stored combination without a factor keeps its own name.
    CPersistedLoadCombinationSet stored;
    stored.SetName("Wind");
    stored.GetCombinations().Add(Stored("1.2D+1.0W", {{LS_DEAD, 1.2}, {LS_WIND, 1.0}}));
    stored.GetCombinations().Add(Stored("Nothing", {}));
    const CAppliedLoadCombinationSet expanded(stored, false, -1.0);
    const TNames byHand = {"1.2D",          "1.2D + 1.0W",   "1.2D + 1.0Wpx", "1.2D + 1.0Wnx", "1.2D + 1.0Wpy",
                           "1.2D + 1.0Wny", "1.2D + 1.0Wpz", "1.2D + 1.0Wnz", "Nothing"};
    TNames shown;
    for (int i = 0; i < expanded.GetCount(); ++i) {
        CString text;
        shown.emplace_back(static_cast<const char*>(expanded.GetString(text, i)));
    }
    EXPECT_EQ(shown, byHand);

    // Prepared for a load set with wind from no direction, the directional ones come down to
    // 1.2D: the last stays, renamed.
    Edit(LoadSet(), LoadSet().m_HasLateralPressure, TRUE);
    Edit(LoadSet(), LoadSet().m_LateralLoadSource, LATERAL_WIND);
    CAppliedLoadCombinationSet prepared(stored, false, -1.0);
    PrepareAppliedLoadCombinations(prepared, LoadSet(), Criteria());
    const CAppliedLoadCombinationSet atOnce(stored, false, -1.0, LoadSet(), Criteria());
    const CAppliedLoadCombinationSet& stepwise = prepared;
    for (const CAppliedLoadCombinationSet* set : {&stepwise, &atOnce}) {
        ASSERT_EQ(set->GetCount(), 2);
        EXPECT_EQ(set->GetCombination(0)->GetName(), "1.2D + 1.0W");
        EXPECT_EQ(set->GetCombination(1)->GetName(), "1.2D");
    }

    // The default project's sets show no empty row.
    for (const CPersistedLoadCombinationSet* set :
         {&Criteria().m_StabilityLoadCombinations, &Criteria().m_ConcreteLoadCombinations,
          &Criteria().m_MasonryLoadCombinations}) {
        const CAppliedLoadCombinationSet applied(*set, false, -1.0, LoadSet(), Criteria());
        ASSERT_GT(applied.GetCount(), 0);
        for (int i = 0; i < applied.GetCount(); ++i) {
            CString text;
            EXPECT_FALSE(applied.GetString(text, i).IsEmpty()) << i;
            EXPECT_EQ(text, applied.GetCombination(i)->GetText()) << i;
        }
    }
}

TEST_F(LoadCombinationPairsTest, AnAppliedSetShowsAndKeepsItsName)
{
    CPersistedLoadCombinationSet stored;
    stored.SetName("Concrete");
    CAppliedLoadCombinationSet set(stored, false, -1.0);
    const CModelPropertyPage& page = *set.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 1);
    EXPECT_EQ(page.GetFieldItem(0)->GetLabel(), "Name");
    EXPECT_EQ(page.GetFieldItem(0)->GetHelpText(), "The name of this set of load combinations.");
    EXPECT_EQ(page.GetFieldItem(0)->GetValueText(), "Concrete");

    set.SaveDefaultsTo(HKEY_CURRENT_USER, "Software\\ZvTest\\AppliedSet");
    CAppliedLoadCombinationSet read;
    read.LoadDefaultsFrom(HKEY_CURRENT_USER, "Software\\ZvTest\\AppliedSet");
    EXPECT_EQ(read.GetName(), "Concrete");
}
