#pragma once
// MSJC 2011 allowable-stress shear of reinforced masonry (2.3.6): Fvm by eqn 2-28 or 2-29 (full,
// or with M/(V·d) taken as 1.0), Fvs by eqn 2-30, Fv = Fvm + Fvs within the limits of eqns 2-26
// and 2-27, the stress check fv ≤ Fv, the shear checks of a section and per length, and the
// allowable shear per length Vallow,pl = Fv·d.

#include "equations/msjc/MSJC11ValueEqns.h"
#include "equations/msjc/MasonrySwitches.h"
#include "equations/msjc/ReinforcedShearEqns.h"

#include <array>
#include <cstddef>

// Fvm by eqn 2-29 for a special reinforced shear wall, else 2-28; in full up to |M/(V·d)| 1.0,
// above it with the ratio taken as 1.0.
class C2_3_6_1ShearFvmEqn_MSJC11 final : public CMSJC11Equation<10023> {
public:
    C2_3_6_1ShearFvmEqn_MSJC11();
    double Compute() override;

private:
    CGuardedDouble m_fvm, m_m, m_v, m_d, m_specialWall, m_fpm, m_p, m_an;
    CEquation* const m_specialLimitedEqn = Own(new C2_3_6_1_4FvmEqn2_29LimitedEqn_MSJC11);
    CEquation* const m_specialFullEqn = Own(new C2_3_6_1_4FvmEqn2_29FullEqn_MSJC11);
    CEquation* const m_limitedEqn = Own(new C2_3_6_1_3FvmEqn2_28LimitedEqn_MSJC11);
    CEquation* const m_fullEqn = Own(new C2_3_6_1_3FvmEqn2_28FullEqn_MSJC11);
};

// Fs, then Fvs by eqn 2-30; none without shear reinforcement.
class C2_3_6_1_5ShearFvsEqn_MSJC11 final : public CMSJC11Equation<10022> {
public:
    C2_3_6_1_5ShearFvsEqn_MSJC11();
    double Compute() override;

private:
    CGuardedDouble m_fvs, m_fs, m_avProv, m_d, m_an, m_s, m_fy;
    CEquation* const m_fvsEqn = Own(new C2_3_6_1_5FvsEqn2_30Eqn_MSJC11);
    CEquation* const m_fsEqn = Own(new C2_3_3_1FsEqn_MSJC11);
};

// Fv = Fvm + Fvs, at most 3·√f'm up to M/(V·d) 0.25, 2·√f'm from 1.0 and the straight line
// between them.
class C2_3_6_1_2ShearFvEqn_MSJC11 final : public CMSJC11Equation<10024> {
public:
    C2_3_6_1_2ShearFvEqn_MSJC11();
    double Compute() override;

private:
    CGuardedDouble m_fv, m_m, m_v, m_d, m_fpm, m_fvm, m_fvs;
    CEquation* const m_sumEqn = Own(new C2_3_6_1_2FvmEqn2_25Eqn_MSJC11);
};

// fv ≤ Fv; no shear stress passes at once.
class C2_3_6_1ShearStressCheckEqn_MSJC11 final : public CMSJC11Equation<10027> {
public:
    C2_3_6_1ShearStressCheckEqn_MSJC11();
    double Compute() override;

private:
    CGuardedDouble m_fvAllow, m_fvm, m_fvs, m_fs, m_fv, m_m, m_v, m_d, m_fpm, m_specialWall, m_p, m_an, m_avProv, m_s, m_fy;
    CEquation* const m_fvmEqn = Own(new C2_3_6_1ShearFvmEqn_MSJC11);
    CEquation* const m_fvsEqn = Own(new C2_3_6_1_5ShearFvsEqn_MSJC11);
    CEquation* const m_fvAllowEqn = Own(new C2_3_6_1_2ShearFvEqn_MSJC11);
};

// Anv, fv over it and the stress check, of a section or per length of wall; the four inputs
// of the section (its size and forces) stand after the computed cells.
template <int Id, class TArea, class TStress>
class CNetShearAreaCheckEqn : public CMSJC11Equation<Id> {
public:
    double Compute() override
    {
        this->ShowEach({m_areaEqn, m_stressEqn, m_checkEqn});
        return 0.0;
    }

protected:
    CNetShearAreaCheckEqn(int areaId, const std::array<int, 4>& sectionInputIds)
    {
        this->DeclareCells({
            {m_fv, MVAR_FV, CELL_BOUND | CELL_PUBLISHED},
            {m_area, areaId, CELL_BOUND},
            {m_fvAllow, MVAR_FV_ALLOW, CELL_BOUND},
            {m_fvm, MVAR_FVM_ALLOW, CELL_BOUND},
            {m_fvs, MVAR_FVS_ALLOW, CELL_BOUND},
            {m_fs, MVAR_FS, CELL_BOUND},
        });
        for (std::size_t i = 0; i < sectionInputIds.size(); ++i)
            this->DeclareCells({{m_sectionInputs[i], sectionInputIds[i], CELL_INPUT}});
        this->DeclareCells({
            {m_fpm, MVAR_FPM, CELL_INPUT},
            {m_specialWall, MVAR_SPECIAL_SHEAR_WALL, CELL_INPUT, kSwitchValues},
            {m_p, MVAR_P, CELL_INPUT},
            {m_an, MVAR_AN, CELL_INPUT},
            {m_avProv, MVAR_AV_PROV, CELL_INPUT},
            {m_s, MVAR_S, CELL_INPUT},
            {m_fy, MVAR_FY, CELL_INPUT},
        });
    }

private:
    CGuardedDouble m_fv, m_area, m_fvAllow, m_fvm, m_fvs, m_fs, m_fpm, m_specialWall, m_p, m_an, m_avProv, m_s, m_fy;
    std::array<CGuardedDouble, 4> m_sectionInputs;
    CEquation* const m_areaEqn = this->Own(new TArea);
    CEquation* const m_stressEqn = this->Own(new TStress);
    CEquation* const m_checkEqn = this->Own(new C2_3_6_1ShearStressCheckEqn_MSJC11);
};

class C2_3_6_1ShearCheckEqn_MSJC11 final
    : public CNetShearAreaCheckEqn<10025, CAnvEqn_MSJC11, C2_3_6_1_1fvEqn_MSJC11> {
public:
    C2_3_6_1ShearCheckEqn_MSJC11() : CNetShearAreaCheckEqn(MVAR_ANV, {MVAR_B, MVAR_D, MVAR_V, MVAR_M}) {}
};

class C2_3_6_1ShearCheckPerLengthEqn_MSJC11 final
    : public CNetShearAreaCheckEqn<10026, CAnvPerLengthEqn_MSJC11, C2_3_6_1_1fvPerLengthEqn_MSJC11> {
public:
    C2_3_6_1ShearCheckPerLengthEqn_MSJC11()
        : CNetShearAreaCheckEqn(MVAR_ANV_PER_LENGTH, {MVAR_D, MVAR_V_PER_LENGTH, MVAR_M, MVAR_V})
    {
    }
};

// Fvm, Fvs, Fv and the allowable shear per length Vallow,pl = Fv·d, which the shear capacity
// groups read.
class C2_3_6_1AllowableShearStressCheckEqn_MSJC11 final : public CMSJC11Equation<10028> {
public:
    C2_3_6_1AllowableShearStressCheckEqn_MSJC11();
    double Compute() override;

private:
    CGuardedDouble m_fvm, m_fvs, m_fs, m_fvAllow, m_vAllow, m_m, m_v, m_d, m_specialWall, m_fpm, m_p, m_an, m_avProv, m_s, m_fy;
    CEquation* const m_fvmEqn = Own(new C2_3_6_1ShearFvmEqn_MSJC11);
    CEquation* const m_fvsEqn = Own(new C2_3_6_1_5ShearFvsEqn_MSJC11);
    CEquation* const m_fvAllowEqn = Own(new C2_3_6_1_2ShearFvEqn_MSJC11);
    CEquation* const m_vAllowEqn = Own(new C2_3_5VallowPerLengthEqn_MSJC02);
};
