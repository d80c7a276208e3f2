/*
 * Gives the masonry equations their quantities by role, in the same way as the concrete face but
 * with a role list of its own. Each getter hands its enumerator to one virtual function, and
 * CTzqQuantityManager looks it up by position in kMasonryRoles. Enumerators and table entries must
 * be kept in the same order. Several roles may share one quantity, so a unit set on it for one
 * role shows in the others too.
 */
#pragma once
// The quantities in which the masonry-design equations show their values, by role.

class CQuantity;

class CMasonryDesnVarDefsQuantities {
public:
    // The numbers belong to this face alone: MOMENT is 2 here but 3 in the concrete face, and
    // COVER 12 against 13. Never pass a role of one face to another as an int. ROLE_COUNT, here
    // 20, stays last.
    enum ERole {
        AXIAL_FORCE,
        AXIAL_FORCE_PER_LENGTH,
        MOMENT,
        MOMENT_PER_LENGTH,
        DEFLECTION,
        MOMENT_OF_INERTIA,
        MEMBER_LENGTH,
        AREA,
        AREA_PER_LENGTH,
        STRESS,
        BAR_AREA,
        BAR_AREA_PER_LENGTH,
        COVER,
        BAR_DIAMETER,
        BAR_LENGTH,
        BAR_SPACING,
        SECTION_MODULUS,
        SHEAR_FORCE,
        SHEAR_FORCE_PER_LENGTH,
        SECTION_DIMENSION,
        ROLE_COUNT,
    };

    CQuantity* GetAxialForceQuantity() { return GetMasonryRoleQuantity(AXIAL_FORCE); }
    CQuantity* GetAxialForcePerLengthQuantity() { return GetMasonryRoleQuantity(AXIAL_FORCE_PER_LENGTH); }
    CQuantity* GetMomentQuantity() { return GetMasonryRoleQuantity(MOMENT); }
    CQuantity* GetMomentPerLengthQuantity() { return GetMasonryRoleQuantity(MOMENT_PER_LENGTH); }
    CQuantity* GetDeflectionQuantity() { return GetMasonryRoleQuantity(DEFLECTION); }
    // Follows the unit of the section dimensions, and is brought up to date when it is asked for.
    CQuantity* GetMomentOfInertiaQuantity() { return GetMasonryRoleQuantity(MOMENT_OF_INERTIA); }
    CQuantity* GetMemberLengthQuantity() { return GetMasonryRoleQuantity(MEMBER_LENGTH); }
    CQuantity* GetAreaQuantity() { return GetMasonryRoleQuantity(AREA); }
    CQuantity* GetAreaPerLengthQuantity() { return GetMasonryRoleQuantity(AREA_PER_LENGTH); }
    CQuantity* GetStressQuantity() { return GetMasonryRoleQuantity(STRESS); }
    CQuantity* GetBarAreaQuantity() { return GetMasonryRoleQuantity(BAR_AREA); }
    CQuantity* GetBarAreaPerLengthQuantity() { return GetMasonryRoleQuantity(BAR_AREA_PER_LENGTH); }
    CQuantity* GetCoverQuantity() { return GetMasonryRoleQuantity(COVER); }
    CQuantity* GetBarDiameterQuantity() { return GetMasonryRoleQuantity(BAR_DIAMETER); }
    CQuantity* GetBarLengthQuantity() { return GetMasonryRoleQuantity(BAR_LENGTH); }
    CQuantity* GetBarSpacingQuantity() { return GetMasonryRoleQuantity(BAR_SPACING); }
    CQuantity* GetSectionModulusQuantity() { return GetMasonryRoleQuantity(SECTION_MODULUS); }
    CQuantity* GetShearForceQuantity() { return GetMasonryRoleQuantity(SHEAR_FORCE); }
    CQuantity* GetShearForcePerLengthQuantity() { return GetMasonryRoleQuantity(SHEAR_FORCE_PER_LENGTH); }
    // The manager answers this role and MEMBER_LENGTH with the same quantity, so the two always
    // show in one unit.
    CQuantity* GetSectionDimensionQuantity() { return GetMasonryRoleQuantity(SECTION_DIMENSION); }

    // The quantity of a role named by its enumerator; equations show their values this way.
    CQuantity* GetQuantityOfRole(ERole role) { return GetMasonryRoleQuantity(role); }

protected:
    // Protected, so the face can be used but not deleted; its lifetime is that of the object that
    // implements it.
    ~CMasonryDesnVarDefsQuantities() = default;
    // Never NULL.
    virtual CQuantity* GetMasonryRoleQuantity(int role) = 0;
};
