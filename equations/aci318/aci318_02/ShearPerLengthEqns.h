#pragma once
// φVn per length of wall in full (a reinforced section by the concrete strength of 11.3.1, an
// unreinforced one by the plain-concrete provisions of 22.5.4) and the shear checks of ACI
// 318-02; the full calculation and its check are kinds over the edition's classes.

#include "equations/aci318/aci318_02/OneWayShearEqns.h"
#include "equations/aci318/aci318_02/PlainConcreteEqns.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// What the per-length shear calculation and its check both hold first: φVn per length and the
// cells of the sub-equations' results. Each input is required by the sub-equation that uses it
// on the path taken. The edition's classes:
//     struct TParts { using TPlainVn, TPhiPlain, TVc; };
// and its own steps, where it has them, on the reinforced road before Vc (ShowReinforcedFactors)
// and, in the check, before either road (ShowLeadingFactors).
template <class TBase, class TParts>
class CShearPerLengthKind : public TBase {
protected:
    CShearPerLengthKind()
    {
        this->DeclareCells({
            {m_phiVn, VAR_PHI_VN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_vnPlain, VAR_VN_PER_LENGTH, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
            {m_vc, VAR_VC_PER_LENGTH, CELL_BOUND},
            {m_phiShear, VAR_PHI_V, CELL_BOUND},
        });
    }
    void DeclareSectionInputs()
    {
        static constexpr double kReinforcedOrPlain[] = {0.0, 1.0};
        this->DeclareCells({
            {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrPlain},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
            {m_firstCondition, VAR_SEISMIC_SHEAR_FIRST, CELL_INPUT},
            {m_secondCondition, VAR_SEISMIC_SHEAR_SECOND, CELL_INPUT},
        });
    }
    virtual void ShowReinforcedFactors() {}
    virtual void ShowLeadingFactors() {}
    // The road of the reinforcement flag up to the strength, which it shows and takes as φVn:
    // Vc per length and φv·Vc, or the note and the plain-concrete Vn, φ and φ·Vn.
    void ShowRoadToStrength()
    {
        CEquation* strength = m_plainPhiVn;
        if (m_unreinforced == 0.0) {
            ShowReinforcedFactors();
            this->CalculateSubEquation(m_vcEqn, true);
            strength = m_reinforcedPhiVn;
        } else {
            this->AddNote("Unreinforced, use plain concrete provisions:  ACI 22.5.4");
            this->ShowEach({m_plainVn, m_phiPlainEqn});
        }
        this->CalculateSubEquation(strength, true);
        m_phiVn = strength->GetValue();
    }

    CGuardedDouble m_phiVn, m_hPlain, m_smPlain, m_vnPlain, m_phiPlain, m_vc, m_phiShear, m_unreinforced, m_s, m_h,
        m_castOnSoil, m_fc, m_d, m_firstCondition, m_secondCondition;
    CSubEquation<typename TParts::TPlainVn> m_plainVn;
    CSubEquation<typename TParts::TPhiPlain> m_phiPlainEqn;
    CSubEquation<C22_5_4phiVnFromVnPerLengthEqn_ACI02> m_plainPhiVn;
    CSubEquation<typename TParts::TVc> m_vcEqn;
    CSubEquation<C11_1_1phiVnfromVcPerLengthEqn_ACI02> m_reinforcedPhiVn;
    CSubEquation<C9_3_2PhiVconditionalEqn_ACI02> m_phiShearEqn;
};

// φVn per length: Vc and φv·Vc of a reinforced section (303 = 0) or the plain-concrete strength
// of 22.5.4 (303 = 1); published, its own value 0.0. φv is worked out on the reinforced road only.
template <class TBase, class TParts>
class CShearCapacityFullCalcPerLengthEqn : public CShearPerLengthKind<TBase, TParts> {
public:
    double Compute() override
    {
        if (this->m_unreinforced == 0.0)
            this->CalculateSubEquation(this->m_phiShearEqn, false);
        this->ShowRoadToStrength();
        return 0.0;
    }

protected:
    CShearCapacityFullCalcPerLengthEqn() { this->DeclareSectionInputs(); }
};

// φVn per length, as the full calculation works it, against Vu per length; φv is worked out
// (and published) on both roads.
template <class TBase, class TParts>
class CShearCheckPerLengthEqn : public CShearPerLengthKind<TBase, TParts> {
public:
    using ERole = typename TBase::ERole;

    double Compute() override
    {
        this->CalculateSubEquation(this->m_phiShearEqn, false);
        this->ShowLeadingFactors();
        this->ShowRoadToStrength();
        const bool passed = this->ConcludeCheck(this->m_phiVn >= m_vu, {this->m_phiVn, m_vu});
        this->SetFormulaText(ComparisonText("\xA7" "fV\xBBn~p~l = " + this->Q(this->m_phiVn, ERole::SHEAR_FORCE_PER_LENGTH),
                                            EComparisonSense::AT_LEAST, passed,
                                            "V\xBBu~p~l = " + this->Q(m_vu, ERole::SHEAR_FORCE_PER_LENGTH)));
        return 0.0;
    }

protected:
    CShearCheckPerLengthEqn()
    {
        this->DeclareCells({{m_vu, VAR_VU_PER_LENGTH, CELL_REQUIRED_INPUT}});
        this->DeclareSectionInputs();
    }

private:
    CGuardedDouble m_vu;
};

// The classes of the ACI 318-02 shear per length.
struct TACI02ShearPerLengthParts {
    using TPlainVn = C22_5_4VnPerLengthEqn_ACI02;
    using TPhiPlain = C9_3_5PhiPlainConcreteEqn_ACI02;
    using TVc = C11_3_1ConcreteShearCapacityVcPerLengthEqn_ACI02;
};

// φVn per length: Vc and φv·Vc of a reinforced section (303 = 0) or the plain-concrete strength
// of 22.5.4 (303 = 1); published, its own value 0.0.
class CShearCapacityFullCalcPerLengthEqn_ACI02 final
    : public CShearCapacityFullCalcPerLengthEqn<CACI02Equation<242>, TACI02ShearPerLengthParts> {};

// φVn per length, as the full calculation works it, against Vu per length.
class CShearCheckPerLengthEqn_ACI02 final : public CShearCheckPerLengthEqn<CACI02Equation<243>, TACI02ShearPerLengthParts> {};

// φVn per length against Vu per length, both given
class CShearCheckSimplePerLengthEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<244>> {
public:
    CShearCheckSimplePerLengthEqn_ACI02()
        : CTwoCellCheckEqn({VAR_PHI_VN_PER_LENGTH, VAR_VU_PER_LENGTH, IsFirstValueAtLeastSecond, ShearPerLengthCheckText})
    {
    }
};
