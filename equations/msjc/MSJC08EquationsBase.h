#pragma once
// The MSJC 2008 edition: CMSJC08EquationsBase is the base every class of the edition reaches;
// CMSJC08Equation<Id> gives what the classes share (MasonryEditionEquation.h). Its checks also
// run MSJC 2002 classes as sub-equations.

#include "equations/msjc/MasonryEditionEquation.h"

class CMSJC08EquationsBase : public CEquation {};

struct TMSJC08Edition {
    using TBase = CMSJC08EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
using CMSJC08Equation = CMasonryEditionEquation<TMSJC08Edition, Id>;
