#pragma once
// φVc of a member with shear reinforcement by Table 22.5.5.1: cases (a) and (b), the smaller
// governing, where Av is at least Av,min, else case (c); the axial term limited to 0.05f'c and
// Vc to 5λ√f'c·bw·d. 7007 chooses the case and publishes it; 7008 works out the case it is given.

#include "equations/aci318/aci318_14/SectionShearEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"
#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"

// What both hold: φVc, Vc (the limited value), the section's inputs and Ag = bw·h, which the
// axial term and the cases share; the sub-equations of the three cases and the limits.
template <int Id>
class CShearReinforcedMemberEquation : public CACI19Equation<Id> {
protected:
    void DeclareResultCells()
    {
        this->DeclareCells({
            {m_phiVc, VAR_PHI_VC, CELL_PUBLISHED},
            {m_vc, VAR_VC, CELL_BOUND},
        });
    }
    void DeclareSectionCells()
    {
        this->DeclareCells({
            {m_phi, VAR_PHI_V, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_d, VAR_D, CELL_INPUT},
            {m_bw, VAR_BW, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_nu, VAR_NU, CELL_INPUT},
            {m_ag, VAR_AG, CELL_BOUND},
            {m_rho, VAR_RHO, CELL_INPUT},
        });
    }
    // 7006 takes Ag = bw·h, as the cases do; where its limit controls, the cases take 0.05·f'c.
    void ShowAxialTerm(std::initializer_list<COneWayShearCapacityEquationBase*> cases)
    {
        m_ag = m_bw * m_h;
        m_axialTerm->SetConcreteStrengthForLimit(m_fc);
        this->CalculateSubEquation(m_axialTerm, true);
        if (m_axialTerm->IsLimitControlling()) {
            for (COneWayShearCapacityEquationBase* shearCase : cases)
                shearCase->SetLimitedAxialTerm(0.05 * m_fc);
        }
    }
    // Vc at most 5λ√f'c·bw·d, then φVc.
    double LimitAndFactor()
    {
        m_upperLimit->ApplyUpperLimit(&m_vc, &this->GetVariables());
        this->CalculateSubEquation(m_upperLimit, true);
        return this->ShowChosen(m_phiVcEqn, m_phiVc);
    }

    CGuardedDouble m_phiVc, m_vc, m_phi, m_fc, m_d, m_bw, m_h, m_nu, m_ag, m_rho;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19> m_axialTerm;
    CSubEquation<C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19> m_caseA;
    CSubEquation<C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19> m_caseB;
    CSubEquation<C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19> m_caseC;
    CSubEquation<C22_5_5_1_1VcUpperLimitExpr_ACI19> m_upperLimit;
    CSubEquation<C22_5_1_1ShearCapacityphiVcFromVcEqn_ACI14> m_phiVcEqn;
};

// Chooses the case by Av against Av,min and publishes it (1 (a), 2 (b), 3 (c)).
class C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19 final : public CShearReinforcedMemberEquation<7007> {
public:
    C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_case, m_av, m_footing, m_s, m_fyt;
    CSubEquation<C10_6_2_2MinimumShearReinforcementForColumns_ACI19> m_avMinEqn;
};

// φVc by the case given (1, 2 or 3), shown without its case label.
class C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19 final : public CShearReinforcedMemberEquation<7008> {
public:
    C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19();
    double Compute() override;

private:
    CGuardedDouble m_case, m_footing;
};
