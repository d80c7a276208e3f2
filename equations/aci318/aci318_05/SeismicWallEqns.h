#pragma once
// Walls designed for earthquake loads by ACI 318-05 chapter 21: the straight development length
// of 21.5.4.2, the note of 21.7.2.3(c), eqn 21-7 with ρt, Vn against it (21.7.4.1), and the
// whole wall shear strength of ACI 318-02 with that limit.

#include "equations/aci318/WallShearKinds.h"
#include "equations/aci318/aci318_02/SeismicDevelopmentEqns.h"
#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/WallShearEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/aci318/aci318_05/ShearEqns.h"

#include <cmath>
#include <limits>

// ld = 3.5·fy·db/(65·√f'c), at least 3.5 times the least hooked length of 21.5.4.1 (21.5.4.2)
class C21_5_4_2DevelopmentLengthCh21Eqn_ACI05 final : public CSeismicStraightDevelopmentEqn<CACI05Equation<1006>> {};

// Development lengths of chapter 21 are multiplied by 1.25 where yielding is likely (21.7.2.3(c)).
class C21_7_2_3cDevelopmentLengthMultiplierEqn_ACI05 final : public CACI05Equation<1031> {
public:
    double Compute() override;
};

// Vn,max = Acv·(αc·√f'c + ρt·fy), eqn 21-7
class C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05 final : public CWallShearLimitOfEqn21_7Eqn<CACI05Equation<1007>> {
public:
    C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05();
};

// Vn against the limit of eqn 21-7 (TLimitValue) with αc and ρt worked out first; the edition
// names the clause. Vn is the caller's; a limit that is not finite leaves no strength to trust.
template <class TBase, class TLimitValue>
class CSpecialWallShearLimitEqn : public CNominalShearLimitKind<TBase> {
public:
    double Compute() override
    {
        this->ShowEach({m_alphaCEqn, m_rhoTEqn, m_limitEqn});
        this->CompareWithLimit(m_vn, m_limit, m_specialWall, m_clause, CNominalShearLimitKind<TBase>::EOrdinaryWall::SAY_NOT_APPLIED);
        if (!std::isfinite(m_limit))
            return std::numeric_limits<double>::quiet_NaN();
        return 0.0;
    }

protected:
    explicit CSpecialWallShearLimitEqn(const char* clause) : m_clause(clause)
    {
        this->DeclareCells({
            {m_alphaC, VAR_ALPHA_C, CELL_BOUND},
            {m_rhoT, VAR_RHO_T, CELL_BOUND},
            {m_limit, VAR_VN_MAX, CELL_BOUND},
            {m_vn, VAR_VN, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
            {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
            {m_lw, VAR_LW, CELL_INPUT},
            {m_hw, VAR_HW, CELL_INPUT},
            {m_asTrans, VAR_AS_TRANS, CELL_INPUT},
            {m_agTrans, VAR_AG_TRANS, CELL_INPUT},
            {m_acv, VAR_ACV, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
        });
    }

private:
    const char* const m_clause;
    CGuardedDouble m_alphaC, m_rhoT, m_limit, m_vn, m_specialWall, m_lw, m_hw, m_asTrans, m_agTrans, m_acv, m_fc, m_fy;
    CSubEquation<C21_7_4_1AlphacEqn_ACI02> m_alphaCEqn;
    CSubEquation<C2_1RhoTDefinitionEqn_ACI05> m_rhoTEqn;
    CSubEquation<TLimitValue> m_limitEqn;
};

// Vn against eqn 21-7 (21.7.4.1)
class C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI05 final
    : public CSpecialWallShearLimitEqn<CACI05Equation<1032>, C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI05> {
public:
    C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI05() : CSpecialWallShearLimitEqn("21.7.4.1") {}
};

// The classes of the ACI 318-05 wall shear strength: ACI 318-02's, with the edition's limit of
// eqn 21-7.
struct TACI05WallShearParts {
    using TEqnOne = C11_10_6Eqn11_29Eqn_ACI02;
    using TEqnTwo = C11_10_6Eqn11_30Eqn_ACI02;
    using TMuNote = C11_10_6Eqn11_30MuNoteEqn_ACI02;
    using TConcrete = C11_10_6WallConcreteShearCapacityEqn_ACI02;
    using TSpecialWallLimit = C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI05;
};

// The whole wall shear strength, with ρt of the transverse bars for the limit of eqn 21-7.
class CWallShearCapacityOverallEqn_ACI05 final : public CWallShearStrengthOverallEqn<CACI05Equation<1033>, TACI05WallShearParts> {
public:
    CWallShearCapacityOverallEqn_ACI05();

private:
    CGuardedDouble m_rhoT, m_asTrans, m_agTrans;
};
