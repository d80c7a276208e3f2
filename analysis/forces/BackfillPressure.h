#pragma once
// CBackfillPressure: the lateral earth pressure of the retained soil on the heel plane and on
// the stem face, each as a dry layer above the water table and a submerged layer below it.
// The diagram lists fill as the layers are laid out.

#include "analysis/forces/BackfillPressureEqnMgr.h"
#include "analysis/forces/ForcePlace.h"

class CCriteria;
class CRetWall;

class CBackfillPressure {
public:
    // A place's two layers, its resultant (the accumulation of both) and its components.
    class CLayeredPlace : public CForcePlace {
    public:
        CLineForce2D dry;
        CLineForce2D submerged;
        TResultantComponents components;
    };

    CBackfillPressure() = default;
    CBackfillPressure(const CBackfillPressure&) = delete;
    CBackfillPressure& operator=(const CBackfillPressure&) = delete;

    // With extendToKeyBottom the heel plane's pressure starts at the bottom of a key.
    void Calculate(const CLoadSet& loadSet, const CCriteria& criteria, const CRetWall& wall, bool extendToKeyBottom);
    // False when a layer's pressure is not a number, as a slope steeper than the soil's friction
    // angle leaves it: the thrust is then unknown, not zero.
    bool IsCalculable() const;

    CLayeredPlace heelPlane;
    CLayeredPlace stem;
    CBackfillPressureEqnMgr equations;

private:
    // Each false when a published value it needs is missing, which ends the calculation.
    bool LayHeelPlaneDryLayer(const CLoadSet& loadSet, double keyExtension, bool crackLowersTop);
    bool LayStemDryLayer(const CLoadSet& loadSet, const CRetWall& wall, bool crackLowersTop);
    bool LayHeelPlaneSubmergedLayer(const CLoadSet& loadSet, double keyExtension);
    bool LayStemSubmergedLayer(const CLoadSet& loadSet, const CRetWall& wall);
};
