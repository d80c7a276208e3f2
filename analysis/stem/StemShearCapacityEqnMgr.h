#pragma once
// CStemShearCapacityEqnMgr: the shear capacity of one stem section through the code's
// shear-capacity group (concrete group 3, masonry group 2). The capacity is variable 177 of
// the concrete group, else 128 of the masonry group.

#include "analysis/stem/StemEqnMgr.h"

namespace NSConcrete {
class CConcSection;
}

class CStemShearCapacityEqnMgr : public CStemEqnMgr {
public:
    CStemShearCapacityEqnMgr();

    // The section is not owned; the caller clears it after the calculation. Shear and moment
    // are magnitudes.
    void SetSection(const NSConcrete::CConcSection* section) { m_section = section; }
    void SetForces(double axialForce, double shear, double moment);

protected:
    void SetConcreteInputs(CSimpleVariableValueCollection& values) override;
    void SetMasonryInputs(CSimpleVariableValueCollection& values) override;

private:
    const NSConcrete::CConcSection* m_section = nullptr;
    double m_axialForce = 0.0;
    double m_shear = 0.0;
    double m_moment = 0.0;
};
