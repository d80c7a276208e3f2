#pragma once
// The quantities in which the earth-pressure equations show their values, by role.

class CQuantity;

class CRetainingWallVarDefsQuantities {
public:
    enum ERole {
        FRICTION_ANGLE,
        SLOPE_ANGLE,
        UNIT_WEIGHT,
        SOIL_DEPTH,
        SOIL_PRESSURE,
        SOIL_PRESSURE_RESULTANT,
        MOMENT,
        ROLE_COUNT,
    };

    CQuantity* GetFrictionAngleQuantity() { return GetRetainingWallRoleQuantity(FRICTION_ANGLE); }
    CQuantity* GetSlopeAngleQuantity() { return GetRetainingWallRoleQuantity(SLOPE_ANGLE); }
    CQuantity* GetUnitWeightQuantity() { return GetRetainingWallRoleQuantity(UNIT_WEIGHT); }
    CQuantity* GetSoilDepthQuantity() { return GetRetainingWallRoleQuantity(SOIL_DEPTH); }
    CQuantity* GetSoilPressureQuantity() { return GetRetainingWallRoleQuantity(SOIL_PRESSURE); }
    CQuantity* GetSoilPressureResultantQuantity() { return GetRetainingWallRoleQuantity(SOIL_PRESSURE_RESULTANT); }
    CQuantity* GetMomentQuantity() { return GetRetainingWallRoleQuantity(MOMENT); }

    // The quantity of a role named by its enumerator; equations show their values this way.
    CQuantity* GetQuantityOfRole(ERole role) { return GetRetainingWallRoleQuantity(role); }

protected:
    ~CRetainingWallVarDefsQuantities() = default;
    // Never NULL.
    virtual CQuantity* GetRetainingWallRoleQuantity(int role) = 0;
};
