#pragma once
// The ACI 318-14 edition: CACI14EquationsBase is the base every class of the edition reaches
// (it answers the ACI 318-19 mode it was calculated in); CACI14Equation<Id> gives what the
// classes share: identifier, title from
// the factory table, formula on one line, the concrete-design quantities, the concrete
// variables' symbols, and the three notes for maintainers (empty unless a class has one).
//     class C19_2_4LightWeightConcreteLambdaEqn_ACI14 final : public CACI14Equation<4151> { ... };

#include "equations/common/ACI19Mode.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

class CACI14EquationsBase : public CEquation {
public:
    // Whether it applies the ACI 318-19 rules it knows: the mode of the group that calculated
    // it, or the process-wide one where none gave a mode.
    bool IsACI19Mode() const { return GetCodeModes() != nullptr ? GetCodeModes()->aci19ForAci14 : IsACI19ModeForACI14(); }
};

struct TACI14Edition {
    using TBase = CACI14EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

template <int Id>
class CACI14Equation : public CEditionEquation<TACI14Edition, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;

    // Remarks that explain the class to a maintainer; nothing in the program reads them.
    virtual CString GetUsageNote() const { return CString(); }
    virtual CString GetCodeNote() const { return CString(); }
    virtual CString GetDeveloperNote() const { return CString(); }
};
