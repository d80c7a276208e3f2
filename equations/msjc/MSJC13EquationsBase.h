#pragma once
// The MSJC 2013 edition (also TMS 402-16's masonry groups): CMSJC13EquationsBase is the base
// every class of the edition reaches; CMSJC13Equation<Id> gives what the classes share
// (MasonryEditionEquation.h).

#include "equations/msjc/MasonryEditionEquation.h"

class CMSJC13EquationsBase : public CEquation {};

struct TMSJC13Edition {
    using TBase = CMSJC13EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
using CMSJC13Equation = CMasonryEditionEquation<TMSJC13Edition, Id>;
