#pragma once
// A small edition of test equations on the masonry quantities, to show that any edition base
// and face run on the shared machinery.

#include "equations/common/EditionEquation.h"
#include "model/units/TzqQuantityManager.h"

namespace testedition {

class CTestEquationsBase : public CEquation {};

enum { VAR_FS = 1, VAR_N = 2, VAR_FB = 3, VAR_CASE = 4, VAR_LD_PROVIDED = 5, VAR_LD = 6 };

struct TTestEdition {
    using TBase = CTestEquationsBase;
    using TFace = CMasonryDesnVarDefsQuantities;
    static TFace* Quantities() { return GetMasonryDesnVarDefsQuantities(); }
    static CString TitleOf(int equationId) { return equationId == 9001 ? "Steel Stress" : kEqnNamePlaceholder; }
    static CString SymbolOf(int variableId);
};

template <int Id>
using CTestEquation = CEditionEquation<TTestEdition, Id>;

// fs = n·fb
class CSteelStressEqn_TEST final : public CTestEquation<9001> {
public:
    CSteelStressEqn_TEST();
    CString GetFormulaText() const override;
    double Compute() override;

    CGuardedDouble m_fs, m_n, m_fb;
};

} // namespace testedition
