#pragma once
// The CSA A23.3-04 edition: CCSA04EquationsBase is the base every class of the edition reaches;
// it derives the SI inputs of its clause formulas as the CSA A23.3-94 edition does, and three
// more. CCSA04Equation<Id> gives what the classes share: identifier, title from the factory
// table, formula on one line, the concrete-design quantities and the CSA symbols of the variables.
//     class C8_4_2PhiCEqn_CSA04 final : public CFixedValueEqn<CCSA04Equation<6043>> { ... };

#include "equations/common/EditionEquation.h"
#include "equations/csa/CSAVariables.h"
#include "equations/csa/SIInputs.h"
#include "model/units/TzqQuantityManager.h"

class CCSA04EquationsBase : public CEquation {
public:
    bool GetDefaultInput(int id, double* value, CVariableValueProvider* inputs) override
    {
        return DeriveSIInput(kCSA04SIInputs, id, value, inputs) || DeriveSIInput(kCSA94SIInputs, id, value, inputs);
    }
};

struct TCSA04Edition {
    using TBase = CCSA04EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return CSAVariableSymbol(variableId); }
};

template <int Id>
class CCSA04Equation : public CEditionEquation<TCSA04Edition, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
