#include "analysis/footing/FootingForces.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/footing/FootingPair.h"
#include "framework/forces/PointForce2D.h"
#include "model/loads/LoadSetEnumerations.h"

#include <cmath>

// The default wall's heel (see DefaultProject.h) under a 3:1 backfill slope a = atan(1/3),
// 1.2D + 1.6H, each figure by hand per inch of wall. The heel plane at x = 118 is 120 + 60/3 =
// 140 high. Rankine: Ka = cos a (cos a - sqrt(cos^2 a - cos^2 30)) / (cos a + sqrt(...)) =
// 0.398641, 0.5 Ka g 140^2 = 226.081 along the slope, (214.479, 71.4931) at y = 140/3. Coulomb
// (delta 25 deg, vertical plane): Ka = 0.400727, 227.264 at 25 deg, (205.971, 96.0460).
// Weights: stem 135.417 at x = 53, footing 122.917 at 59, soil over the toe 100 at 24, over the
// heel 375 at 88 and the slope's wedge 0.5 x 60 x 20 x 100/1728 = 34.7222 at 98: 768.056 with
// 53231.94 about the toe corner, soil weighed as Dead. About the stem's back face (x = 58) the
// heel's own loads are 1.2 (62.5 x 30 + 375 x 30 + 34.7222 x 40) = 17416.667 and 1.2 x 471.722 =
// 566.667 down; the thrust's vertical part Pv bears on the heel's end, 1.6 Pv x 60 and 1.6 Pv.

namespace slopedheel {

using footingpair::Close;

struct THeelByHand {
    const char* what;
    int analysis;
    BOOL neglectBearing;
    BOOL vertForBearing;
    double verticalPart; // 0 where the heel does not take it
    double moment;       // signed, the heel bent the usual way
    double shear;        // down less up
};

class SlopedBackfillHeelByHandTest : public DefaultProjectTest {};

TEST_F(SlopedBackfillHeelByHandTest, TheThrustsVerticalPartWeighsOnTheHeelsEndWhereverItBears)
{
    // With the bearing: P = 1.2 x 768.056 + 1.6 Pv at r = (1.2 x 53232.64 + 1.6 (118 Pv - 140/3
    // Ph)) / P, e = r - 59, q = P/118 (1 -+ 6e/118) at the toe end and the heel end; the heel's
    // trapezoid from q58 at the stem's back pushes up (q58 + q118)/2 x 60 with q58 x 60^2/2 +
    // s 60^3/3 about it, s the slope of q.
    // - Rankine: P = 1036.056 at r = 59.2263: q = 8.67908 and 8.88118, q58 = 8.77842, up 529.788
    //   and 15924.468 against 17416.667 + 6862.334 = 24280.000 and 566.667 + 114.389 = 681.056.
    // - Coulomb: P = 1075.340 at r = 61.9642: q = 7.73950 and 10.48660, q58 = 9.08977, up 587.291
    //   and 18037.787 against 17416.667 + 9220.417 = 26637.084 and 566.667 + 153.674 = 720.340.
    // - Rankine, the vertical part counted for no bearing: 921.667 at r = 51.9319, q = 10.61788
    //   and 5.00359, q58 = 7.85831: up 385.857 and 10719.297; the heel takes no vertical part.
    const THeelByHand cases[] = {
        {"Rankine, bearing neglected", BACKFILL_RANKINE_ACTIVE, TRUE, TRUE, 71.4930592, 24280.0003, 681.055561},
        {"Rankine, bearing", BACKFILL_RANKINE_ACTIVE, FALSE, TRUE, 71.4930592, 8355.53256, 151.267579},
        {"Coulomb, bearing neglected", BACKFILL_COULOMB_ACTIVE, TRUE, TRUE, 96.0460121, 26637.0838, 720.340286},
        {"Coulomb, bearing", BACKFILL_COULOMB_ACTIVE, FALSE, TRUE, 96.0460121, 8599.29694, 133.049022},
        {"Rankine, no vertical part in the bearing", BACKFILL_RANKINE_ACTIVE, FALSE, FALSE, 0.0, 6697.37007,
         180.809554},
        {"Rankine, neither", BACKFILL_RANKINE_ACTIVE, TRUE, FALSE, 0.0, 17416.6667, 566.666667},
    };
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    for (const THeelByHand& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, c.analysis);
        Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, c.neglectBearing);
        Edit(Criteria(), Criteria().m_UseVertCompForBearing, c.vertForBearing);
        CForceCalcs forces;
        forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CHeelForces heel;
        heel.Calculate(Inputs(), forces, Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));

        EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SIGNED_MOMENT), c.moment, 1e-6)) << "moment";
        EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_MOMENT), c.moment, 1e-6));
        EXPECT_TRUE(Close(heel.GetValue(CHeelForces::VALUE_SHEAR), c.shear, 1e-6)) << "shear";
        // The vertical part stands last among the loads, at the heel's end on its top.
        const CForce2D* last = heel.unfactoredForces.GetAt(heel.unfactoredForces.GetCount() - 1);
        if (c.verticalPart == 0.0) {
            EXPECT_NE(last->name, "Backfill vert.");
            continue;
        }
        EXPECT_EQ(last->name, "Backfill vert.");
        const auto* unfactored = dynamic_cast<const CPointForce2D*>(last);
        ASSERT_NE(unfactored, nullptr);
        EXPECT_TRUE(Close(unfactored->forceY, -c.verticalPart, 1e-8));
        EXPECT_EQ(unfactored->location, CPoint2D(118.0, 12.0));
        const CForce2D* factored = heel.factoredForces.GetAt(heel.unfactoredForces.GetCount() - 1);
        EXPECT_TRUE(Close(factored->GetForceY(), -1.6 * c.verticalPart, 1e-8)) << "factored as the earth";
    }
}

} // namespace slopedheel
