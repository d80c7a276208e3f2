#pragma once
// CBearingContributorForce: one load's share of the bearing reaction, with the load sources
// that factor its horizontal and vertical parts in strength and in stability combinations; its
// page and registry form, and the owning list of them. It stores nothing in an archive.

#include "framework/model/ModelCollection.h"
#include "framework/model/ModelResultObject.h"
#include "loadcombos/LoadSource.h"

class CBearingContributorForce : public CModelResultObject {
    DECLARE_SERIAL(CBearingContributorForce)
public:
    CBearingContributorForce();
    // The moment is V x - H y about the toe-bottom corner.
    CBearingContributorForce(const CString& name, ETLoadSource verticalStrength, ETLoadSource horizontalStrength,
                             ETLoadSource verticalStability, ETLoadSource horizontalStability, double vertForce,
                             double horzForce, double vertForceOffset, double horzForceOffset);

    const CModelDescription& GetDescription() const override;
    double GetValue(int) const override { return 0.0; }

    int SetHorizontalSourceStrength(int source) { return horizontalSourceStrength = source; }
    int SetVerticalSourceStrength(int source) { return verticalSourceStrength = source; }
    int SetHorizontalSourceStability(int source) { return horizontalSourceStability = source; }
    int SetVerticalSourceStability(int source) { return verticalSourceStability = source; }

    CString name;
    int horizontalSourceStrength = LS_DEAD;
    int verticalSourceStrength = LS_DEAD;
    int horizontalSourceStability = LS_DEAD;
    int verticalSourceStability = LS_DEAD;
    double horzForce = 0.0;
    double vertForce = 0.0;
    // The y at which the horizontal force acts and the x at which the vertical one does.
    double horzForceOffset = 0.0;
    double vertForceOffset = 0.0;
    double moment = 0.0;

protected:
    void* FieldOwner() override { return this; }
};

using CBearingContributorForceCollection = CModelCollection<CBearingContributorForce>;
