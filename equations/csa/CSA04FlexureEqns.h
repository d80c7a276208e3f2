#pragma once
// Flexure of CSA A23.3-04: the stress block of 10.1.7 (α1, β1 without floors), Mr of 10.1 where
// the tension steel yields (c/d at most 700/(700 + fy) of 10.5.2, shown as a check) or the
// strain-compatibility resistance given; deep members by 10.7 where a»b/h < 2 (the test switch 300
// off); plain concrete (clause 22) for an unreinforced member; the moment checks, and the least
// flexural steel of 10.5.1 waived by 10.5.1.3. Per length of wall, and of a section.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/csa/CSA04DeepMemberEqns.h"
#include "equations/csa/CSA04EquationsBase.h"
#include "equations/csa/CSA04PlainConcreteEqns.h"
#include "equations/csa/CSA04ResistanceFactorEqns.h"
#include "equations/csa/MinimumFlexuralSteelKinds.h"
#include "equations/csa/MinimumReinforcementEqns.h"
#include "equations/csa/MomentResistanceEqns.h"
#include "equations/csa/StressBlockKinds.h"
#include "framework/equations/SubEquation.h"

// α1 = 0.85 − 0.0015·f'c
class C10_1_7cAlpha1Eqn_CSA04 final : public CStressBlockFactorEqn_CSA<CCSA04Equation<6003>> {
public:
    C10_1_7cAlpha1Eqn_CSA04();
};

// β1 = 0.97 − 0.0025·f'c
class C10_1_7cBeta1Eqn_CSA04 final : public CStressBlockFactorEqn_CSA<CCSA04Equation<6004>> {
public:
    C10_1_7cBeta1Eqn_CSA04();
};

class C10_1_7abStressBlockDepthaAssumingYieldEqn_CSA04 final
    : public CStressBlockDepthPerLengthEqn_CSA<CCSA04Equation<6002>> {};

class C10_1_7NeutralAxisDepthcAssumingYieldEqn_CSA04 final : public CNeutralAxisDepthEqn_CSA<CCSA04Equation<6001>> {};

class C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA04 final
    : public CMrAssumingYieldEqn_CSA<CCSA04Equation<6000>> {
public:
    C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA04()
        : CMrAssumingYieldEqn_CSA({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH, kMrAssumingYieldPerLengthFormula,
                                   BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
    {
    }
};

class C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA04 final
    : public CMinFlexuralReinfPerLengthEqn_CSA<CCSA04Equation<6005>> {};

// c/d against 700/(700 + fy), a check: satisfied where the steel yields.
class C10_5_2RebarYieldCheckEqn_CSA04 final : public CCSA04Equation<6054> {
public:
    C10_5_2RebarYieldCheckEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_c, m_d, m_fyMPa, m_cOverD, m_limit;
};

// Whether the steel yields: the yield flag and its sentence.
class C10_5_2RebarYieldTestEqn_CSA04 final : public CCSA04Equation<6055> {
public:
    C10_5_2RebarYieldTestEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_cSC, m_c, m_d, m_fyMPa, m_yields;
};

// Mr per length of one layer of bars: by the stress block where the steel yields, else the
// strain-compatibility resistance given.
class C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04 final : public CCSA04Equation<6051> {
public:
    C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_c, m_mrSC, m_d, m_fyMPa, m_cSC, m_fcMPa, m_fy, m_as, m_phiC, m_fc, m_mr, m_cOverD, m_limit,
        m_yields, m_alpha1, m_a, m_phiS;
    CSubEquation<C10_5_2RebarYieldCheckEqn_CSA04> m_yieldCheck;
    CSubEquation<C10_5_2RebarYieldTestEqn_CSA04> m_yieldTest;
    CSubEquation<C10_1_7cAlpha1Eqn_CSA04> m_alpha1Eqn;
    CSubEquation<C10_1_7abStressBlockDepthaAssumingYieldEqn_CSA04> m_aEqn;
    CSubEquation<C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA04> m_mrEqn;
    CSubEquation<C8_4_3PhiSEqn_CSA94> m_phiSEqn;
};

// The test of 10.7 the moment classes share: deep beam theory applies where the switch 300 is 0.0
// and a»b/h < 2 (a»b and h then required); the ratio and the verdict are shown as notes.
template <int Id>
class CDeepMemberTestEqn_CSA04 : public CCSA04Equation<Id> {
protected:
    bool DeepBeamTheoryApplies(const CGuardedDouble& shearSpan, const CGuardedDouble& h, double testOff);
};

// What the per-length moment classes hold to hand on to their sub-equations: the inputs of the
// plain and of the reinforced road, and the cells of the values their sub-equations publish.
template <int Id>
class CMrPerLengthCellsEqn_CSA04 : public CDeepMemberTestEqn_CSA04<Id> {
protected:
    void DeclarePlainInputs();
    void DeclareReinforcedInputs();
    void DeclareResults();

    CGuardedDouble m_unreinforced, m_memberKind, m_selector, m_lc, m_t, m_s, m_pf, m_ag, m_mf;
    CGuardedDouble m_fc, m_fcMPa, m_shearSpan, m_h, m_testOff, m_fy, m_as, m_c, m_mrSC, m_d, m_fyMPa, m_cSC, m_vf,
        m_mfSection;
    CGuardedDouble m_mr, m_fTens, m_fComp, m_k, m_fTensMPa, m_mrt, m_mrc, m_lambda, m_fTensActual, m_cOverD, m_limit,
        m_yields, m_alpha1, m_a, m_z, m_phiS, m_phiC, m_beta1;
};

// Mr per length of a reinforced member: deep beam theory (10.7) or one layer of bars.
class C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04 final : public CMrPerLengthCellsEqn_CSA04<6047> {
public:
    C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04();
    double Compute() override;

private:
    CSubEquation<CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04> m_deepMr;
    CSubEquation<C10_7_1DeepFlexuralMemberAnalysisPerLengthEqn_CSA04> m_deepAnalysis;
    CSubEquation<C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04> m_oneLayer;
    CSubEquation<C8_4_2PhiCEqn_CSA04> m_phiCEqn;
    CSubEquation<C10_1_7cBeta1Eqn_CSA04> m_beta1Eqn;
};

// Mr per length: the plain-concrete resistance of clause 22 for an unreinforced member (303 set),
// else that of the reinforced member; published, its own value 0.0.
class C10MomentCapacityFullCalcPerLengthEqn_CSA04 final : public CMrPerLengthCellsEqn_CSA04<6048> {
public:
    C10MomentCapacityFullCalcPerLengthEqn_CSA04();
    double Compute() override;

private:
    CSubEquation<C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04> m_plain;
    CSubEquation<C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04> m_reinforced;
};

// Mr per length, as the full calculation works it, against Mf per length.
class C10MomentCheckPerLengthEqn_CSA04 final : public CMrPerLengthCellsEqn_CSA04<6049> {
public:
    C10MomentCheckPerLengthEqn_CSA04();
    double Compute() override;

private:
    CSubEquation<C10MomentCapacityFullCalcPerLengthEqn_CSA04> m_capacity;
};

// Mr per length against Mf per length, both given
class C10MomentCheckSimplePerLengthEqn_CSA04 final : public CLabelledCheckEqn<CCSA04Equation<6050>> {
public:
    C10MomentCheckSimplePerLengthEqn_CSA04()
        : CLabelledCheckEqn({VAR_PHI_MN_PER_LENGTH, "M\xBBr~p~l = ", VAR_MU_PER_LENGTH, "M\xBB" "f~p~l = ", MOMENT_PER_LENGTH})
    {
    }
};

// As per length against the least flexural steel of the stem or 0.002·Ag of a footing, waived
// where Mr is at least (4/3)·Mf.
class C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA04 final
    : public CMinFlexuralReinfCheckEqn_CSA<CCSA04Equation<6053>, C7_8_1MinReinfAreaForSlabFootingPerLengthEqn_CSA94,
                                           C10_5_1_2MinReinfForFlexuralMemberPerLengthEqn_CSA04> {
public:
    C10_5_1MinReinfCheckForFlexuralMemberPerLengthEqn_CSA04()
        : CMinFlexuralReinfCheckEqn_CSA("Check is waived per CSA-04 10.5.1.3")
    {
    }
};

// Mr of a section by the clause classes of CSA A23.3-94 with φc of this edition: by yield where
// c/d is at most its limit, else the strain-compatibility resistance given; no line of its own.
class C10_5MomentCapacityEqn_CSA04 final : public CCSA04Equation<6052> {
public:
    C10_5MomentCapacityEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_as, m_fy, m_fc, m_b, m_d, m_fyMPa, m_mrSC, m_fcMPa, m_a, m_c, m_cOverD, m_limit, m_mr, m_phiC,
        m_phiS, m_alpha1, m_beta1;
    CSubEquation<CaCalculationEqn_CSA94> m_aEqn;
    CSubEquation<C10_1_7cCalculationEqn_CSA94> m_cEqn;
    CSubEquation<C10_5_2coverdEqn_CSA94> m_cOverDEqn;
    CSubEquation<C10_5_2coverdlimitEqn_CSA94> m_limitEqn;
    CSubEquation<CMomentCapacityFromSCEqn_CSA94> m_strainCompatibility;
    CSubEquation<CMomentCapacityWithYieldEqn_CSA94> m_mrEqn;
    CSubEquation<C8_4_2PhiCEqn_CSA04> m_phiCEqn;
    CSubEquation<C8_4_3PhiSEqn_CSA94> m_phiSEqn;
    CSubEquation<C10_1_7Alpha1CalculationEqn_CSA94> m_alpha1Eqn;
    CSubEquation<C10_1_7Beta1CalculationEqn_CSA94> m_beta1Eqn;
};

// Mr of a section: deep beam theory (10.7) or the section's resistance.
class C10MomentCapacityFullCalcEqn_CSA04 final : public CDeepMemberTestEqn_CSA04<6046> {
public:
    C10MomentCapacityFullCalcEqn_CSA04();
    double Compute() override;

private:
    CGuardedDouble m_shearSpan, m_h, m_testOff, m_as, m_fy, m_fc, m_b, m_d, m_fyMPa, m_mrSC, m_fcMPa, m_vf, m_mf, m_mr,
        m_a, m_c, m_cOverD, m_limit, m_phiC, m_alpha1, m_beta1, m_z, m_phiS;
    CSubEquation<C10_5MomentCapacityEqn_CSA04> m_section;
    CSubEquation<C10_7_1DeepFlexuralMemberAnalysisEqn_CSA04> m_deepAnalysis;
};
