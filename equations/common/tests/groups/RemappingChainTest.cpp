/*
 * Follows identifier 7005 through four editions of a development length group, from 2002 to 2011,
 * to show that a later rule works on what the earlier ones produced. The equations carry the year
 * of the library that made them and the dispatchers count their calls, so a test can tell who was
 * asked and who answered. The later groups are stacked by inheritance, each adding its dispatcher
 * and title replacement to the edition below, and 2005 and 2011 add a rule too.
 */
#include "equations/common/groups/EditionEqnGroupBases.h"
#include "equations/common/groups/LaterEditionEqnGroup.h"
#include "framework/equations/MemberListEqnGroup.h"
#include "framework/equations/SimpleNoteEquation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// An equation that remembers which edition's dispatcher made it.
class CMadeEqn : public CSimpleNoteEquation {
public:
    // The edition is passed as the note's text, so GetFormulaText later tells which library made
    // the equation.
    CMadeEqn(int id, const char* edition) : CSimpleNoteEquation(edition, id) {}
};

// Both ends of the range belong to the library; outside it the result is null.
template <int FirstId, int LastId>
CEquation* MadeBy(int id, const char* edition)
{
    return id >= FirstId && id <= LastId ? new CMadeEqn(id, edition) : nullptr;
}

// The editions' dispatchers, counted; each asks the earlier libraries too.
int g_dispatcherCalls[4];
CEquation* Library02(int id) { return MadeBy<7000, 7147>(id, "2002"); }
// Tries its own range first and otherwise falls back to the older library. Library11(8013) thus
// passes through Library08 and ends here with an equation marked 2005.
CEquation* Library05(int id) { return id >= 8000 && id <= 8021 ? MadeBy<8000, 8021>(id, "2005") : Library02(id); }
CEquation* Library08(int id) { return id >= 9000 && id <= 9018 ? MadeBy<9000, 9018>(id, "2008") : Library05(id); }
CEquation* Library11(int id) { return id >= 10000 && id <= 10029 ? MadeBy<10000, 10029>(id, "2011") : Library08(id); }
// Counts the call and then goes to the library function, not to an older Create function, so a
// fallback to an earlier library does not raise another edition's count.
CEquation* Create02(int id) { return ++g_dispatcherCalls[0], Library02(id); }
CEquation* Create05(int id) { return ++g_dispatcherCalls[1], Library05(id); }
CEquation* Create08(int id) { return ++g_dispatcherCalls[2], Library08(id); }
CEquation* Create11(int id) { return ++g_dispatcherCalls[3], Library11(id); }

// The one member is listed as 7005 here. The later editions inherit this list and translate the
// identifier instead of listing their own.
class CDevelopmentLength02Group : public CMemberListEqnGroup<CEditionEqnGroupBase<Create02>> {
public:
    CDevelopmentLength02Group() : CMemberListEqnGroup({7005}, {{0, "Development (MSJC 2002)", {0}}}) {}
};

struct T05Edition {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = Create05;
    static constexpr TTitleReplacement kTitles[] = {{"2002", "2005"}};
    // Returns false and leaves target alone for other identifiers, so the caller must not read
    // target in that case.
    static bool Remap(int id, int& target)
    {
        if (id != 7005)
            return false;
        target = 8013;
        return true;
    }
};

// Has no rule, so 8013 passes through unchanged, but the edition still brings its own dispatcher
// and title.
struct T08Edition : TNoRemappingRule {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = Create08;
    static constexpr TTitleReplacement kTitles[] = {{"2005", "2008"}};
};

struct T11Edition {
    static constexpr CLogicalEquationGroup::TEquationDispatcher kDispatcher = Create11;
    static constexpr TTitleReplacement kTitles[] = {{"2008", "2011"}};
    // Matches 8013 and not 7005, so it depends on the 2005 rule having run before it.
    static bool Remap(int id, int& target)
    {
        if (id != 8013)
            return false;
        target = 10014;
        return true;
    }
};

class CDevelopmentLength05Group : public CLaterEditionEqnGroup<CDevelopmentLength02Group, T05Edition> {};
class CDevelopmentLength08Group : public CLaterEditionEqnGroup<CDevelopmentLength05Group, T08Edition> {};
class CDevelopmentLength11Group : public CLaterEditionEqnGroup<CDevelopmentLength08Group, T11Edition> {};

} // namespace

TEST(RemappingChain, EachEditionRemapsWhatTheEarlierOnesMadeOfTheIdentifier)
{
    struct Case {
        std::unique_ptr<CLogicalEquationGroup> group;
        int mapped;
        int dispatcher; // of the edition that creates the equation, -1 for none
        const char* library;
    };
    // The 2008 row separates dispatcher from library: Create08 is the one called, but 8013 lies in
    // the 2005 range and the equation says 2005.
    Case cases[] = {
        {std::make_unique<CDevelopmentLength02Group>(), 7005, -1, nullptr},
        {std::make_unique<CDevelopmentLength05Group>(), 8013, 1, "2005"},
        {std::make_unique<CDevelopmentLength08Group>(), 8013, 2, "2005"},
        {std::make_unique<CDevelopmentLength11Group>(), 10014, 3, "2011"},
    };
    for (Case& c : cases) {
        // The counters are global and would otherwise carry calls over from the previous row.
        std::fill(std::begin(g_dispatcherCalls), std::end(g_dispatcherCalls), 0);
        int mapped = 7005;
        CEquation* created = nullptr;
        const bool remapped = c.group->RemapEquationId(7005, mapped, &created);
        const std::unique_ptr<CEquation> owned(created);
        EXPECT_EQ(remapped, c.mapped != 7005) << c.mapped;
        EXPECT_EQ(mapped, c.mapped);
        // Exactly one dispatcher may run, that of the newest edition. In the 2011 row the counts
        // must be 0, 0, 0, 1; an equation made for the intermediate 8013 would show up as an extra
        // call.
        for (int edition = 0; edition < 4; ++edition)
            EXPECT_EQ(g_dispatcherCalls[edition], edition == c.dispatcher ? 1 : 0) << c.mapped << ", edition " << edition;
        if (c.library == nullptr) {
            EXPECT_EQ(created, nullptr) << "an identifier kept is created by the group's own edition base";
            continue;
        }
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetId(), c.mapped);
        EXPECT_EQ(created->GetFormulaText(), c.library);
    }
}

// With a null pointer the chain still reports the final identifier, and for 7110, which no rule
// matches, it returns false and writes the identifier back unchanged.
TEST(RemappingChain, WithoutACreatedPointerOnlyTheIdentifierIsWritten)
{
    CDevelopmentLength11Group group;
    int mapped = 0;
    EXPECT_TRUE(group.RemapEquationId(7005, mapped, nullptr));
    EXPECT_EQ(mapped, 10014);
    EXPECT_FALSE(group.RemapEquationId(7110, mapped, nullptr));
    EXPECT_EQ(mapped, 7110);
}

TEST(RemappingChain, TheGroupsMemberIsTheRemappedEquation)
{
    CDevelopmentLength11Group group;
    // Creates the members without calculating them, so that GetMember has something to return.
    group.CreateEquationsOnce();
    ASSERT_NE(group.GetMember(0), nullptr);
    EXPECT_EQ(group.GetMember(0)->GetId(), 10014);
    EXPECT_EQ(group.GetMember(0)->GetFormulaText(), "2011");

    CEquationDisplayGroup shown;
    group.FillDisplayGroup(0, &shown);
    // The replacements must run from the oldest edition upwards: the 2011 one looks for 2008,
    // which is not in the title until the 2008 one has run.
    EXPECT_EQ(shown.GetTitle(), "Development (MSJC 2011)") << "2002 to 2005 to 2008 to 2011, in turn";
}
