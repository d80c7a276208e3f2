#pragma once
// The MSJC 2013 equations this version does not calculate: each shows that it is not available,
// publishes nothing and is not calculable, so that a group asking for it reports why instead of
// showing nothing.

#include "equations/msjc/MSJC13EquationsBase.h"

#include <cmath>

template <int Id>
class CUnavailableEqn_MSJC13 : public CMSJC13Equation<Id> {
public:
    CUnavailableEqn_MSJC13()
    {
        this->SetFormulaText("The equations of this masonry edition are not available in this version: no value is calculated");
    }
    // No value: the equation is not calculable, its problem named by no variable.
    double Compute() override { return std::nan(""); }
    CString GetVariableSymbol(int id) const override
    {
        return id == kNoVariable ? CString("equation not available") : CMSJC13Equation<Id>::GetVariableSymbol(id);
    }

private:
    // What an undefined value that no published cell holds is named by.
    static constexpr int kNoVariable = -1;
};
