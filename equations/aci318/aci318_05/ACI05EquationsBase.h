#pragma once
// The ACI 318-05 edition, the provisions that changed since ACI 318-02 (the rest is taken from
// that library): CACI05EquationsBase is the base every class of the edition reaches (it holds
// nothing); CACI05Equation<Id> gives what the classes share: identifier, title from the factory
// table, formula on one line, the concrete-design quantities and the concrete variables' symbols.
//     class C12_2_4PsiTEqn_ACI05 final : public CCastingPositionFactorEqn<CACI05Equation<1023>> { ... };

#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

class CACI05EquationsBase : public CEquation {};

// The traits of the edition's classes (the equation groups have traits of their own edition).
struct TACI05Library {
    using TBase = CACI05EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

template <int Id>
class CACI05Equation : public CEditionEquation<TACI05Library, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
