#pragma once
// The MSJC 2005 edition: CMSJC05EquationsBase is the base every class of the edition reaches;
// CMSJC05Equation<Id> gives what the classes share (MasonryEditionEquation.h). Its checks also
// run MSJC 2002 classes as sub-equations.

#include "equations/msjc/MasonryEditionEquation.h"

class CMSJC05EquationsBase : public CEquation {};

struct TMSJC05Edition {
    using TBase = CMSJC05EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
using CMSJC05Equation = CMasonryEditionEquation<TMSJC05Edition, Id>;
