#pragma once
// The resistances where a column meets its footing by CSA A23.3-94: the concrete's bearing
// resistance of 10.8.1 with √(A2/A1) up to 2, the total bearing resistance Bc + Bs of 15.8.1.3,
// the greatest axial resistance of a tied or spiral column of 10.10.4, and their checks.

#include "equations/aci318/FootingInterfaceKinds.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/SumEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/ColumnResistanceKinds.h"
#include "framework/equations/SubEquation.h"

class C10_0ColumnAreaEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5068>> {
public:
    C10_0ColumnAreaEchoEqn_CSA94() : CEchoEqn({VAR_A1, "A\xBB" "1 = ", AREA, "(column area)"}) {}
};

class C10_0FootingAreaEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5067>> {
public:
    C10_0FootingAreaEchoEqn_CSA94() : CEchoEqn({VAR_A2_SUPPORTING, "A\xBB" "2 = ", AREA, "(modified footing area)"}) {}
};

// √(A2/A1), unlimited itself
class C10_8_1ConcreteBearingCapacityMultiplierEqn_CSA94 final : public CBearingMultiplierEqn<CCSA94Equation<5012>> {
public:
    C10_8_1ConcreteBearingCapacityMultiplierEqn_CSA94() : CBearingMultiplierEqn(VAR_A2_SUPPORTING) {}
};

// A bearing resistance 0.85·φc·f'c·A1 times a factor of its own.
template <int Id>
class CConcreteBearingEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CConcreteBearingEqn_CSA94();

    // 0.85·φc·f'c·A1
    double PlainBearing() const { return 0.85 * m_phiC * m_fc * m_a1; }

    CGuardedDouble m_bc, m_phiC, m_fc, m_a1;
};

// Bc = 2·0.85·φc·f'c·A1
class C10_8_1ConcreteBearingCapacityLimitedEqn_CSA94 final : public CConcreteBearingEqn_CSA94<5011> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_bc = 2.0 * PlainBearing(); }
};

// Bc = 0.85·φc·f'c·A1·√(A2/A1)
class C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94 final : public CConcreteBearingEqn_CSA94<5013> {
public:
    C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_a2;
};

// Bc = 0.85·φc·f'c·A1
class C10_8_1ConcreteBearingCapacitySimpleEqn_CSA94 final : public CConcreteBearingEqn_CSA94<5014> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_bc = PlainBearing(); }
};

// Bc: the limited form where √(A2/A1) is 2 or more, else the ratioed one; shown.
class C10_8_1ConcreteBearingCapacityEqn_CSA94 final : public CCSA94Equation<5075> {
public:
    C10_8_1ConcreteBearingCapacityEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_multiplier, m_bc, m_a2, m_a1, m_phiC, m_fc;
    CSubEquation<C10_8_1ConcreteBearingCapacityMultiplierEqn_CSA94> m_multiplierEqn;
    CSubEquation<C10_8_1ConcreteBearingCapacityLimitedEqn_CSA94> m_limited;
    CSubEquation<C10_8_1ConcreteBearingCapacityRatioedEqn_CSA94> m_ratioed;
};

class C10_10_4CompressionCapacityTiedEqn_CSA94 final : public CGreatestAxialResistanceEqn_CSA<CCSA94Equation<5016>> {
public:
    C10_10_4CompressionCapacityTiedEqn_CSA94();
};

class C10_10_4CompressionCapacitySpiralEqn_CSA94 final : public CGreatestAxialResistanceEqn_CSA<CCSA94Equation<5015>> {
public:
    C10_10_4CompressionCapacitySpiralEqn_CSA94();
};

// Pr,max of a tied (299 = 0) or spiral (299 = 1) column, shown.
class C10_10_4CompressionCapacityEqn_CSA94 final
    : public CGreatestAxialResistanceChooserEqn_CSA<CCSA94Equation<5076>, C10_10_4CompressionCapacityTiedEqn_CSA94,
                                                    C10_10_4CompressionCapacitySpiralEqn_CSA94> {
public:
    C10_10_4CompressionCapacityEqn_CSA94() : CGreatestAxialResistanceChooserEqn_CSA(VAR_AS) {}
};

// Br = Bc + Bs
class C15_8_1_3TotalBearingCapacityEqn_CSA94 final : public CSumEqn<CCSA94Equation<5055>> {
public:
    C15_8_1_3TotalBearingCapacityEqn_CSA94()
        : CSumEqn({VAR_PHI_PNB, VAR_PHI_PNC, VAR_PHI_PNS, "B\xBBr=B\xBB" "c+B\xBBs = (%s)+(%s) = %s", AXIAL_FORCE})
    {
    }
};

class CBearingCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5126>> {
public:
    CBearingCheckEqn_CSA94() : CLabelledCheckEqn({VAR_PHI_PNB, "B\xBBr = ", VAR_PUB, "B\xBB" "f = ", AXIAL_FORCE}) {}
};

class CTensionCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5127>> {
public:
    CTensionCheckEqn_CSA94() : CLabelledCheckEqn({VAR_PHI_PNT, "T\xBBr = ", VAR_PUT, "T\xBB" "f = ", AXIAL_FORCE}) {}
};

class CCompressionCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5128>> {
public:
    CCompressionCheckEqn_CSA94()
        : CLabelledCheckEqn({VAR_PHI_PN_MAX, "P\xBBr\xBBm\xBB" "a\xBBx = ", VAR_PU, "P\xBB" "f = ", AXIAL_FORCE})
    {
    }
};
