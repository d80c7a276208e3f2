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

    void Calculate(CCriteria& criteria, CRetWall& wall, CLoadSet& loadSet);

    CSeismicPressureEqnMgr equations;
    CSeismicPlace heelPlane;
    CSeismicPlace stem;
};
