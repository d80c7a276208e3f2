#pragma once
// The gravity loads of the cross-section: CWallWeights, one weight per concrete or masonry part
// of the wall, and CSoilWeights, one per soil region resting on the footing together with the
// same weight spread on the footing top. Both rebuild their lists at every calculation and
// show their regions to the drawings as quadrilaterals.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/geometry/PolygonSet.h"
#include "model/wall/NamedPolygon.h"

class CCriteria;
class CLoadSet;
class CRetWall;

class CWeightForces : public CGraphicsEntityProvider {
public:
    enum EEntity { ENTITY_REGIONS = 10000 };
    // The regions are outlines of four points each.
    static constexpr int kQuadrilaterals = 4;

    CWeightForces();
    CWeightForces(const CWeightForces&) = delete;
    CWeightForces& operator=(const CWeightForces&) = delete;

    // The regions end to end, four points each, a triangle's third vertex twice; regions of
    // another vertex count are left out. FALSE for any other entity.
    BOOL GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const override;

    // "<Name> Weight" point forces at the centroids, in the order of the regions; owned.
    CForce2DCollection weights;
    // A copy of each weighed region, in the same order; owned.
    CPolygonSet polygons;

protected:
    void Clear();
    // The weight of the region (its signed area times its unit weight) at its centroid, named
    // after it, and a copy of its polygon.
    void AddWeight(const TNamedPolygon& region);
};

class CWallWeights : public CWeightForces {
public:
    // A clockwise region weighs negative.
    void Calculate(const CRetWall& wall);
};

class CSoilWeights : public CWeightForces {
public:
    CSoilWeights();

    // Clockwise regions are skipped; the backfill is left out for a Coulomb backfill whose
    // weight the criteria neglect.
    void Calculate(const CLoadSet& loadSet, const CCriteria& criteria);

    // Each region's weight spread linearly on the footing top with its resultant at the
    // centroid; owned. A region whose centroid lies beyond its base has none.
    CForce2DCollection distributedWeights;

private:
    void AddDistributedWeight(const CLoadSet& loadSet, const CPolygon2D& region, double weight);
};
