#pragma once
// The retaining-wall product's quantities, their English and metric default units, and the
// faces through which the equations find the quantity of a variable by its role.

#include "framework/units/QuantityManager.h"
#include "model/units/ConcDesnVarDefsQuantities.h"
#include "model/units/MasonryDesnVarDefsQuantities.h"
#include "model/units/RetainingWallVarDefsQuantities.h"

enum ETTzqQuantity : UINT {
    TQ_WALL_FOOTING_THICKNESS = 0,
    TQ_FOOTING_WIDTH = 1,
    TQ_KEY_DEPTH = 2,
    TQ_WALL_HEIGHT = 3,
    TQ_WALL_WEIGHT_RESULTANT = 4,
    TQ_OVERTURNING_MOMENT = 5,
    TQ_CONCRETE_MASONRY_MOMENT = 6,
    TQ_CONCRETE_MASONRY_SHEAR_FORCE = 7,
    TQ_CONCRETE_MASONRY_AXIAL_FORCE = 8,
    TQ_WALL_FOOTING_AREA_PER_LENGTH = 9,
    TQ_SEGMENTAL_UNIT_DIMENSION = 10,
    TQ_BAR_SPACING = 11,
    TQ_BAR_LENGTH = 12,
    TQ_BAR_COVER = 13,
    TQ_BAR_AREA = 14,
    TQ_BAR_AREA_PER_LENGTH = 15,
    TQ_BAR_DIAMETER = 16,
    TQ_MATERIAL_STRESS = 17,
    TQ_COHESION = 18,
    TQ_FRICTION_ANGLE = 19,
    TQ_SOIL_PRESSURE = 20,
    TQ_SOIL_PRESSURE_RESULTANT = 21,
    TQ_BACKFILL_SLOPE_ANGLE = 22,
    TQ_SOIL_DEPTH = 23,
    TQ_SOIL_UNIT_WEIGHT = 24,
    TQ_WATER_PRESSURE = 25,
    TQ_WATER_PRESSURE_RESULTANT = 26,
    TQ_APPLIED_LATERAL_PRESSURE = 27,
    TQ_APPLIED_LATERAL_PRESSURE_RESULTANT = 28,
    TQ_AXIAL_FORCE = 29,
    TQ_CONCRETE_UNIT_WEIGHT = 30,
    TQ_FORCE_ECCENTRICITY = 31,
    TQ_SECTION_MODULUS = 32,
    TQ_WALL_DEFLECTION = 33,
    TQ_SOIL_MODULUS = 34,
    TQ_COUNT = 35,
};

class CTzqQuantityManager_ : public CQuantityManager {
public:
    // Every quantity with its English default unit, and the units page.
    CTzqQuantityManager_();

    void SetMetricDefaults() override;
};

class CTzqQuantityManager : public CTzqQuantityManager_,
                            public CRetainingWallVarDefsQuantities,
                            public CConcDesnVarDefsQuantities,
                            public CMasonryDesnVarDefsQuantities {
public:
    CQuantity* GetBarCoverQuantity() { return GetQuantity(TQ_BAR_COVER); }

protected:
    CQuantity* GetRetainingWallRoleQuantity(int role) override;
    CQuantity* GetConcreteRoleQuantity(int role) override;
    CQuantity* GetMasonryRoleQuantity(int role) override;

private:
    // The placeholder quantity where a role has no quantity of its own.
    CQuantity* GetRoleQuantity(int id);
    // The section's moments of inertia, in the fourth power of the unit the user chose for
    // "Wall/Footing Thickness", in which its dimensions show; not on the units page.
    CQuantity& GetSectionInertiaQuantity();

    CQuantity m_sectionInertia{"Moment of Inertia", QK_SECOND_MOMENT_OF_AREA, 0};
};

// The process-wide manager, created on first use.
CTzqQuantityManager* GetTzqQuantityManager();
// Drops the process-wide manager so that the next use creates a fresh one; for tests.
void ResetTzqQuantityManager();
// The value in the process-wide manager's chosen unit for the quantity, as drawings label it.
CString FormatTzqQuantity(ETTzqQuantity quantity, double value);

CRetainingWallVarDefsQuantities* GetRetainingWallVarDefsQuantities();
CConcDesnVarDefsQuantities* GetConcDesnVarDefsQuantities();
CMasonryDesnVarDefsQuantities* GetMasonryDesnVarDefsQuantities();
