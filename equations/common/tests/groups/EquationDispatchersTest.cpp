/*
 * Checks how the group dispatchers choose between registered libraries: a later library that
 * claims an identifier and makes an equation replaces the earlier one. Each test registers pairs
 * of a claim function and a create function, then asks a dispatcher for an identifier and reads
 * the library name back as formula text.
 */
#include "equations/common/groups/EquationDispatchers.h"
#include "equations/common/groups/EquationLibraries.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/SimpleNoteEquation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CCountedEqn : public CSimpleNoteEquation {
public:
    CCountedEqn(int id, const char* library) : CSimpleNoteEquation(library, id) {}
    ~CCountedEqn() override { ++s_deleted; }
    // Shared by all instances, so a test has to reset it before counting.
    static inline int s_deleted = 0;
};

bool IsLowId(int id) { return id >= 0 && id <= 3; }
CEquation* CreateOld(int id) { return new CCountedEqn(id, "ACI 318-02"); }
CEquation* CreateNew(int id) { return new CCountedEqn(id, "ACI 318-11"); }
bool IsAnyId(int) { return true; }
CEquation* CreateNothing(int) { return nullptr; }

class EquationDispatchersTest : public EquationLibrariesTest {};

} // namespace

TEST_F(EquationDispatchersTest, TheLastLibraryThatClaimsAnIdentifierWinsAndNothingLeaks)
{
    RegisterEquationLibrary(EEquationLibrary::ACI02, {IsLowId, CreateOld});
    RegisterEquationLibrary(EEquationLibrary::ACI11, {IsLowId, CreateNew});
    CCountedEqn::s_deleted = 0;

    // Both libraries claim 2, so two equations are made and one is returned.
    const std::unique_ptr<CEquation> equation(CreateGroupEquationACI11(2));
    ASSERT_NE(equation, nullptr);
    EXPECT_EQ(equation->GetFormulaText(), "ACI 318-11");
    EXPECT_EQ(CCountedEqn::s_deleted, 1) << "the earlier library's equation is deleted";

    const std::unique_ptr<CEquation> older(CreateGroupEquationACI08(2));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->GetFormulaText(), "ACI 318-02") << "ACI 318-08 does not ask ACI 318-11";
    EXPECT_EQ(CreateGroupEquationACI11(4), nullptr) << "no library claims it";
}

TEST_F(EquationDispatchersTest, ALibraryThatClaimsButMakesNothingKeepsTheEarlierEquation)
{
    RegisterEquationLibrary(EEquationLibrary::ACI02, {IsLowId, CreateOld});
    // Claims every identifier but returns null, which must not displace the equation already made
    // by ACI02.
    RegisterEquationLibrary(EEquationLibrary::ACI05, {IsAnyId, CreateNothing});
    const std::unique_ptr<CEquation> equation(CreateGroupEquationACI05(1));
    ASSERT_NE(equation, nullptr);
    EXPECT_EQ(equation->GetFormulaText(), "ACI 318-02");
}

// Nothing is registered here, so the dispatchers must return null.
TEST_F(EquationDispatchersTest, AnUnregisteredLibraryIsNotAsked)
{
    EXPECT_EQ(CreateGroupEquationRW(13040), nullptr);
    EXPECT_EQ(CreateGroupEquationACI19(4151), nullptr);
}
