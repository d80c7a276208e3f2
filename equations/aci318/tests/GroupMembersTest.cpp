#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/aci318/tests/ACI14TestSupport.h"

using namespace aci318test;

namespace {

class GroupMembersTest : public ACI318EquationTest {};

// A 12 in stem of 4000 psi concrete with No. 6 bars of Grade 60 at 12 in (0.44 in²/ft, d 9.6 in),
// per inch of wall: Mu 10 k·ft/ft, Vu 2.4 k/ft; the bars are straight, uncoated and vertical,
// lapped 36 in against a class B lap of 1.3·21.3 in; No. 5 horizontal bars at 10 in.
// φMn = 0.9·0.0367·60000·(9.625 − 0.647/2) = 18,417 lb·in/in.
CRecordingProvider Stem()
{
    return CRecordingProvider{
        {VAR_FC, 4000.0}, {VAR_FY, 60000.0}, {VAR_D, 9.625}, {VAR_H, 12.0}, {VAR_SM, 24.0},
        {VAR_UNREINFORCED, 0.0}, {VAR_FOOTING_SECTION, 0.0}, {VAR_AS_PER_LENGTH, 0.44 / 12.0},
        {VAR_AG_PER_LENGTH, 12.0}, {VAR_RHO, 0.44 / 12.0 / 9.625}, {VAR_MU_PER_LENGTH, 10000.0},
        {VAR_VU_PER_LENGTH, 200.0}, {VAR_NU_PER_LENGTH, 100.0}, {VAR_PHI_MN_PER_LENGTH, 18417.0},
        {VAR_PHI_VN_PER_LENGTH, 900.0}, {VAR_DB, 0.75}, {VAR_CAST_BELOW_DEPTH, 0.0},
        {VAR_HORIZONTAL_BARS, 0.0}, {VAR_EPOXY_COATED, 0.0}, {VAR_COVER, 2.0}, {VAR_S_CLEAR, 11.25},
        {VAR_S, 12.0}, {VAR_HOOKED, 0.0}, {VAR_HOOK_EXTENSION_COVER, 2.0}, {VAR_HOOK_SIDE_COVER, 2.5},
        {VAR_LD_PROVIDED, 30.0}, {VAR_EXCESS_REDUCTION, 0.0}, {VAR_L_LAP_PROVIDED, 36.0},
        {VAR_S_SPLICE, 5.0}, {VAR_L_LAP, 27.7}, {VAR_L_EXT, 12.0}, {VAR_CUTOFF_CHECK_NOT_NEEDED, 0.0},
        {VAR_AS_HORZ, 0.31}, {VAR_S_HORZ, 10.0}, {VAR_T_ST, 12.0}, {VAR_T_WALL, 12.0},
        {VAR_DB_HORZ, 0.625}, {VAR_AST_ST, 0.31}, {VAR_S_ST, 10.0},
    };
}

} // namespace

TEST_F(GroupMembersTest, EveryMemberOfTheGroupsCalculatesFromAStem)
{
    struct Case {
        int id;
        bool aci19;
    };
    const Case cases[] = {
        {4087, false}, {4090, false}, {4091, false}, {4095, false}, {4104, false}, {4105, false}, {4162, false},
        {4163, false}, {4164, false}, {4169, false}, {4170, false}, {4171, false}, {4184, false}, {4185, false},
        {4188, false}, {4189, false}, {4217, false}, {4219, false}, {4220, false}, {4087, true},  {4090, true},
        {4091, true},  {4162, true},  {4163, true},  {4164, true},  {4169, true},  {4170, true},  {4171, true},
        {4184, true},  {4185, true},  {4188, true},  {4189, true},  {4217, true},  {4219, true},  {4220, true},
        {7009, true},
    };
    for (const Case& c : cases) {
        const CACI19ModeGuard mode(c.aci19);
        CRecordingProvider values = Stem();
        const std::unique_ptr<CEquation> equation(c.id >= 7000 ? CreateACI19Equation(c.id) : CreateACI14Equation(c.id));
        ASSERT_NE(equation, nullptr) << c.id;
        equation->Calculate(&values);
        std::string missing;
        for (const CString& name : equation->GetNotCalculableVariables())
            missing += std::string(name.GetString()) + " ";
        EXPECT_TRUE(equation->IsCalculable()) << c.id << (c.aci19 ? " (ACI 318-19)" : "") << ": " << missing;
        EXPECT_FALSE(equation->IsViolated()) << c.id << (c.aci19 ? " (ACI 318-19)" : "");
    }
}
