#pragma once
// Lap splices (ACI 318-14 25.5), the clear spacing of bars in compression members (25.2.3) and
// the ties of compression members (25.7.2).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StraightDevelopmentEqns.h"
#include "equations/aci318/SpliceAndCutoffKinds.h"
#include "equations/common/StatementEqn.h"

// l_lap = 1.3·ld, the class B tension lap splice (25.5.2.1)
class C25_5_2_1LapSpliceLengthClassBEqn_ACI14 final : public CClassBLapSpliceEqn<CACI14Equation<4071>> {
public:
    C25_5_2_1LapSpliceLengthClassBEqn_ACI14() : CClassBLapSpliceEqn({VAR_L_LAP, VAR_LD, kClassBLapFormula}) {}
};

// The transverse spacing of spliced bars, not more than l_lap/5 and 6 in (25.5.1.3).
class C25_5_1_3LapSpliceTransverseSpacingCheckEqn_ACI14 final
    : public CLapSpliceTransverseSpacingCheckEqn<CACI14Equation<4219>> {};

// The lap provided against the class B length of the straight development length without the
// excess-reinforcement reduction (25.5.2).
class C25_5_2TensionLapSpliceLengthCheckEqn_ACI14 final : public CStraightDevelopmentEquation<4220> {
public:
    C25_5_2TensionLapSpliceLengthCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_lap, m_reductionAllowed, m_ratio, m_provided;
    CSubEquation<C25_4_2StraightDevelopmentLengthEqn_ACI14> m_straight;
    CSubEquation<C25_5_2_1LapSpliceLengthClassBEqn_ACI14> m_classB;
    CSubEquation<C25_4_10DisableExcessReinforcementReductionEqn_ACI14> m_disable;
};

// The clear spacing of longitudinal bars of compression members against the greatest of
// 1.5 in, 1.5·db and (4/3)·dagg (25.2.3).
class C25_2_3CompressionBarClearSpacingCheckEqn_ACI14 final : public CACI14Equation<4186> {
public:
    C25_2_3CompressionBarClearSpacingCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_clearSpacing, m_aggregate, m_db;
};

// The clear spacing of ties, at least (4/3)·dagg (25.7.2.1a).
class C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14 final : public CACI14Equation<4221> {
public:
    C25_7_2_1aTieMaxClearSpacingCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_clearSpacing, m_aggregate;
};

// The centre-to-centre spacing of ties, not more than the least of the least dimension, 16·db
// and 48·dtie (25.7.2.1b).
class C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14 final : public CACI14Equation<4222> {
public:
    C25_7_2_1bTieMaxCtrToCtrSpacingCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_maximum, m_spacing, m_leastDimension, m_db, m_tieDiameter;
};

// The tie size (25.7.2.2): No. 3 ties for longitudinal bars up to 1.25 in, No. 4 for larger.
class C25_7_2_2TieSizeCheckEqn_ACI14 final : public CACI14Equation<4223> {
public:
    C25_7_2_2TieSizeCheckEqn_ACI14();
    CString GetCodeNote() const override;
    CString GetDeveloperNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_minimum, m_db, m_tieDiameter;
};

// Lateral support of longitudinal bars (25.7.2.3), stated as met.
class C25_7_2_3aLongitudinalBarSupportEqn_ACI14 final : public CStatementEqn<CACI14Equation<4224>> {
public:
    C25_7_2_3aLongitudinalBarSupportEqn_ACI14()
        : CStatementEqn("Corner and alternate longitudinal bars are laterally supported by tie corners.")
    {
    }
};

class C25_7_2_3bLongitudinalBarSupportEqn_ACI14 final : public CStatementEqn<CACI14Equation<4225>> {
public:
    C25_7_2_3bLongitudinalBarSupportEqn_ACI14()
        : CStatementEqn("No unsupported bar is further than 6 in. from a laterally supported bar.")
    {
    }
};
