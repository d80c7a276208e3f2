#pragma once
// CAxialStemForce: the dead and live axial loads on the stem top, moved toward the toe by
// their eccentricity, and a label force the drawings show beside them.

#include "framework/forces/Force2DCollection.h"
#include "framework/forces/PointForce2D.h"

class CLoadSet;

class CAxialStemForce {
public:
    CAxialStemForce();
    CAxialStemForce(const CAxialStemForce&) = delete;
    CAxialStemForce& operator=(const CAxialStemForce&) = delete;

    void Calculate(const CLoadSet& loadSet);

    CPointForce2D deadLoad;
    CPointForce2D liveLoad;
    // The two loads, dead first; owns nothing; empty until calculated.
    CForce2DCollection loads;
    // The label force "DL=..., LL=..." with the eccentricity when there is one; owned.
    CForce2DCollection labels;
    double eccentricity = 0.0;
};
