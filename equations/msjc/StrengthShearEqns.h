#pragma once
// Strength design, shear of reinforced masonry (3.2.4.1.2): Vm with M/(V·dv) as it is and with
// it taken as 1.0, Vs, Vn = Vm + Vs, and the check φ·Vn ≥ Vu with Vn held to the limits of eqns
// 3-19 and 3-20 and the straight line between them.

#include "equations/common/ComparisonTests.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/MasonryFormulaEqn.h"
#include "equations/msjc/PassThroughEqns.h"

#include <array>
#include <cmath>

// Vm = (4.0 − 1.75·M/(V·dv))·An·√f'm + 0.25·P; inputs M, V, dv, An, f'm, P. The ratio is
// taken as it comes; the check decides when it is held to 1.0. No P given is no axial load.
inline double MasonryShearStrength(const double* v)
{
    return (4.0 - 1.75 * v[0] / (v[1] * v[2])) * v[3] * std::sqrt(v[4]) + 0.25 * v[5];
}

// Vm with M/(V·dv) = 1.0: 2.25·An·√f'm + 0.25·P; inputs An, f'm, P.
inline double LimitedMasonryShearStrength(const double* v)
{
    return 2.25 * v[0] * std::sqrt(v[1]) + 0.25 * v[2];
}

// Vs = 0.5·(Av/s)·fy·dv; inputs Av, s, fy, dv.
inline double ShearSteelStrength(const double* v)
{
    return 0.5 * (v[0] / v[1]) * v[2] * v[3];
}

class C3_2_4_1_2_1VmEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7045>, 6> {
public:
    C3_2_4_1_2_1VmEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_VM,
                                  {MVAR_M, MVAR_V, MVAR_DV, MVAR_AN, MVAR_FPM, MVAR_P},
                                  "V\xBBm=[4.0-1.75*(M\xF7{V*d\xBBv})]*A\xBBn*\xA5" "f'\xBBm+0.25*P = "
                                      "[4.0-1.75*[(%s)\xF7{(%s)*(%s)}]]*(%s)*\xA5(%s)+0.25*(%s) = %s",
                                  MasonryShearStrength,
                                  {0, 0, 0, 0, 0, CELL_INPUT}})
    {
    }
};

class C3_2_4_1_2_1VmLimitedEqn_MSJC02 final : public CMasonryLongFormulaEqn<CMSJC02Equation<7046>, 3> {
public:
    C3_2_4_1_2_1VmLimitedEqn_MSJC02()
        : CMasonryLongFormulaEqn({MVAR_VM,
                                  {MVAR_AN, MVAR_FPM, MVAR_P},
                                  "V\xBBm=[4.0-1.75*(1.0)]*A\xBBn*\xA5" "f'\xBBm+0.25*P = [4.0-1.75*(1.0)]*(%s)*\xA5(%s)+0.25*(%s) = %s",
                                  LimitedMasonryShearStrength,
                                  {0, 0, CELL_INPUT}})
    {
    }
};

class C3_2_4_1_2_2VsEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7047>, 4> {
public:
    C3_2_4_1_2_2VsEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_VS,
                              {MVAR_AV, MVAR_S, MVAR_FY, MVAR_DV},
                              "V\xBBs=0.5*(A\xBBv\xF7s)*f\xBBy*d\xBBv = 0.5*[(%s)\xF7(%s)]*(%s)*(%s) = %s",
                              ShearSteelStrength})
    {
    }
};

class C3_2_4_1_2VnEqn_MSJC02 final : public CMasonryFormulaEqn<CMSJC02Equation<7048>, 2> {
public:
    C3_2_4_1_2VnEqn_MSJC02()
        : CMasonryFormulaEqn({MVAR_VN, {MVAR_VM, MVAR_VS}, "V\xBBn=V\xBBm+V\xBBs = (%s)+(%s) = %s", [](const double* v) { return v[0] + v[1]; }})
    {
    }
};

// The words of the limits on Vn: the area they scale (An, MSJC 2011's Anv) and the numbers of
// the two equations.
struct TNominalShearLimits {
    const char* area;
    const char* sixEquation;
    const char* fourEquation;
};

inline constexpr TNominalShearLimits kNominalShearLimitsOfAn = {"A\xBBn", "(3-19)", "(3-20)"};

// The reinforced shear checks of strength design hold Vn to 6·A·√f'm up to M/(V·dv) 0.25,
// 4·A·√f'm from 1.0 and the straight line between; A and f'm stand in their 11th and 12th
// cells.
template <class TBase>
class CNominalShearLimitEqn : public TBase {
protected:
    // Holds Vn to the limit the ratio chooses, with the notes of the limits; a ratio that is not
    // a number takes the straight line, whose limit then never controls.
    void HoldNominalShear(CGuardedDouble& vn, double ratio, const TNominalShearLimits& words = kNominalShearLimitsOfAn)
    {
        const double sixLimit = ReinfShearVnMaxSixAnRootFm(*this), fourLimit = ReinfShearVnMaxFourAnRootFm(*this);
        const CString area = this->Q(CellValue(*this, 11), TBase::AREA), fpm = this->Q(CellValue(*this, 12), TBase::STRESS);
        const auto limitLine = [&](const char* factor, double limit) {
            return FillFormula(CString(factor) + "*" + words.area + "*\xA5" "f'\xBBm = " + factor + "*(%s)*\xA5(%s) = %s",
                               {area, fpm, this->Q(limit, TBase::SHEAR_FORCE)});
        };
        const CString sixLine = limitLine("6", sixLimit), fourLine = limitLine("4", fourLimit);
        if (ratio <= 0.25 || ratio >= 1.0) {
            const bool six = ratio <= 0.25;
            this->AddNote(six ? sixLine : fourLine);
            const double limit = six ? sixLimit : fourLimit;
            const bool controls = vn > limit;
            if (controls)
                vn = limit;
            this->AddNote(CString("     upper limit on V\xBBn from eqn ") + (six ? words.sixEquation : words.fourEquation) +
                          (controls ? ": controls" : ": did not control"));
            return;
        }
        this->AddNote(sixLine);
        this->AddNote(fourLine);
        const double limit = fourLimit + (sixLimit - fourLimit) * ((1.0 - ratio) / 0.75);
        const CString interpolated =
            CString("     Interpolated limit on V\xBBn from eqns ") + words.sixEquation + " and " + words.fourEquation;
        if (vn > limit) {
            vn = limit;
            this->AddNote(this->Labelled(MVAR_VN, vn));
            this->AddNote(interpolated + ": controls");
        } else {
            this->AddNote(interpolated + " did not control");
        }
    }
};

// Vu ≤ φ·Vn: Vm by M/(V·dv) (held to 1.0 above it, or where there is no shear), Vn held to
// the limits of eqns 3-19 and 3-20.
class C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02 final : public CNominalShearLimitEqn<CMSJC02Equation<7126>> {
public:
    C3_2_4_1_2and3_1_3ShearCheckEqn_MSJC02();
    double Compute() override;

private:

    CGuardedDouble m_vm, m_phiVn, m_vn, m_vu, m_vs, m_phi, m_av, m_dv, m_m, m_v, m_an, m_fpm, m_p, m_s, m_fy,
        m_avProvided, m_d;
    CEquation* const m_vmLimitedEqn = Own(new C3_2_4_1_2_1VmLimitedEqn_MSJC02);
    CEquation* const m_vmEqn = Own(new C3_2_4_1_2_1VmEqn_MSJC02);
    CEquation* const m_vsEqn = Own(new C3_2_4_1_2_2VsEqn_MSJC02);
    CEquation* const m_vnEqn = Own(new C3_2_4_1_2VnEqn_MSJC02);
    CEquation* const m_phiEqn = Own(new C3_1_4_3phiShearEqn_MSJC02);
    CEquation* const m_avEqn = Own(new CAvfromAvprovEqn_MSJC02);
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
};
