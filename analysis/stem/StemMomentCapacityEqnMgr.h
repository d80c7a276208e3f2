#pragma once
// CStemMomentCapacityEqnMgr: the flexural capacity of one stem section for one bending
// direction, through the code's moment-capacity group (concrete group 1, masonry group 0).
// The capacity is variable 35 of the concrete group, else 28 of the masonry group.

#include "analysis/stem/StemEqnMgr.h"

namespace NSConcrete {
class CConcSection;
}

// The CSA A23.3 stress-block factors for f'c in psi, held at 0.67 beyond the formulas' range.
struct TCsaStressBlock {
    double alpha1;
    double beta1;
};
TCsaStressBlock GetCsaStressBlock(double fcPsi);
// The factored capacity Mr of a rectangular section one inch wide by strain compatibility, with
// the neutral-axis depth in c; both 0 for an ACI edition (concrete code index) or without bars.
double CalcCsaStrainCompatibilityCapacity(int code, double as, double d, double h, double fcPsi, double* c);

class CStemMomentCapacityEqnMgr : public CStemEqnMgr {
public:
    CStemMomentCapacityEqnMgr();

    // Not owned; the caller clears it after the calculation.
    void SetSection(const NSConcrete::CConcSection* section) { m_section = section; }
    void SetAxialForce(double force) { m_axialForce = force; }
    void SetPinnedBase(bool pinned) { m_pinnedBase = pinned; }
    void SetStemLength(double length) { m_stemLength = length; }
    double GetStemLength() const { return m_stemLength; }

    // 0 without a group.
    double GetCapacity() const;

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetMasonryInputs(CSimpleVariableValueCollection& values) override;

private:
    const NSConcrete::CConcSection* m_section = nullptr;
    double m_axialForce = 0.0;
    bool m_pinnedBase = false;
    double m_stemLength = 0.0;
};
