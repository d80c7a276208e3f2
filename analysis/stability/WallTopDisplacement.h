#pragma once
// How far the top of the wall moves toward the toe: the stem bending as a cantilever under
// its moment diagram, and the footing turning on the soil under unequal end pressures.

#include "framework/mechanics/DeflectionCalculator.h"

#include <memory>

class CRetWall;

class CWallTopDisplacementInputs {
public:
    virtual ~CWallTopDisplacementInputs() = default;

    double toeSidePressure = 0.0;
    double heelSidePressure = 0.0;
    // Pressure per inch of settlement; 0 or less turns the rotation off.
    double soilReactionModulus = 0.0;
    // Not owned.
    const CRetWall* wall = nullptr;
    const CDeflectionCalculator::CMomentProvider* moments = nullptr;
    // The stem's sections where not the wall's own answers (a cache of them); NULL: the wall.
    const CDeflectionCalculator::CGeometryProvider* stemSections = nullptr;
    // Cracked sections for the stem's stiffness.
    bool useCracking = false;
};

// Toward the toe positive; the total is the sum.
struct TWallTopDisplacement {
    double flexural = 0.0;
    double rotation = 0.0;
};

class CWallTopDisplacementCalculator {
public:
    virtual ~CWallTopDisplacementCalculator() = default;

    std::unique_ptr<TWallTopDisplacement> Calculate(const CWallTopDisplacementInputs& inputs) const;
};
