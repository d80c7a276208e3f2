/*
 * Lets an equation ask for the quantity of a variable by its role, without knowing which object
 * keeps the quantities. The named getters and GetQuantityOfRole all end in one virtual function,
 * which CTzqQuantityManager implements by using the role as an index into its table
 * kConcreteRoles. The order of the enumerators is therefore a contract with that table, and a
 * change to one needs the same change to the other. The caller gets a pointer to a shared quantity
 * and does not own it.
 */
#pragma once
// The quantities in which the concrete-design equations show their values, by role.

class CQuantity;

// One of three faces the manager inherits side by side. Getters such as GetMomentQuantity occur in
// all three, so a call on the manager itself would be ambiguous; go through a pointer to the face.
// The virtual function has a name of its own in each face, so that each can be overridden
// separately.
class CConcDesnVarDefsQuantities {
public:
    // Counts from 0 without gaps, as a table index must: DEPTH is 2, MEMBER_LENGTH 21 and
    // ROLE_COUNT 22. Put a new role before ROLE_COUNT, which has to stay last to give the table's
    // length.
    enum ERole {
        AXIAL_FORCE,
        AXIAL_FORCE_PER_LENGTH,
        DEPTH,
        MOMENT,
        MOMENT_PER_LENGTH,
        AREA,
        AREA_PER_LENGTH,
        POLAR_MOMENT_OF_INERTIA,
        STRESS,
        SECTION_MODULUS_PER_LENGTH,
        BAR_AREA,
        BAR_AREA_PER_LENGTH,
        TEMPERATURE_STEEL_AREA,
        COVER,
        BAR_DIAMETER,
        BAR_LENGTH,
        BAR_SPACING,
        SHEAR_FORCE,
        SHEAR_FORCE_PER_LENGTH,
        SHEAR_STRESS,
        SECTION_WIDTH,
        MEMBER_LENGTH,
        ROLE_COUNT,
    };

    CQuantity* GetAxialForceQuantity() { return GetConcreteRoleQuantity(AXIAL_FORCE); }
    CQuantity* GetAxialForcePerLengthQuantity() { return GetConcreteRoleQuantity(AXIAL_FORCE_PER_LENGTH); }
    CQuantity* GetDepthQuantity() { return GetConcreteRoleQuantity(DEPTH); }
    CQuantity* GetMomentQuantity() { return GetConcreteRoleQuantity(MOMENT); }
    CQuantity* GetMomentPerLengthQuantity() { return GetConcreteRoleQuantity(MOMENT_PER_LENGTH); }
    CQuantity* GetAreaQuantity() { return GetConcreteRoleQuantity(AREA); }
    CQuantity* GetAreaPerLengthQuantity() { return GetConcreteRoleQuantity(AREA_PER_LENGTH); }
    // The manager matches this quantity's unit to the section dimensions at each call, so ask
    // again after a change of units.
    CQuantity* GetPolarMomentOfInertiaQuantity() { return GetConcreteRoleQuantity(POLAR_MOMENT_OF_INERTIA); }
    CQuantity* GetStressQuantity() { return GetConcreteRoleQuantity(STRESS); }
    CQuantity* GetSectionModulusPerLengthQuantity() { return GetConcreteRoleQuantity(SECTION_MODULUS_PER_LENGTH); }
    CQuantity* GetBarAreaQuantity() { return GetConcreteRoleQuantity(BAR_AREA); }
    CQuantity* GetBarAreaPerLengthQuantity() { return GetConcreteRoleQuantity(BAR_AREA_PER_LENGTH); }
    CQuantity* GetTemperatureSteelAreaQuantity() { return GetConcreteRoleQuantity(TEMPERATURE_STEEL_AREA); }
    CQuantity* GetCoverQuantity() { return GetConcreteRoleQuantity(COVER); }
    CQuantity* GetBarDiameterQuantity() { return GetConcreteRoleQuantity(BAR_DIAMETER); }
    CQuantity* GetBarLengthQuantity() { return GetConcreteRoleQuantity(BAR_LENGTH); }
    CQuantity* GetBarSpacingQuantity() { return GetConcreteRoleQuantity(BAR_SPACING); }
    CQuantity* GetShearForceQuantity() { return GetConcreteRoleQuantity(SHEAR_FORCE); }
    CQuantity* GetShearForcePerLengthQuantity() { return GetConcreteRoleQuantity(SHEAR_FORCE_PER_LENGTH); }
    CQuantity* GetShearStressQuantity() { return GetConcreteRoleQuantity(SHEAR_STRESS); }
    CQuantity* GetSectionWidthQuantity() { return GetConcreteRoleQuantity(SECTION_WIDTH); }
    CQuantity* GetMemberLengthQuantity() { return GetConcreteRoleQuantity(MEMBER_LENGTH); }

    // The quantity of a role named by its enumerator; equations show their values this way.
    CQuantity* GetQuantityOfRole(ERole role) { return GetConcreteRoleQuantity(role); }

protected:
    // Protected and not virtual: nobody can delete the manager through a pointer to this face.
    ~CConcDesnVarDefsQuantities() = default;
    // Never NULL.
    virtual CQuantity* GetConcreteRoleQuantity(int role) = 0;
};
