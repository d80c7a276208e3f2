#pragma once
// The MSJC 2011 edition: CMSJC11EquationsBase is the base every class of the edition reaches;
// CMSJC11Equation<Id> gives what the classes share (MasonryEditionEquation.h). Its collectors
// and checks also run MSJC 2002 and 2005 classes as sub-equations.

#include "equations/msjc/MasonryEditionEquation.h"

class CMSJC11EquationsBase : public CEquation {};

struct TMSJC11Edition {
    using TBase = CMSJC11EquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId);
    static CString SymbolOf(int variableId) { return MasonryVariableSymbol(variableId); }
};

template <int Id>
using CMSJC11Equation = CMasonryEditionEquation<TMSJC11Edition, Id>;
