#pragma once
// The retaining-wall (earth-pressure) library: CRetainingWallEquationsBase is the base every
// class of the library reaches (no data; title, identifier and formula text pure);
// CRetainingWallEquation<Id> gives what the classes share: identifier, title from the factory
// table, formula on one line, the retaining-wall quantities and the variables' symbols.
//     class CRankineKaNoSlopeEqn_RW final : public CRetainingWallEquation<13007> { ... };
// A leaf builds its formula line; a composite answers its stored text (no row of its own).

#include "equations/common/EditionEquation.h"
#include "equations/common/retwall/RetainingWallVariables.h"
#include "model/units/TzqQuantityManager.h"

class CRetainingWallEquationsBase : public CEquation {
public:
    CString GetFormulaText() const override = 0;
};

struct TRetainingWallEdition {
    using TBase = CRetainingWallEquationsBase;
    using TFace = CRetainingWallVarDefsQuantities;
    static TFace* Quantities() { return GetRetainingWallVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return RetainingWallVariableSymbol(variableId); }
};

template <int Id>
class CRetainingWallEquation : public CEditionEquation<TRetainingWallEdition, Id> {
public:
    using enum CRetainingWallVarDefsQuantities::ERole;
};
