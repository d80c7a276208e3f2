#include "analysis/checks/CheckIds.h"
#include "analysis/checks/DesignCheck.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/stability/StabilityForceRecords.h"
#include "analysis/tests/DefaultProject.h"
#include "testsupport/ArchiveBytes.h"

#include <functional>
#include <limits>
#include <memory>

namespace {

// A stored form by hand: the version as 32 bits, then what the record's type holds.
Bytes Versioned(const std::function<void(Bytes&)>& fields)
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    fields(bytes);
    return bytes;
}

// The stored bytes, read into a fresh object that stores the same bytes again.
template <class T>
void ExpectRoundTrip(T& object, const Bytes& expected)
{
    const Bytes bytes = StoreBytes(object);
    EXPECT_EQ(bytes, expected);
    T read;
    LoadBytes(read, bytes);
    EXPECT_EQ(StoreBytes(read), bytes);
}

// Versions 0 and 2 are a bad schema, and a record cut short fails: each leaves the object as
// the check finds it.
template <class T>
void ExpectRefusals(const Bytes& bytes, const std::function<void(T&)>& alter,
                    const std::function<void(const T&)>& expectAltered)
{
    for (const BYTE version : {BYTE(0), BYTE(2)}) {
        Bytes other = bytes;
        other[0] = version;
        T read;
        alter(read);
        EXPECT_EQ(LoadCause(read, other), CArchiveException::badSchema) << int(version);
        expectAltered(read);
    }
    for (const std::size_t cut : {std::size_t(6), bytes.size() - 1}) {
        T read;
        alter(read);
        EXPECT_ANY_THROW(LoadBytes(read, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))))
            << cut;
        expectAltered(read);
    }
}

class StoredFormsTest : public DefaultProjectTest {};

} // namespace

TEST_F(StoredFormsTest, ADesignCheckStoresItsPageFieldsAndAGroupItsChecks)
{
    CDesignCheckGroup group;
    CDesignCheck& check = *group.CreateCheck(CHECK_STEM_MOMENT, "Moment", false, std::numeric_limits<double>::infinity(),
                                             "0 ft-k/ft", "6.48 ft-k/ft", 3, CHECK_GROUP_STEM, "1.6H", "extra");
    ExpectRoundTrip(check, Versioned([](Bytes& bytes) {
                        AppendShortString(bytes, "Moment");
                        AppendBytes(bytes, WORD(0));
                        AppendBytes(bytes, std::numeric_limits<double>::infinity());
                        AppendShortString(bytes, "0 ft-k/ft");
                        AppendShortString(bytes, "6.48 ft-k/ft");
                        AppendBytes(bytes, LONG(CHECK_STEM_MOMENT));
                    }));
    CDesignCheck read;
    LoadBytes(read, StoreBytes(check));
    EXPECT_EQ(read.label, "") << "the label, the extra text, the group and the combination are not stored";
    EXPECT_EQ(read.groupId, 0);
    EXPECT_EQ(read.combinationIndex, 0);
    ExpectRefusals<CDesignCheck>(
        StoreBytes(check), [](CDesignCheck& c) { c.name = "kept"; },
        [](const CDesignCheck& c) {
            EXPECT_EQ(c.name, "kept");
            EXPECT_EQ(c.ratio, 1.0);
        });

    group.CreateCheck(CHECK_STEM_SHEAR, "Shear", true, 0.29, "7.46 k/ft", "2.16 k/ft", 3, CHECK_GROUP_STEM, "1.6H", "");
    const Bytes stored = StoreBytes(group);
    CDesignCheckGroup readGroup;
    LoadBytes(readGroup, stored);
    ASSERT_EQ(readGroup.GetCheckCount(), 2);
    EXPECT_EQ(readGroup.GetCheck(1)->name, "Shear");
    EXPECT_EQ(readGroup.GetCheck(1)->ratio, 0.29);
    EXPECT_EQ(StoreBytes(readGroup), stored);
    ExpectRefusals<CDesignCheckGroup>(
        stored, [](CDesignCheckGroup& g) { g.CreateCheck(CHECK_SLIDING, "Sliding", true, 0.5, "", "", 0, 0, "", ""); },
        [](const CDesignCheckGroup& g) {
            ASSERT_EQ(g.GetCheckCount(), 1);
            EXPECT_EQ(g.GetCheck(0)->name, "Sliding");
        });
}

TEST_F(StoredFormsTest, StabilityRecordsStoreTheirFields)
{
    COverturningMoment moment;
    moment.name = "Seismic force";
    moment.force = 55.5;
    moment.distance = 72.0;
    moment.moment = 3996.0;
    moment.seismic = TRUE;
    ExpectRoundTrip(moment, Versioned([](Bytes& bytes) {
                        AppendShortString(bytes, "Seismic force");
                        AppendBytes(bytes, 55.5);
                        AppendBytes(bytes, 72.0);
                        AppendBytes(bytes, 3996.0);
                        AppendBytes(bytes, WORD(1));
                    }));
    ExpectRefusals<COverturningMoment>(
        StoreBytes(moment), [](COverturningMoment& m) { m.force = 1.0; },
        [](const COverturningMoment& m) {
            EXPECT_EQ(m.force, 1.0);
            EXPECT_EQ(m.name, "");
        });

    CSlidingForce force;
    force.name = "Friction";
    force.force = 271.25;
    ExpectRoundTrip(force, Versioned([](Bytes& bytes) {
                        AppendShortString(bytes, "Friction");
                        AppendBytes(bytes, 271.25);
                        AppendBytes(bytes, WORD(0));
                    }));
    ExpectRefusals<CSlidingForce>(
        StoreBytes(force), [](CSlidingForce& f) { f.seismic = TRUE; },
        [](const CSlidingForce& f) { EXPECT_EQ(f.seismic, TRUE); });

    // A list stores its records as objects.
    COverturningMomentCollection list;
    list.AddNew();
    list.GetAt(0)->name = "Water pressure";
    const Bytes stored = StoreBytes(list);
    COverturningMomentCollection read;
    LoadBytes(read, stored);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetAt(0)->name, "Water pressure");
    EXPECT_EQ(StoreBytes(read), stored);
}

TEST_F(StoredFormsTest, TheResultsObjectStoresItsThreeExtremes)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    // The stem's extreme stays 0; the heel's and the toe's are their first forces.
    ASSERT_GT(results.GetHeelExtreme(), 0.0);
    const double heel = results.GetHeelExtreme();
    const double toe = results.GetToeExtreme();
    ExpectRoundTrip(results, Versioned([&](Bytes& bytes) {
                        AppendBytes(bytes, 0.0);
                        AppendBytes(bytes, heel);
                        AppendBytes(bytes, toe);
                    }));
    CResultsCIP read;
    LoadBytes(read, StoreBytes(results));
    EXPECT_EQ(read.GetHeelExtreme(), heel);
    EXPECT_EQ(read.GetToeExtreme(), toe);
    ExpectRefusals<CResultsCIP>(
        StoreBytes(results), [](CResultsCIP&) {},
        [](const CResultsCIP& r) {
            EXPECT_EQ(r.GetHeelExtreme(), 0.0);
            EXPECT_EQ(r.GetToeExtreme(), 0.0);
        });
}

TEST_F(StoredFormsTest, AnAppliedSetStoresItsNameAndCombinations)
{
    const CCriteria& criteria = Criteria();
    CAppliedLoadCombinationSet set(criteria.m_ConcreteLoadCombinations, false, -1.0, LoadSet(), criteria);
    ASSERT_GT(set.GetCount(), 1);
    const Bytes stored = StoreBytes(set);
    CAppliedLoadCombinationSet read;
    LoadBytes(read, stored);
    EXPECT_EQ(read.GetName(), set.GetName());
    ASSERT_EQ(read.GetCount(), set.GetCount());
    for (int i = 0; i < set.GetCount(); ++i) {
        EXPECT_EQ(read.GetCombination(i)->GetName(), set.GetCombination(i)->GetName()) << i;
        EXPECT_TRUE(read.GetCombination(i)->GetFields().IsEquivalent(set.GetCombination(i)->GetFields())) << i;
    }
    EXPECT_EQ(StoreBytes(read), stored);
    // The name after the version, then the combinations.
    Bytes head;
    AppendBytes(head, DWORD(1));
    AppendShortString(head, set.GetName());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stored.begin()));

    CAppliedLoadCombinationSet kept(criteria.m_StabilityLoadCombinations, false, -1.0);
    const CString keptName = kept.GetName();
    const int keptCount = kept.GetCount();
    ExpectRefusals<CAppliedLoadCombinationSet>(
        stored,
        [&](CAppliedLoadCombinationSet& s) {
            LoadBytes(s, StoreBytes(kept));
        },
        [&](const CAppliedLoadCombinationSet& s) {
            EXPECT_EQ(s.GetName(), keptName);
            EXPECT_EQ(s.GetCount(), keptCount);
        });
}

TEST_F(StoredFormsTest, TheForceCalculationsStoreAsAnArrayOfObjects)
{
    CForceCalcsCollection forces;
    forces.Add(std::make_unique<CForceCalcs>());
    forces.Add(std::make_unique<CForceCalcs>());
    // The count, the first object with its class and nothing of its own, a reference to the
    // class for the second, then the count again and the keys 1 and 2.
    Bytes expected;
    AppendBytes(expected, WORD(2));
    AppendNewClass(expected, "CForceCalcs");
    AppendClassReference(expected, 1);
    AppendBytes(expected, WORD(2));
    AppendBytes(expected, DWORD(1));
    AppendBytes(expected, DWORD(2));
    ExpectRoundTrip(forces, expected);

    CForceCalcsCollection kept;
    kept.Add(std::make_unique<CForceCalcs>());
    CForceCalcs* held = kept.GetAt(0);
    EXPECT_ANY_THROW(LoadBytes(kept, Bytes(expected.begin(), expected.end() - 1)));
    ASSERT_EQ(kept.GetCount(), 1);
    EXPECT_EQ(kept.GetAt(0), held);
}
