#pragma once
// Special structural walls (ACI 318-14 18.10).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/common/EchoEqn.h"

// Shows Vu of the most extreme seismic combination.
class CConcreteAppliedSeismicShearEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4083>> {
public:
    CConcreteAppliedSeismicShearEchoEqn_ACI14()
        : CEchoEqn({VAR_VU_SEISMIC, "V\xBBu~s = ", SHEAR_FORCE, "(most extreme seismic case)"})
    {
    }
    CString GetDeveloperNote() const override { return "Echoes a value given by the user."; }
};
