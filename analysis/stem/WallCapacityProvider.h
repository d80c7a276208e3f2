#pragma once
// The stem's moment and shear capacity at any height above its base, as the reinforcement
// checks ask for it.

class CWallCapacityProvider {
public:
    virtual ~CWallCapacityProvider() = default;
    // Positive flexure puts the toe face in tension.
    virtual double GetMomentCapacityAt(double height, bool positive) const = 0;
    virtual double GetShearCapacityAt(double height, bool positive) const = 0;
};
