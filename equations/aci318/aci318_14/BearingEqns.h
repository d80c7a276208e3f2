#pragma once
// Bearing strength of concrete (ACI 318-14 22.8.3): Bn of the loaded area, with the increase
// for a larger supporting area, the areas shown, and the check.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// Bn = 0.85·f'c·A1
class C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14 final : public CACI14Equation<4062> {
public:
    C22_8_3_2ConcreteBearingCapacitySimpleEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return "(supporting surface not larger than loaded area)"; }
    double Compute() override { return m_bn = 0.85 * m_fc * m_a1; }

private:
    CGuardedDouble m_bn, m_fc, m_a1;
};

class C22_8_3_2FootingAreaEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4179>> {
public:
    C22_8_3_2FootingAreaEchoEqn_ACI14() : CEchoEqn({VAR_A2, "A\xBB" "2 = ", AREA, "(modified footing area)"}) {}
};

class C22_8_3_2ColumnAreaEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4180>> {
public:
    C22_8_3_2ColumnAreaEchoEqn_ACI14() : CEchoEqn({VAR_A1, "A\xBB" "1 = ", AREA, "(column area)"}) {}
};

// Bn = √(A2/A1)·0.85·f'c·A1, not more than 2·0.85·f'c·A1; A1 is published again as Ag.
class C22_8_3_2ConcreteBearingCapacityEqn_ACI14 final : public CACI14Equation<4181> {
public:
    C22_8_3_2ConcreteBearingCapacityEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_bn, m_ag, m_a2, m_a1, m_fc;
};

// φPnb against Pu,b.
class C22_8_3_1BearingCheckEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4182>> {
public:
    C22_8_3_1BearingCheckEqn_ACI14() : CTwoCellCheckEqn({VAR_PHI_PNB, VAR_PUB, IsFirstValueAtLeastSecond, BearingCheckText}) {}
    CString GetDeveloperNote() const override
    {
        return "The clause's own symbols serve concrete bearing alone, while this check includes the bars; "
               "a fully worked example would be welcome.";
    }
};
