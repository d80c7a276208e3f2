#pragma once
// The MSJC 2002 edition: CMSJC02EquationsBase is the base every class of the edition reaches.
// CMSJC02Equation<Id> gives what the classes share: identifier, title from the factory table,
// formula on one line, the masonry-design quantities and symbols (MasonryEditionEquation.h).

#include "equations/msjc/MasonryEditionEquation.h"

class CMSJC02EquationsBase : public CEquation {};

struct TMSJC02Edition {
    using TBase = CMSJC02EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
using CMSJC02Equation = CMasonryEditionEquation<TMSJC02Edition, Id>;
