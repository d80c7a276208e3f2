#pragma once
// Cut-off bars (ACI 318-14 7.7.3.3 and 7.7.3.5) and the cover of interior walls and columns
// (20.6.1.3.1).

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/SpliceAndCutoffKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// The extension of cut-off bars past the point where they are no longer needed (7.7.3.3).
class C7_7_3_3CutoffExtensionCheckEqn_ACI14 final : public CCutoffExtensionCheckEqn<CACI14Equation<4090>> {};

// Vu per length at the cut-off not more than (2/3)·φVn per length.
class C7_7_3_5CutoffTerminationCheckPerLengthEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4091>> {
public:
    C7_7_3_5CutoffTerminationCheckPerLengthEqn_ACI14()
        : CTwoCellCheckEqn({VAR_VU_PER_LENGTH, VAR_PHI_VN_PER_LENGTH, IsTwoThirdsOfSecondValueAtLeastFirst, CutoffShearCheckText})
    {
    }
};

// Cover of a wall not exposed to weather: 0.75 in for No. 11 bars and smaller, 1.5 in for
// No. 14 and No. 18 bars. The required cover is its value.
class C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14 final : public CACI14Equation<4152> {
public:
    C20_6_1_3_1InteriorWallCoverCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_required, m_cover, m_db;
};

// Cover of a column not exposed to weather: 1.5 in.
class C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14 final : public CACI14Equation<4153> {
public:
    C20_6_1_3_1InteriorColumnMinCoverCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_required, m_cover;
};
