#pragma once
// The ACI 318-08 edition, the provisions that changed since ACI 318-05 (the rest is taken from
// the ACI 318-02 and ACI 318-05 libraries): chiefly λ in the concrete shear expressions and the
// renumbered clauses. CACI08EquationsBase is the base every class of the edition reaches (it
// holds nothing); CACI08Equation<Id> gives what the classes share: identifier, title from the
// factory table, formula on one line, the concrete-design quantities and the variables' symbols.

#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

class CACI08EquationsBase : public CEquation {};

// The traits of the edition's classes (the equation groups have traits of their own edition).
struct TACI08Library {
    using TBase = CACI08EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

template <int Id>
class CACI08Equation : public CEditionEquation<TACI08Library, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
