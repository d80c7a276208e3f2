#pragma once
// The loads on the toe (CToeForces) and on the heel (CHeelForces) under one strength
// combination, each a cantilever fixed at the stem face, and their design actions at the
// critical point C there. The loads are kept as they act and factored (the bearing as the
// pressure under the combination's own factored resultant, which a load factored more than
// the weights moves); the factored list ends with the shear and the couple at C that hold it
// in equilibrium.

#include "analysis/footing/FootingValues.h"
#include "framework/forces/Force2DCollection.h"

class CAppliedLoadCombination;
class CForceCalcs;
class CUserInputsCIP;

class CFootingForces : public CFootingValues {
public:
    // 0.0 before a calculation and after an edit of the page.
    enum EValue {
        VALUE_MOMENT = 0, // |sum M| about C
        VALUE_SHEAR = 1,
        // The toe: the sum of the factored vertical forces; the heel: the signed heel moment.
        VALUE_THIRD = 2,
    };
    // The tags of the reactions in the factored list; the loads keep the unset tag 0.
    enum ETag { TAG_SHEAR_REACTION = 1, TAG_MOMENT_REACTION = 2 };

    // Owned.
    CForce2DCollection unfactoredForces;
    CForce2DCollection factoredForces;

protected:
    // Takes the load over: it goes to the unfactored list as it is and, scaled, to the factored
    // one. A load of no length or intensity (a part cut from outside its band) is dropped.
    // False when nothing was added.
    bool AddLoad(CForce2D* load, const char* label, double factor);
    // The part of each load in [from, to].
    void AddPartsInRange(const CForce2DCollection& loads, double from, double to, const char* label, double factor);
    // The bearing in [from, to]: the load set's pressure as it acts to the unfactored list, the
    // pressure of the combination's own factored resultant to the factored one.
    struct TBearingPart {
        // False when the factored loads have no reaction inside the footing to bear on [from, to].
        bool calculable;
        double unfactoredForceY;
        double factoredForceY;
    };
    TBearingPart AddBearing(const CForceCalcs& forces, const CAppliedLoadCombination& combination, double footingWidth,
                            double from, double to, const char* label);
    // Moment and shear read "Can't calc" unless calculable.
    void StoreDesignActions(bool calculable, double moment, double shear);
    // Appends the reactions at C to the factored list; answers the sums taken before them.
    struct TSums {
        double forceY;
        double moment;
    };
    TSums AddReactions(const CPoint2D& c);
};

class CToeForces : public CFootingForces {
    DECLARE_DYNCREATE(CToeForces)
public:
    enum { VALUE_SUM_FY = VALUE_THIRD };

    // Once, on a new object.
    void Calculate(const CUserInputsCIP& inputs, const CForceCalcs& forces, const CAppliedLoadCombination& combination);

    // The factored bearing under the toe over the unfactored one; 1.0 without bearing there.
    double bearingFactor = 1.0;
    // The design shear is read at dv from the stem face (CSA A23.3-04), not at d.
    bool shearReadAtDv = false;
};

class CHeelForces : public CFootingForces {
    DECLARE_DYNCREATE(CHeelForces)
public:
    enum { VALUE_SIGNED_MOMENT = VALUE_THIRD };

    // Once, on a new object.
    void Calculate(const CUserInputsCIP& inputs, const CForceCalcs& forces, const CAppliedLoadCombination& combination);

    // Sum M about C >= 0: the heel bent upward (or not at all).
    bool heelMomentNonNegative = false;
};
