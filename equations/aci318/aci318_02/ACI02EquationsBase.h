#pragma once
// The ACI 318-02 edition: CACI02EquationsBase is the base every class of the edition reaches
// (it holds nothing); CACI02Equation<Id> gives what the classes share: identifier, title from
// the factory table, formula on one line, the concrete-design quantities and the concrete
// variables' symbols.
//     class C9_3_2PhiMEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<113>> { ... };

#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

class CACI02EquationsBase : public CEquation {};

struct TACI02Edition {
    using TBase = CACI02EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

template <int Id>
class CACI02Equation : public CEditionEquation<TACI02Edition, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
