/*
 * Keeps one table of quantities with their default units and three tables that lead from an
 * equation's role to one of those quantities. The constructor fills the manager from the first
 * table; later a role goes through RoleId to an id, and through GetRoleQuantity to the quantity
 * object. Roles without a quantity end at a placeholder, and moments of inertia at a member whose
 * unit follows the section dimensions. The free functions at the end all work on one process-wide
 * manager, so a unit changed anywhere is seen by every user of it.
 */
#include "model/units/TzqQuantityManager.h"

#include <iterator>
#include <memory>

namespace {

// Each of these enums numbers the units of one kind of quantity from 0, and the numbers are handed
// to AddQuantity and SetUnit as they are. They must agree with the unit order that kind has in the
// framework.
enum { IN, FT, CM, M, MM };
enum { LB_IN, LB_FT, K_IN, K_FT, N_M, KN_M };
enum { IN_LB_IN, IN_LB_FT, FT_K_FT, FT_LB_FT, N_M_M, KN_M_M };
enum { IN2_IN, FT2_FT, IN2_FT, CM2_M, MM2_M };
enum { IN2, FT2, M2, MM2 };
enum { PSI, PSF, KSI, KSF, PA, KPA, MPA };
enum { RAD, DEG };
enum { LB_IN3, LB_FT3, K_IN3, K_FT3, N_M3, KN_M3 };
enum { IN3_IN, IN3_FT, M3_M, CM3_CM, MM3_MM };

// The units are plain ints, so the compiler does not notice a unit of the wrong kind: FT and LB_FT
// are both 1. Choose english and metric from the enum that belongs to the row's kind.
struct TQuantityRow {
    ETTzqQuantity id;
    const char* name;
    int kind;
    int english;
    int metric;
};

// Footing Width, for example, starts in FT, which is 1, and SetMetricDefaults moves it to M, which
// is 3.
constexpr TQuantityRow kQuantities[] = {
    {TQ_WALL_FOOTING_THICKNESS, "Wall/Footing Thickness", QK_LENGTH, IN, MM},
    {TQ_FOOTING_WIDTH, "Footing Width", QK_LENGTH, FT, M},
    {TQ_KEY_DEPTH, "Key Depth", QK_LENGTH, FT, M},
    {TQ_WALL_HEIGHT, "Wall Height", QK_LENGTH, FT, M},
    {TQ_WALL_WEIGHT_RESULTANT, "Wall Weight Resultant", QK_FORCE_PER_LENGTH, LB_IN, KN_M},
    {TQ_OVERTURNING_MOMENT, "Overturning Moment", QK_MOMENT_PER_LENGTH, IN_LB_FT, KN_M_M},
    {TQ_CONCRETE_MASONRY_MOMENT, "Concrete/Masonry Moment", QK_MOMENT_PER_LENGTH, FT_K_FT, KN_M_M},
    {TQ_CONCRETE_MASONRY_SHEAR_FORCE, "Concrete/Masonry Shear Force", QK_FORCE_PER_LENGTH, K_FT, KN_M},
    {TQ_CONCRETE_MASONRY_AXIAL_FORCE, "Concrete/Masonry Axial Force", QK_FORCE_PER_LENGTH, K_FT, KN_M},
    {TQ_WALL_FOOTING_AREA_PER_LENGTH, "Wall/Footing Area Per Length", QK_AREA_PER_LENGTH, FT2_FT, CM2_M},
    {TQ_SEGMENTAL_UNIT_DIMENSION, "Segmental Unit (Block) Dimension", QK_LENGTH, IN, MM},
    {TQ_BAR_SPACING, "Bar Spacing", QK_LENGTH, IN, MM},
    {TQ_BAR_LENGTH, "Bar Length", QK_LENGTH, IN, CM},
    {TQ_BAR_COVER, "Bar Cover", QK_LENGTH, IN, MM},
    {TQ_BAR_AREA, "Bar Area", QK_AREA, IN2, MM2},
    {TQ_BAR_AREA_PER_LENGTH, "Bar Area Per Length (of wall)", QK_AREA_PER_LENGTH, IN2_IN, CM2_M},
    {TQ_BAR_DIAMETER, "Bar Diameter", QK_LENGTH, IN, MM},
    {TQ_MATERIAL_STRESS, "Material Stress", QK_PRESSURE, PSI, MPA},
    {TQ_COHESION, "Cohesion", QK_PRESSURE, PSF, KPA},
    {TQ_FRICTION_ANGLE, "Friction Angle", QK_ANGLE, DEG, DEG},
    {TQ_SOIL_PRESSURE, "Soil Pressure", QK_PRESSURE, PSF, KPA},
    {TQ_SOIL_PRESSURE_RESULTANT, "Soil Pressure Resultant", QK_FORCE_PER_LENGTH, LB_IN, KN_M},
    {TQ_BACKFILL_SLOPE_ANGLE, "Backfill Slope Angle", QK_ANGLE, DEG, DEG},
    {TQ_SOIL_DEPTH, "Soil Depth", QK_LENGTH, FT, M},
    {TQ_SOIL_UNIT_WEIGHT, "Soil Unit Weight", QK_UNIT_WEIGHT, LB_FT3, KN_M3},
    {TQ_WATER_PRESSURE, "Water Pressure", QK_PRESSURE, PSF, KPA},
    {TQ_WATER_PRESSURE_RESULTANT, "Water Pressure Resultant", QK_FORCE_PER_LENGTH, LB_IN, KN_M},
    {TQ_APPLIED_LATERAL_PRESSURE, "Applied Lateral Pressure", QK_PRESSURE, PSF, KPA},
    {TQ_APPLIED_LATERAL_PRESSURE_RESULTANT, "Applied Lateral Pressure Resultant", QK_FORCE_PER_LENGTH, LB_FT, KN_M},
    {TQ_AXIAL_FORCE, "Axial Force", QK_FORCE_PER_LENGTH, K_FT, KN_M},
    {TQ_CONCRETE_UNIT_WEIGHT, "Concrete Unit Weight", QK_UNIT_WEIGHT, LB_FT3, KN_M3},
    {TQ_FORCE_ECCENTRICITY, "Force Eccentricity", QK_LENGTH, IN, M},
    {TQ_SECTION_MODULUS, "Section Modulus", QK_SECTION_MODULUS_PER_LENGTH, IN3_FT, CM3_CM},
    {TQ_WALL_DEFLECTION, "Wall Deflection", QK_LENGTH, IN, M},
    {TQ_SOIL_MODULUS, "Soil Modulus", QK_UNIT_WEIGHT, LB_FT3, KN_M3},
};

// Stops the build when an id is added without a row; it compares only the number of rows, so a
// repeated id would pass.
static_assert(std::size(kQuantities) == TQ_COUNT);

// The quantity of each role, in the faces' order; NONE answers the placeholder.
constexpr int NONE = -1;
// The manager's moment of inertia, in the fourth power of the section dimensions' unit.
constexpr int SECTION_INERTIA = -2;

// Position is the role: SOIL_DEPTH is 3, and entry 3 is TQ_SOIL_DEPTH.
constexpr int kRetainingWallRoles[] = {
    TQ_FRICTION_ANGLE,  TQ_BACKFILL_SLOPE_ANGLE,    TQ_SOIL_UNIT_WEIGHT,        TQ_SOIL_DEPTH,
    TQ_SOIL_PRESSURE,   TQ_SOIL_PRESSURE_RESULTANT, TQ_CONCRETE_MASONRY_MOMENT,
};

// The gross and shear areas, wall lengths, shear stresses and polar moments of inertia of the
// concrete checks show in the units of the steel areas, thicknesses and material stresses
// beside them.
constexpr int kConcreteRoles[] = {
    TQ_AXIAL_FORCE,
    TQ_AXIAL_FORCE,
    TQ_WALL_FOOTING_THICKNESS,
    TQ_CONCRETE_MASONRY_MOMENT,
    TQ_CONCRETE_MASONRY_MOMENT,
    TQ_BAR_AREA,
    TQ_WALL_FOOTING_AREA_PER_LENGTH,
    SECTION_INERTIA,
    TQ_MATERIAL_STRESS,
    TQ_SECTION_MODULUS,
    TQ_BAR_AREA,
    TQ_BAR_AREA_PER_LENGTH,
    TQ_BAR_AREA,
    TQ_BAR_COVER,
    TQ_BAR_DIAMETER,
    TQ_BAR_LENGTH,
    TQ_BAR_SPACING,
    TQ_CONCRETE_MASONRY_SHEAR_FORCE,
    TQ_CONCRETE_MASONRY_SHEAR_FORCE,
    TQ_MATERIAL_STRESS,
    TQ_WALL_FOOTING_THICKNESS,
    TQ_WALL_FOOTING_THICKNESS,
};

// The areas, lengths and moments of inertia of the masonry checks show in the units of the
// steel areas and section dimensions beside them.
constexpr int kMasonryRoles[] = {
    TQ_AXIAL_FORCE,
    TQ_AXIAL_FORCE,
    TQ_CONCRETE_MASONRY_MOMENT,
    TQ_CONCRETE_MASONRY_MOMENT,
    TQ_WALL_DEFLECTION,
    SECTION_INERTIA,
    TQ_WALL_FOOTING_THICKNESS,
    TQ_BAR_AREA,
    TQ_BAR_AREA_PER_LENGTH,
    TQ_MATERIAL_STRESS,
    TQ_BAR_AREA,
    TQ_BAR_AREA_PER_LENGTH,
    TQ_BAR_COVER,
    TQ_BAR_DIAMETER,
    TQ_BAR_LENGTH,
    TQ_BAR_SPACING,
    TQ_SECTION_MODULUS,
    TQ_CONCRETE_MASONRY_SHEAR_FORCE,
    TQ_CONCRETE_MASONRY_SHEAR_FORCE,
    TQ_WALL_FOOTING_THICKNESS,
};

// The lengths must be 7, 22 and 20. Two entries in the wrong order still compile, so compare the
// order with the enum by eye.
static_assert(std::size(kRetainingWallRoles) == CRetainingWallVarDefsQuantities::ROLE_COUNT);
static_assert(std::size(kConcreteRoles) == CConcDesnVarDefsQuantities::ROLE_COUNT);
static_assert(std::size(kMasonryRoles) == CMasonryDesnVarDefsQuantities::ROLE_COUNT);

// The array's length is deduced from the argument, so the range check fits whichever table is
// passed. Role 7 of the retaining-wall table, one past its end, gives NONE and thus the
// placeholder.
template <std::size_t N>
int RoleId(const int (&roles)[N], int role)
{
    return role >= 0 && role < static_cast<int>(N) ? roles[role] : NONE;
}

// A static inside a function is built at the first call, so it does not depend on the order in
// which other globals are initialised. The reference lets the getter fill, and the reset empty,
// the same pointer.
std::unique_ptr<CTzqQuantityManager>& Instance()
{
    static std::unique_ptr<CTzqQuantityManager> instance;
    return instance;
}

} // namespace

CTzqQuantityManager_::CTzqQuantityManager_()
{
    for (const TQuantityRow& row : kQuantities)
        AddQuantity(row.id, row.name, row.kind, row.english);
    // Comes after the loop, so that the page is built with all the quantities in place.
    BuildUnitsPage();
}

// Sets the units on the existing quantity objects, so pointers to them stay valid; units chosen
// earlier are overwritten. The moment of inertia is not in the table and follows at its next
// lookup.
void CTzqQuantityManager_::SetMetricDefaults()
{
    for (const TQuantityRow& row : kQuantities) {
        if (CQuantity* quantity = GetQuantity(row.id))
            quantity->SetUnit(row.metric);
    }
}

// A role outside the table still yields a quantity, the placeholder, which keeps the face's
// promise never to return NULL.
CQuantity* CTzqQuantityManager::GetRetainingWallRoleQuantity(int role)
{
    return GetRoleQuantity(RoleId(kRetainingWallRoles, role));
}

CQuantity* CTzqQuantityManager::GetConcreteRoleQuantity(int role)
{
    return GetRoleQuantity(RoleId(kConcreteRoles, role));
}

CQuantity* CTzqQuantityManager::GetMasonryRoleQuantity(int role)
{
    return GetRoleQuantity(RoleId(kMasonryRoles, role));
}

CQuantity* CTzqQuantityManager::GetRoleQuantity(int id)
{
    // Tested before the cast below, which would turn -2 into a huge unsigned id.
    if (id == SECTION_INERTIA)
        return &GetSectionInertiaQuantity();
    CQuantity* quantity = id != NONE ? GetQuantity(static_cast<UINT>(id)) : nullptr;
    // The placeholder also stands in when the manager has no quantity under the id.
    return quantity != nullptr ? quantity : &GetDummyQuantity();
}

// The unit is matched here, on each request, and not when the user changes the thickness unit. A
// pointer kept from an earlier call shows the old unit until someone asks again. If no unit has
// the wanted name, the previous one stays.
CQuantity& CTzqQuantityManager::GetSectionInertiaQuantity()
{
    // "in" gives "in^4", "mm" "mm^4".
    const CQuantity& dimension = *GetQuantity(TQ_WALL_FOOTING_THICKNESS);
    // Matching by name means the two kinds need not list their units in the same order.
    const CString name = dimension.GetUnitName(dimension.GetUnit()) + "^4";
    for (int unit = 0; unit < m_sectionInertia.GetUnitCount(); ++unit)
        if (m_sectionInertia.GetUnitName(unit) == name)
            m_sectionInertia.SetUnit(unit);
    return m_sectionInertia;
}

// Also builds a new manager, with English defaults, at the first call after a reset. The static
// pointer keeps ownership, so callers must not delete the result.
CTzqQuantityManager* GetTzqQuantityManager()
{
    std::unique_ptr<CTzqQuantityManager>& instance = Instance();
    if (!instance)
        instance = std::make_unique<CTzqQuantityManager>();
    return instance.get();
}

// Destroys the manager along with its quantities: manager, face and quantity pointers obtained
// earlier must not be used afterwards.
void ResetTzqQuantityManager()
{
    Instance().reset();
}

// The quantity must be a real id, not TQ_COUNT, because the lookup's result is used without a
// check. A bar spacing shows in inches until another unit is chosen.
CString FormatTzqQuantity(ETTzqQuantity quantity, double value)
{
    CString text;
    GetTzqQuantityManager()->GetQuantity(quantity)->Format(text, value);
    return text;
}

// The conversion to the base class moves the pointer to the right part of the object, so the
// faces' addresses may differ although there is one manager. Do not pass them through void
// pointers or compare them as raw addresses.
CRetainingWallVarDefsQuantities* GetRetainingWallVarDefsQuantities()
{
    return GetTzqQuantityManager();
}

CConcDesnVarDefsQuantities* GetConcDesnVarDefsQuantities()
{
    return GetTzqQuantityManager();
}

// Creates the manager if need be, like the two getters above, so the result is not NULL.
CMasonryDesnVarDefsQuantities* GetMasonryDesnVarDefsQuantities()
{
    return GetTzqQuantityManager();
}
