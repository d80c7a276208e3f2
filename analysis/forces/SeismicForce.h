#pragma once
// CSeismicForce: the dynamic increment of the earth pressure under seismic loading, on the
// heel plane and on the stem face, as the seismic equations publish it.

#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/SoilPressureEqnMgrs.h"
#include "framework/forces/LineForce2D.h"

class CCriteria;
class CRetWall;

class CSeismicForce {
public:
    // A place's diagram, resultant and components.
    class CSeismicPlace : public CDiagramPlace<CLineForce2D> {
    public:
        TResultantComponents components;
    };

    CSeismicForce() = default;
    CSeismicForce(const CSeismicForce&) = delete;
    CSeismicForce& operator=(const CSeismicForce&) = delete;

    void Calculate(const CCriteria& criteria, const CRetWall& wall, const CLoadSet& loadSet);
    // False when a pressure is not a number (a negative friction angle leaves the static
    // coefficient without a value): the increment is then unknown, not zero.
    bool IsCalculable() const { return HasFiniteIntensities({&heelPlane.diagram, &stem.diagram}); }

    CSeismicPressureEqnMgr equations;
    CSeismicPlace heelPlane;
    CSeismicPlace stem;
};
