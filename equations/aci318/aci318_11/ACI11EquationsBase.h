#pragma once
// The ACI 318-11 edition: only the anchorage of horizontal web bars at a special boundary
// element (21.9.6.4(e)) changed for the walls the program designs; the rest is taken from the
// earlier editions' libraries. CACI11EquationsBase is the base every class of the edition
// reaches (it holds nothing); CACI11Equation<Id> gives what the classes share.

#include "equations/common/ConcreteVariables.h"
#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

class CACI11EquationsBase : public CEquation {};

// The traits of the edition's classes (the equation groups have traits of their own edition).
struct TACI11Library {
    using TBase = CACI11EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return ConcreteVariableSymbol(variableId); }
};

template <int Id>
class CACI11Equation : public CEditionEquation<TACI11Library, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
