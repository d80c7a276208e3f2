/*
 * Exercises equation groups built from rows of equation identifiers, using Rankine earth pressure
 * as the worked case. Rows fix both the order of calculation and what is displayed: each equation
 * reads the inputs plus whatever earlier equations published. The later tests cover the remapping
 * rules that swap one identifier for another before an equation is created, and who owns or
 * deletes the equations made on the way. Static and member counters record creations and deletions
 * that the results alone would not show.
 */
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/NewEquationGroupBase.h"
#include "framework/equations/SimpleNoteEquation.h"
#include "framework/tests/equations/TestEquations.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <numbers>

using namespace testeqn;

namespace {

// φ = 30°, γ = 120 pcf, H = 10 ft, no cohesion: Ka = 1/3 and σa = 120·10/3 = 400 psf.
const double kPhi = std::numbers::pi / 6;
// Values are in pounds and inches: 120 pcf / 1728 is about 0.0694 lb per cubic inch and 10 ft is
// 120 in. Their product over 3 is about 2.78 psi, the same as 400 psf / 144.
const double kGamma = 120.0 / 1728.0;
const double kDepth = 120.0;
const double kSigmaA = 400.0 / 144.0;

// The using declarations make these base members public here so that the tests can call them
// directly.
class CTableGroup : public NewEquationGroupBase {
public:
    using CLogicalEquationGroup::EvaluateConditionFunctions;
    using NewEquationGroupBase::AddDisplayGroup;
    using NewEquationGroupBase::HideEquation;

    // Counts requests rather than successes, because the counter moves before anything is created.
    // Going through CreateEquationThrough lets a RemapEquationId override in a derived group
    // choose a different equation.
    CEquation* CreateEquation(int equationId) override
    {
        ++m_createCalls;
        return CreateEquationThrough(equationId, CreateTestEquation);
    }

    int m_createCalls = 0;
};

// Asks for identifier 1 and gets Rankine's Ka through a rule of its own.
class CRemappingGroup : public CTableGroup {
public:
    // The rule only decides on the identifier; EvaluateConditionFunctions makes the equation for
    // it. For any identifier but 1 the rule declines without writing target, and the identifier
    // asked for stands.
    bool RemapEquationId(int id, int& mapped, CEquation** created) override
    {
        const auto rule = [](int asked, int& target, CEquation**) {
            if (asked != 1)
                return false;
            target = ID_KA;
            return true;
        };
        return EvaluateConditionFunctions(id, mapped, created, rule, CreateTestEquation);
    }
};

// The count is static because it must be readable after the note is gone. It is shared between
// tests, so each test that reads it sets it to zero first.
class CTracedNote : public CSimpleNoteEquation {
public:
    CTracedNote() : CSimpleNoteEquation("made by a rule") {}
    ~CTracedNote() override { ++s_deleted; }
    static inline int s_deleted = 0;
};

void SetSoil(CSimpleVariableValueCollection& inputs)
{
    inputs.SetValue(VAR_PHI, kPhi);
    inputs.SetValue(VAR_GAMMA, kGamma);
    inputs.SetValue(VAR_H, kDepth);
    inputs.SetValue(VAR_C, 0.0);
}

} // namespace

TEST(NewEquationGroupBase, LaterEquationsReadWhatEarlierOnesPublished)
{
    CSimpleVariableValueCollection inputs;
    SetSoil(inputs);
    // A deliberately wrong coefficient: if the pressure read this instead of the published 1/3, it
    // would come to 120·10·0.5 = 600 psf, not 400.
    inputs.SetValue(VAR_KA, 0.5);

    CTableGroup group;
    group.AddDisplayGroup(0, "Coefficient", {ID_KA});
    group.AddDisplayGroup(1, "Pressure", {ID_SIGMA_A});
    group.Calculate(&inputs);

    EXPECT_NEAR(group.GetValue(VAR_KA), 1.0 / 3.0, 1e-12) << "a published result overwrites the input";
    EXPECT_NEAR(group.GetValue(VAR_SIGMA_A), kSigmaA, 1e-9);
    EXPECT_EQ(group.GetValue(VAR_GAMMA), kGamma);
    // An identifier that was never set reads 0 from the group, whereas the plain collection two
    // lines down answers -DBL_MAX.
    EXPECT_EQ(group.GetValue(999), 0.0);
    EXPECT_EQ(inputs.GetValue(VAR_SIGMA_A), -DBL_MAX) << "the inputs are copied, never written";
}

TEST(NewEquationGroupBase, AnEquationListedFirstDoesNotSeeLaterResults)
{
    CSimpleVariableValueCollection inputs;
    SetSoil(inputs);

    CTableGroup group;
    // List order is calculation order. The pressure runs while Ka is still missing and counts as
    // 0, so γ·H·0 less a zero cohesion term gives 0, and it is not revisited once Ka is known.
    group.AddDisplayGroup(0, "Pressure then coefficient", {ID_SIGMA_A, ID_KA});
    group.Calculate(&inputs);

    EXPECT_EQ(group.GetValue(VAR_SIGMA_A), 0.0);
    EXPECT_NEAR(group.GetValue(VAR_KA), 1.0 / 3.0, 1e-12);
}

TEST(NewEquationGroupBase, FillDisplayGroupTitlesAndListsTheRowsEquations)
{
    CTableGroup group;
    group.AddDisplayGroup(4, "Lateral Earth Pressure", {ID_KA, 999, ID_SIGMA_A});
    // This row repeats both identifiers, so a fill that ignored the row number would list the
    // pressure twice.
    group.AddDisplayGroup(5, "Pressure only", {ID_KA, ID_SIGMA_A});
    group.HideEquation(ID_KA);

    CEquationDisplayGroup unknown;
    // A row number that was never added returns false and leaves the target's title and equations
    // as they were.
    EXPECT_FALSE(group.FillDisplayGroup(7, &unknown));
    EXPECT_EQ(unknown.GetTitle(), "");
    EXPECT_EQ(unknown.GetEquationCount(), 0);

    CEquationDisplayGroup shown;
    ASSERT_TRUE(group.FillDisplayGroup(4, &shown));
    EXPECT_EQ(shown.GetTitle(), "Lateral Earth Pressure");
    ASSERT_EQ(shown.GetEquationCount(), 1) << "no equation for 999, and Ka is hidden";
    EXPECT_EQ(shown.GetEquation(0)->GetId(), ID_SIGMA_A);
    EXPECT_EQ(shown.GetEquation(1), nullptr);

    CSimpleVariableValueCollection inputs;
    SetSoil(inputs);
    // The equations were already requested for display, and hiding affects only the listing, so
    // the calculation must still reach Ka.
    group.Calculate(&inputs);
    EXPECT_TRUE(group.GetEquation(ID_KA)->IsCalculated()) << "a hidden equation still calculates";
}

TEST(NewEquationGroupBase, FillDisplayCollectionCreatesTheEquationsOnceAndAppendsEachTime)
{
    CTableGroup group;
    group.AddDisplayGroup(0, "Coefficient", {ID_KA});
    group.AddDisplayGroup(1, "Pressure", {ID_SIGMA_A, ID_KA});

    CDisplayGroupedEquationCollection collection;
    // Switched off beforehand so that the check below proves the fill itself turns ownership on.
    collection.SetOwnsGroups(false);
    group.FillDisplayCollection(&collection);
    // The second fill appends two more groups, making four, but creates no equations: the count
    // stays at 1 + 2 = 3, and groups 1 and 3 show the same pressure object.
    group.FillDisplayCollection(&collection);

    EXPECT_TRUE(collection.OwnsGroups());
    EXPECT_EQ(group.m_createCalls, 3) << "an identifier in two rows is created twice";
    ASSERT_EQ(collection.GetGroupCount(), 4);
    EXPECT_EQ(collection.GetGroup(1)->GetTitle(), "Pressure");
    EXPECT_EQ(collection.GetGroup(3)->GetEquation(0), collection.GetGroup(1)->GetEquation(0));
    EXPECT_EQ(collection.GetGroup(1)->GetEquation(1), group.GetEquation(ID_KA)) << "the first of the two is shown";
    EXPECT_EQ(collection.GetGroup(0)->GetEquation(0)->GetValue(), DBL_MAX) << "shown before any calculation";
}

TEST(LogicalEquationGroup, RemappingChoosesTheEquationThatIsCreated)
{
    CTableGroup plain;
    // An arbitrary start value that must survive: with no rule of its own, the group returns false
    // and writes neither output.
    int mapped = 42;
    CEquation* created = nullptr;
    EXPECT_FALSE(plain.RemapEquationId(1, mapped, &created));
    EXPECT_EQ(mapped, 42);
    EXPECT_EQ(created, nullptr);

    CRemappingGroup group;
    group.AddDisplayGroup(0, "Remapped", {1, ID_SIGMA_A});
    CEquationDisplayGroup shown;
    group.FillDisplayGroup(0, &shown);
    ASSERT_EQ(shown.GetEquationCount(), 2);
    EXPECT_EQ(shown.GetEquation(0)->GetId(), ID_KA);
    EXPECT_EQ(shown.GetEquation(1)->GetId(), ID_SIGMA_A);
}

TEST(LogicalEquationGroup, EvaluateConditionFunctionsCreatesOnlyForAChangedIdentifier)
{
    int creates = 0;
    const auto create = [&creates](int id) {
        ++creates;
        return CreateTestEquation(id);
    };
    const auto toKa = [](int, int& target, CEquation**) {
        target = ID_KA;
        return true;
    };
    const auto keep = [](int, int&, CEquation**) { return false; };

    // Starts at 0 so that finding ID_KA afterwards proves the identifier is copied across even
    // when the rule declines.
    int mapped = 0;
    CEquation* created = nullptr;
    EXPECT_FALSE(CTableGroup::EvaluateConditionFunctions(ID_KA, mapped, &created, keep, create));
    EXPECT_EQ(mapped, ID_KA);
    EXPECT_EQ(created, nullptr);

    // The result reports that the rule applied, not that the identifier changed. Ka maps to Ka
    // here, so the answer is true but no equation is made.
    EXPECT_TRUE(CTableGroup::EvaluateConditionFunctions(ID_KA, mapped, &created, toKa, create));
    EXPECT_EQ(created, nullptr) << "the rule kept the identifier";

    // With no place to return an equation, the mapping is still reported but the create function
    // must not run, since its result would leak.
    EXPECT_TRUE(CTableGroup::EvaluateConditionFunctions(5, mapped, nullptr, toKa, create));
    EXPECT_EQ(mapped, ID_KA);
    EXPECT_EQ(creates, 0) << "nowhere to put an equation";

    EXPECT_TRUE(CTableGroup::EvaluateConditionFunctions(5, mapped, &created, toKa, create));
    // An equation returned through the output belongs to the caller.
    const std::unique_ptr<CEquation> owned(created);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetId(), ID_KA);
}

TEST(LogicalEquationGroup, AnEquationTheRuleMadeButNobodyGetsIsDeleted)
{
    CTracedNote::s_deleted = 0;
    // The rule supplies an equation and also changes the identifier, so the create function makes
    // another for σa. That one is returned, and the rule's note, which no one else can reach, has
    // to be deleted inside the call.
    const auto making = [](int, int& target, CEquation** made) {
        *made = new CTracedNote;
        target = ID_SIGMA_A;
        return true;
    };
    int mapped = 0;
    CEquation* created = nullptr;
    CTableGroup::EvaluateConditionFunctions(ID_KA, mapped, &created, making, CreateTestEquation);
    const std::unique_ptr<CEquation> owned(created);
    EXPECT_EQ(CTracedNote::s_deleted, 1);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetId(), ID_SIGMA_A);
}

TEST(LogicalEquationGroup, InAChainOfRulesTheLastEquationMadeWins)
{
    // An earlier edition's rule maps 1 to Ka, a later one Ka to σa; each link makes an equation
    // for its new identifier, and the first one, replaced, is deleted.
    CTracedNote::s_deleted = 0;
    // Ignores the identifier and makes traced notes, because this test follows deletions and not
    // the kind of equation.
    const auto create = [](int) -> CEquation* { return new CTracedNote; };
    const auto earlier = [](int asked, int& target, CEquation**) {
        target = asked == 1 ? ID_KA : asked;
        return asked == 1;
    };
    const auto later = [](int asked, int& target, CEquation**) {
        target = asked == ID_KA ? ID_SIGMA_A : asked;
        return asked == ID_KA;
    };
    int mapped = 0;
    CEquation* created = nullptr;
    EXPECT_TRUE(CTableGroup::EvaluateConditionFunctions(1, mapped, &created, earlier, create));
    // Here mapped is both the identifier asked for and the place for the answer, so old and new
    // have to be compared correctly although they share a variable. The steps are 1 to Ka, then Ka
    // to σa.
    EXPECT_TRUE(CTableGroup::EvaluateConditionFunctions(mapped, mapped, &created, later, create));
    EXPECT_EQ(mapped, ID_SIGMA_A);
    EXPECT_EQ(CTracedNote::s_deleted, 1);
    // The second note is still alive until the caller deletes it, which moves the count from 1 to
    // 2.
    std::unique_ptr<CEquation>(created).reset();
    EXPECT_EQ(CTracedNote::s_deleted, 2);
}
