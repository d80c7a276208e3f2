#pragma once
// φMn per length of wall in full (a reinforced section by the stress block, an unreinforced one
// by the plain-concrete provisions of chapter 22) and the moment checks of ACI 318-02; the
// full calculation and its check are kinds, over the edition's φ of plain concrete.

#include "equations/aci318/FlexurePhi.h"
#include "equations/aci318/aci318_02/FlexuralStrengthEqns.h"
#include "equations/aci318/aci318_02/PlainConcreteEqns.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// The values the unreinforced flag takes.
inline constexpr double kUnreinforcedFlagValues[] = {0.0, 1.0};

// What the per-length moment calculation and its check both hold first: φMn per length and
// the cells of the sub-equations' results. Each input is required by the sub-equation that
// uses it on the path taken. The edition gives φ of plain concrete (TPhiPlain).
template <class TBase, class TPhiPlain>
class CMomentPerLengthKind : public TBase {
protected:
    CMomentPerLengthKind()
    {
        this->DeclareCells({
            {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_mn, VAR_MN_PER_LENGTH, CELL_BOUND},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
            {m_a, VAR_A_BLOCK, CELL_BOUND},
            {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        });
    }
    // φ for flexure: 0.9, or less for a reinforced section short of tension-controlled (9.3.2.2).
    void CalculatePhiMoment()
    {
        this->CalculateSubEquation(m_phiMomentEqn, false);
        if (m_unreinforced == 0.0)
            m_phiMoment = PhiFromSectionStrainACI14(m_fy, m_fc, m_d, m_as);
    }
    // The note and the plain-concrete Mn and φ, shown.
    void ShowPlainRoad()
    {
        this->AddNote("Unreinforced, use plain concrete provisions:  ACI 22.5.1");
        this->ShowEach({m_plainMn, m_phiPlainEqn});
    }

    CGuardedDouble m_phiMn, m_mn, m_hPlain, m_smPlain, m_phiPlain, m_a, m_phiMoment, m_unreinforced, m_as, m_fy, m_d, m_s,
        m_h, m_castOnSoil, m_fc;
    CSubEquation<C10_2MomentCapacityphiMnPerLengthEqn_ACI02> m_reinforcedPhiMn;
    CSubEquation<C22_5_1ControllingMnPerLengthEqn_ACI02> m_plainMn;
    CSubEquation<TPhiPlain> m_phiPlainEqn;
    CSubEquation<C22_5_1phiMnFromMnPerLengthEqn_ACI02> m_plainPhiMn;
    CSubEquation<CStressBlockDepthaPerLengthEqn_ACI02> m_stressBlock;
    CSubEquation<C9_3_2PhiMEqn_ACI02> m_phiMomentEqn;
};

// φMn per length: the stress block and φMn of a reinforced section (303 = 0) or the
// plain-concrete strength of 22.5.1 (303 = 1); published, its own value 0.0. The reinforced road
// shows the stress block and one φMn line; the value is that of the unshown twin, which works
// the same formula from the same cells.
template <class TBase, class TPhiPlain>
class CMomentCapacityFullCalcPerLengthEqn : public CMomentPerLengthKind<TBase, TPhiPlain> {
public:
    double Compute() override
    {
        if (this->m_unreinforced == 0.0) {
            this->CalculatePhiMoment();
            this->ShowEach({this->m_stressBlock, m_shownPhiMn});
            this->m_phiMn = this->GetSubEquationValue(this->m_reinforcedPhiMn);
            return 0.0;
        }
        this->ShowPlainRoad();
        this->CalculateSubEquation(this->m_plainPhiMn, true);
        this->m_phiMn = this->m_plainPhiMn->GetValue();
        return 0.0;
    }

protected:
    CMomentCapacityFullCalcPerLengthEqn()
    {
        this->DeclareCells({
            {this->m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kUnreinforcedFlagValues},
            {this->m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
            {this->m_fy, VAR_FY, CELL_INPUT},
            {this->m_d, VAR_D, CELL_INPUT},
            {this->m_s, VAR_SM, CELL_INPUT},
            {this->m_h, VAR_H, CELL_INPUT},
            {this->m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {this->m_fc, VAR_FC, CELL_INPUT},
        });
    }

private:
    CSubEquation<C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02> m_shownPhiMn;
};

// φMn per length, as the full calculation works it, against Mu per length.
template <class TBase, class TPhiPlain>
class CMomentCheckPerLengthEqn : public CMomentPerLengthKind<TBase, TPhiPlain> {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->CalculatePhiMoment();
        CEquation* strength = this->m_reinforcedPhiMn;
        if (this->m_unreinforced == 0.0) {
            this->CalculateSubEquation(this->m_stressBlock, true);
        } else {
            this->ShowPlainRoad();
            strength = this->m_plainPhiMn;
        }
        this->CalculateSubEquation(strength, true);
        this->m_phiMn = strength->GetValue();
        const bool passed = this->ConcludeCheck(this->m_phiMn >= m_mu, {this->m_phiMn, m_mu});
        this->SetFormulaText(ComparisonText("\xA7" "fM\xBBn~p~l = " + this->Q(this->m_phiMn, ERole::MOMENT_PER_LENGTH),
                                            EComparisonSense::AT_LEAST, passed,
                                            "M\xBBu~p~l = " + this->Q(m_mu, ERole::MOMENT_PER_LENGTH)));
        return 0.0;
    }

protected:
    CMomentCheckPerLengthEqn()
    {
        this->DeclareCells({
            {m_mu, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
            {this->m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kUnreinforcedFlagValues},
            {this->m_s, VAR_SM, CELL_INPUT},
            {this->m_h, VAR_H, CELL_INPUT},
            {this->m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {this->m_fc, VAR_FC, CELL_INPUT},
            {this->m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
            {this->m_fy, VAR_FY, CELL_INPUT},
            {this->m_d, VAR_D, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_mu;
};

// φMn per length: the stress block and φMn of a reinforced section (303 = 0) or the
// plain-concrete strength of 22.5.1 (303 = 1); published, its own value 0.0.
class CMomentCapacityFullCalcPerLengthEqn_ACI02 final
    : public CMomentCapacityFullCalcPerLengthEqn<CACI02Equation<239>, C9_3_5PhiPlainConcreteEqn_ACI02> {};

// φMn per length, as the full calculation works it, against Mu per length.
class CMomentCheckPerLengthEqn_ACI02 final : public CMomentCheckPerLengthEqn<CACI02Equation<240>, C9_3_5PhiPlainConcreteEqn_ACI02> {};

// φMn per length against Mu per length, both given
class CMomentCheckSimplePerLengthEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<241>> {
public:
    CMomentCheckSimplePerLengthEqn_ACI02()
        : CTwoCellCheckEqn({VAR_PHI_MN_PER_LENGTH, VAR_MU_PER_LENGTH, IsFirstValueAtLeastSecond, MomentPerLengthCheckText})
    {
    }
};

// φMn against Mu of a section, both given
class C10FlexureCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<121>> {
public:
    C10FlexureCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_MN, VAR_MU, IsFirstValueAtLeastSecond, MomentCheckText}) {}
};
