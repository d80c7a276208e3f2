#pragma once
// Bar cut-offs and lap splices of ACI 318-02: the extension of cut-off bars (12.10.3), the
// shear where they end (12.10.5), the transverse spacing of spliced bars (12.14.2.3), the
// class B lap (12.15.1, also of the chapter 21 length) and the check of the lap provided, whose
// kind the later editions reuse over their own straight development length.

#include "equations/aci318/SpliceAndCutoffKinds.h"
#include "equations/aci318/aci318_02/StraightDevelopmentEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// l_lap = 1.3·ld
class C12_15_1LapSpliceLengthClassBEqn_ACI02 final : public CClassBLapSpliceEqn<CACI02Equation<70>> {
public:
    C12_15_1LapSpliceLengthClassBEqn_ACI02() : CClassBLapSpliceEqn({VAR_L_LAP, VAR_LD, kClassBLapFormula}) {}
};

// l_spl = 1.3·ld of chapter 21
class C12_15_1LapSpliceLengthClassBForCh21Eqn_ACI02 final : public CClassBLapSpliceEqn<CACI02Equation<87>> {
public:
    C12_15_1LapSpliceLengthClassBForCh21Eqn_ACI02()
        : CClassBLapSpliceEqn({VAR_L_LAP_SEISMIC, VAR_LD_SEISMIC, "l\xBBs\xBBp\xBBl=1.3*l\xBB" "d~s = 1.3*(%s) = %s"})
    {
    }
};

// The extension of cut-off bars past the point where they are no longer needed (12.10.3)
class C12_10_3CutoffExtensionCheckEqn_ACI02 final : public CCutoffExtensionCheckEqn<CACI02Equation<186>> {};

// Vu at the cut-off not more than (2/3)·φVn (12.10.5), of a section
class C12_10_5CutoffTerminationCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<187>> {
public:
    C12_10_5CutoffTerminationCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_VU, VAR_PHI_VN, IsTwoThirdsOfSecondValueAtLeastFirst, CutoffSectionShearCheckText})
    {
    }
};

// and per length of wall
class C12_10_5CutoffTerminationCheckPerLengthEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<188>> {
public:
    C12_10_5CutoffTerminationCheckPerLengthEqn_ACI02()
        : CTwoCellCheckEqn({VAR_VU_PER_LENGTH, VAR_PHI_VN_PER_LENGTH, IsTwoThirdsOfSecondValueAtLeastFirst, CutoffShearCheckText})
    {
    }
};

// The transverse spacing of spliced bars, not more than l_lap/5 and 6 in (12.14.2.3)
class C12_14_2_3LapSpliceTransverseSpacingCheckEqn_ACI02 final
    : public CLapSpliceTransverseSpacingCheckEqn<CACI02Equation<189>> {};

// The lap provided against the class B length of a straight development length (TStraight)
// without the excess-reinforcement reduction.
template <class TBase, class TStraight>
class CTensionLapSpliceCheckEqn : public CStraightDevelopmentCells<TBase> {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_disable, false);
        this->ShowEach({m_straight, m_classB});
        const bool passed = this->ConcludeCheck(IsFourteenthValueAtLeastEleventh(*this), {m_provided, m_lap});
        this->SetFormulaText(TensionLapSpliceCheckText(*this, passed));
        return 0.0;
    }

protected:
    // The lap provided is the check's own demand; the rest is the straight development length's.
    CTensionLapSpliceCheckEqn()
    {
        this->DeclareResultCells(CELL_BOUND);
        this->DeclareCells({
            {m_lap, VAR_L_LAP, CELL_BOUND},
            {m_reductionAllowed, VAR_EXCESS_REDUCTION, CELL_BOUND},
            {m_ratio, VAR_EXCESS_REINFORCEMENT_RATIO, CELL_BOUND},
            {m_provided, VAR_L_LAP_PROVIDED, CELL_REQUIRED_INPUT},
        });
        this->DeclareBarInputs();
    }

private:
    CGuardedDouble m_lap, m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<TStraight> m_straight;
    CSubEquation<C12_15_1LapSpliceLengthClassBEqn_ACI02> m_classB;
    CSubEquation<C12DisableExcessReinforcementReductionEqn_ACI02> m_disable;
};

// The lap provided against the class B length of the straight development length without the
// excess-reinforcement reduction.
class C12_15_2TensionLapSpliceLengthCheckEqn_ACI02 final
    : public CTensionLapSpliceCheckEqn<CACI02Equation<190>, C12_2_3StraightDevelopmentLengthEqn_ACI02> {};
