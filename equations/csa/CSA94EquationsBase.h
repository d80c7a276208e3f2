#pragma once
// The CSA A23.3-94 edition: CCSA94EquationsBase is the base every class of the edition reaches;
// it derives the SI inputs its clause formulas take from the imperial values the groups give.
// CCSA94Equation<Id> gives what the classes share: identifier, title from the factory table,
// formula on one line, the concrete-design quantities and the CSA symbols of the variables.
//     class C8_4_2PhiCEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5063>> { ... };

#include "equations/common/EditionEquation.h"
#include "equations/csa/CSAVariables.h"
#include "equations/csa/SIInputs.h"
#include "model/units/TzqQuantityManager.h"

class CCSA94EquationsBase : public CEquation {
public:
    bool GetDefaultInput(int id, double* value, CVariableValueProvider* inputs) override
    {
        return DeriveSIInput(kCSA94SIInputs, id, value, inputs);
    }
};

struct TCSA94Edition {
    using TBase = CCSA94EquationsBase;
    using TFace = CConcDesnVarDefsQuantities;
    static TFace* Quantities() { return GetConcDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return CSAVariableSymbol(variableId); }
};

template <int Id>
class CCSA94Equation : public CEditionEquation<TCSA94Edition, Id> {
public:
    using enum CConcDesnVarDefsQuantities::ERole;
};
