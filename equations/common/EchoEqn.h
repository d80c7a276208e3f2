#pragma once
// The echo kind: shows one given value, "label" followed by the value in the quantity of its
// role, with a fixed qualifier; it computes nothing (its value is 0.0):
//     class CConcreteAppliedSeismicShearEchoEqn_ACI14 final : public CEchoEqn<CACI14Equation<4083>> {
//     public:
//         CConcreteAppliedSeismicShearEchoEqn_ACI14()
//             : CEchoEqn({VAR_VU_SEISMIC, "V\xBBu~s = ", SHEAR_FORCE, "(most extreme seismic case)"}) {}
//     };

#include "framework/equations/Equation.h"

template <class TBase>
class CEchoEqn : public TBase {
public:
    struct TEcho {
        int id;
        const char* label;
        typename TBase::ERole role;
        const char* qualifier;
    };

    double Compute() override
    {
        this->SetFormulaText(
            CDeferredText([this, value = double(m_value)] { return m_echo.label + this->Q(value, m_echo.role); }));
        this->SetQualifier(m_echo.qualifier);
        return 0.0;
    }

protected:
    explicit CEchoEqn(const TEcho& echo) : m_echo(echo) { this->DeclareCells({{m_value, echo.id, CELL_REQUIRED_INPUT}}); }

private:
    const TEcho m_echo;
    CGuardedDouble m_value;
};
