#pragma once
// The bearing strength of concrete by ACI 318-02 10.17.1: the multiplier √(A2/A1), φPnc without,
// with and at the limit 2 of the multiplier, the choice between the last two, the areas shown,
// and the bearing check.

#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

// √(A2/A1), not limited here (the choice of the strength applies the limit 2)
class C10_17_1ConcreteBearingCapacityMultiplierEqn_ACI02 final : public CBearingMultiplierEqn<CACI02Equation<20>> {
public:
    C10_17_1ConcreteBearingCapacityMultiplierEqn_ACI02() : CBearingMultiplierEqn(VAR_A2) {}
};

// φPnc = φb·0.85·f'c·A1 times a factor of the areas: 1, √(A2/A1) or 2.
template <int Id>
class CConcreteBearingCapacityEqn_ACI02 : public CACI02Equation<Id> {
public:
    double Compute() override { return m_phiPnc = m_phi * (0.85 * m_fc * m_a1) * Multiplier(); }

protected:
    // The cells of φ, f'c and A1 (and A2 where the factor takes it).
    void DeclareBearingCells(bool withA2)
    {
        this->DeclareCells({
            {m_phiPnc, VAR_PHI_PNC, CELL_PUBLISHED},
            {m_phi, VAR_PHI_B, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        });
        if (withA2)
            this->DeclareCells({{m_a2, VAR_A2, CELL_REQUIRED_INPUT}});
        this->DeclareCells({{m_a1, VAR_A1, CELL_REQUIRED_INPUT}});
    }
    virtual double Multiplier() const = 0;

    CGuardedDouble m_phiPnc, m_phi, m_fc, m_a2, m_a1;
};

// φPnc = φb·(0.85·f'c·A1)
class C10_17_1ConcreteBearingCapacitySimpleEqn_ACI02 final : public CConcreteBearingCapacityEqn_ACI02<21> {
public:
    C10_17_1ConcreteBearingCapacitySimpleEqn_ACI02() { DeclareBearingCells(false); }
    CString GetFormulaText() const override;

private:
    double Multiplier() const override { return 1.0; }
};

// φPnc = φb·(0.85·f'c·A1)·√(A2/A1)
class C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02 final : public CConcreteBearingCapacityEqn_ACI02<22> {
public:
    C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02() { DeclareBearingCells(true); }
    CString GetFormulaText() const override;

private:
    double Multiplier() const override;
};

// φPnc = φb·(0.85·f'c·A1)·2
class C10_17_1ConcreteBearingCapacityLimitedEqn_ACI02 final : public CConcreteBearingCapacityEqn_ACI02<23> {
public:
    C10_17_1ConcreteBearingCapacityLimitedEqn_ACI02() { DeclareBearingCells(false); }
    CString GetFormulaText() const override;

private:
    double Multiplier() const override { return 2.0; }
};

// φPnc with the multiplier given: the limited strength where it is at least 2, else the ratioed
// one (also for a multiplier that is missing or not a number).
class C10_17_1ConcreteBearingCapacityEqn_ACI02 final : public CACI02Equation<132> {
public:
    C10_17_1ConcreteBearingCapacityEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_phiPnc, m_multiplier, m_phi, m_fc, m_a1, m_a2;
    CSubEquation<C10_17_1ConcreteBearingCapacityLimitedEqn_ACI02> m_limited;
    CSubEquation<C10_17_1ConcreteBearingCapacityRatioedEqn_ACI02> m_ratioed;
};

// A2 and A1, shown as given
class C10_17_1FootingAreaEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<130>> {
public:
    C10_17_1FootingAreaEchoEqn_ACI02() : CEchoEqn({VAR_A2, "A\xBB" "2 = ", AREA, "(modified footing area)"}) {}
};

class C10_17_1ColumnAreaEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<131>> {
public:
    C10_17_1ColumnAreaEchoEqn_ACI02() : CEchoEqn({VAR_A1, "A\xBB" "1 = ", AREA, "(column area)"}) {}
};

// φPnb against Pub
class CBearingCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<246>> {
public:
    CBearingCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_PNB, VAR_PUB, IsFirstValueAtLeastSecond, BearingCheckText}) {}
};
