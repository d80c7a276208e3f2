#pragma once
// TMS 402-13 allowable-stress shear of reinforced masonry (8.3.5) as the shear capacity groups ask
// for it: M/(V·dv) over the actual depth dv of the section in the direction of shear, taken
// positive; Fvm = ½·(4.0 − 1.75·M/(V·dv))·√f'm + 0.25·P/An with the ratio at most 1.0; Fvs =
// 0.5·Av·Fs·dv/(An·s); Fv = (Fvm + Fvs)·γg, at most 3·√f'm·γg up to M/(V·dv) 0.25, 2·√f'm·γg from
// 1.0 and the straight line between; and the allowable shear per length Vallow,pl = Fv·d.

#include "equations/msjc/MSJC11ValueEqns.h"
#include "equations/msjc/MSJC13EquationsBase.h"
#include "equations/msjc/PassThroughEqns.h"
#include "equations/msjc/ReinforcedShearEqns.h"

class C8_3_5VallowEqn_MSJC13 final : public CMSJC13Equation<11009> {
public:
    C8_3_5VallowEqn_MSJC13();
    double Compute() override;

private:
    CGuardedDouble m_fvm, m_fvs, m_fs, m_fvAllow, m_vAllow, m_dv, m_m, m_v, m_d, m_dTotal, m_fpm, m_p, m_an, m_avProv, m_s, m_fy;
    CEquation* const m_dvEqn = Own(new CdvEqn_MSJC02);
    CEquation* const m_fsEqn = Own(new C2_3_3_1FsEqn_MSJC11);
    CEquation* const m_vAllowEqn = Own(new C2_3_5VallowPerLengthEqn_MSJC02);
};
