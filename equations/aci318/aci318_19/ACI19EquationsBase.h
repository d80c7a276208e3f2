#pragma once
// The ACI 318-19 library: CACI19EquationsBase is the base every class of the library reaches;
// it holds the remark that a limit expression appends to its line. CACI19Equation<Id> gives
// what the classes share through the edition template (identifier, title from the factory
// table or the library's placeholder, the concrete-design quantities, the variables'
// symbols); the library's classes have no notes for maintainers.
//     class C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19 final
//         : public CACI19Equation<7011> { ... };

#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

// The title of the library's classes that have none of their own.
inline constexpr const char kACI19TitlePlaceholder[] = "EQNS_OVERRIDE_THIS_IF_NEEDED";

class CACI19EquationsBase : public CEquation {
public:
    // Appends four blanks and the remark to the text; an empty remark leaves it unchanged.
    void AppendRemark(CString& text) const;

protected:
    void SetRemark(const CString& remark) { m_remark = remark; }

private:
    CString m_remark;
};

struct TACI19Edition {
    using TBase = CACI19EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

// The classes whose line is kept on one line by the report's wrapping option.
constexpr bool IsOneLineACI19Equation(int equationId)
{
    return (equationId >= 7000 && equationId <= 7003) || equationId == 7007 || equationId == 7008 || equationId == 7016;
}

template <int Id>
class CACI19Equation : public CEditionEquation<TACI19Edition, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;

    bool FitsOnOneLine() const override { return IsOneLineACI19Equation(Id); }
};
