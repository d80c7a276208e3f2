/*
 * Describes each unit by a table row and derives its conversion factor from the row's base units
 * and the exponents of its kind. The range of rows of each kind is worked out and checked at
 * compile time; FindUnit turns a kind and a unit index into a row, from which the name and the
 * factor are reached. A unit index is a position among its kind's rows, and CQuantityManager
 * stores such indexes in the registry, so reordering rows or inserting one before others changes
 * what stored choices mean.
 */
#include "framework/units/UnitTable.h"

#include <array>

namespace {

// The order here is shared by the columns of kExponents, the base array of a unit row and
// kBaseFactors; all of them must change together.
enum { DIM_LENGTH, DIM_FORCE, DIM_ANGLE, DIM_TIME, DIM_COUNT };

// The base units of each dimension, by index.
enum { L_IN, L_FT, L_CM, L_M, L_MM, L_PER_FT, L_CM2_PER_M, L_MM2_PER_M, L_ROOT_TWELFTH, L_MILE, L_KM };
// Each enumerator is the position of its factor in kForceFactors, as for the other dimensions and
// their arrays, so a new base unit takes the same place in both.
enum { F_LB, F_KIP, F_N, F_KN, F_MN, F_LB_PER_FT };
enum { A_RAD, A_DEG };
enum { T_S, T_MIN, T_HR };

// Metric lengths and forces use the rounded constants 39.37 in/m and 0.2248 lb/N.
constexpr double kLengthFactors[] = {
    1.0, 12.0, 0.3937, 39.37, 0.03937, 1.0 / 12.0, 0.003937, 3.937e-05,
    0.28867513459481287, // the square root of 1/12, so that in^3/ft squares to 1/12
    63360.0, 39370.0,
};
// The last entry serves in·lb/ft: one inch-pound spread over 12 inches is 1/12 lb. Being a force
// with exponent 1, it enters the factor unchanged.
constexpr double kForceFactors[] = {1.0, 1000.0, 0.2248, 224.8, 224800.0, 1.0 / 12.0};
// A degree is pi/180 radians.
constexpr double kAngleFactors[] = {1.0, 0.017453292519943295};
constexpr double kTimeFactors[] = {1.0, 60.0, 3600.0};

constexpr const double* kBaseFactors[DIM_COUNT] = {kLengthFactors, kForceFactors, kAngleFactors, kTimeFactors};

// Exponents of length, force, angle and time, by kind.
constexpr int kExponents[QK_COUNT][DIM_COUNT] = {
    {1, 0, 0, 0},  {0, 1, 0, 0}, {0, 0, 1, 0}, {-3, 1, 0, 0}, {-2, 1, 0, 0}, {-1, 1, 0, 0},
    {0, 1, 0, 0},  {2, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0},  {4, 0, 0, 0},  {3, 0, 0, 0},
    {2, 0, 0, 0},  {2, 1, 0, 0}, {1, 0, 0, -1}, {0, 0, 0, 0},
};

// Bases a row leaves out are 0, the index of in, lb, rad or s. That does not matter where the
// kind's exponent is 0, since Power then gives 1; a row must name the base wherever the exponent
// is not 0, unless index 0 is the one meant.
struct TUnitRow {
    int kind;
    const char* name;
    int base[DIM_COUNT];
};

// A kind's units are consecutive rows, in list order.
constexpr TUnitRow kUnits[] = {
    {QK_LENGTH, "in", {L_IN}},
    {QK_LENGTH, "ft", {L_FT}},
    {QK_LENGTH, "cm", {L_CM}},
    {QK_LENGTH, "m", {L_M}},
    {QK_LENGTH, "mm", {L_MM}},

    {QK_FORCE, "lb", {0, F_LB}},
    {QK_FORCE, "k", {0, F_KIP}},
    {QK_FORCE, "N", {0, F_N}},
    {QK_FORCE, "kN", {0, F_KN}},

    {QK_ANGLE, "rad", {0, 0, A_RAD}},
    {QK_ANGLE, "\xB0", {0, 0, A_DEG}},

    {QK_UNIT_WEIGHT, "lb/in\xB3", {L_IN, F_LB}},
    {QK_UNIT_WEIGHT, "lb/ft\xB3", {L_FT, F_LB}},
    {QK_UNIT_WEIGHT, "k/in\xB3", {L_IN, F_KIP}},
    {QK_UNIT_WEIGHT, "k/ft\xB3", {L_FT, F_KIP}},
    {QK_UNIT_WEIGHT, "N/m\xB3", {L_M, F_N}},
    {QK_UNIT_WEIGHT, "kN/m\xB3", {L_M, F_KN}},

    {QK_PRESSURE, "psi", {L_IN, F_LB}},
    {QK_PRESSURE, "psf", {L_FT, F_LB}},
    {QK_PRESSURE, "ksi", {L_IN, F_KIP}},
    {QK_PRESSURE, "ksf", {L_FT, F_KIP}},
    {QK_PRESSURE, "Pa", {L_M, F_N}},
    {QK_PRESSURE, "kPa", {L_M, F_KN}},
    {QK_PRESSURE, "MPa", {L_M, F_MN}},

    {QK_FORCE_PER_LENGTH, "lb/in", {L_IN, F_LB}},
    {QK_FORCE_PER_LENGTH, "lb/ft", {L_FT, F_LB}},
    {QK_FORCE_PER_LENGTH, "k/in", {L_IN, F_KIP}},
    {QK_FORCE_PER_LENGTH, "k/ft", {L_FT, F_KIP}},
    {QK_FORCE_PER_LENGTH, "N/m", {L_M, F_N}},
    {QK_FORCE_PER_LENGTH, "kN/m", {L_M, F_KN}},

    {QK_MOMENT_PER_LENGTH, "in\xB7lb/in", {0, F_LB}},
    {QK_MOMENT_PER_LENGTH, "in\xB7lb/ft", {0, F_LB_PER_FT}},
    {QK_MOMENT_PER_LENGTH, "ft\xB7k/ft", {0, F_KIP}},
    {QK_MOMENT_PER_LENGTH, "ft\xB7lb/ft", {0, F_LB}},
    {QK_MOMENT_PER_LENGTH, "N\xB7m/m", {0, F_N}},
    {QK_MOMENT_PER_LENGTH, "kN\xB7m/m", {0, F_KN}},

    {QK_AREA, "in\xB2", {L_IN}},
    {QK_AREA, "ft\xB2", {L_FT}},
    {QK_AREA, "m\xB2", {L_M}},
    {QK_AREA, "mm\xB2", {L_MM}},

    {QK_AREA_PER_LENGTH, "in\xB2/in", {L_IN}},
    {QK_AREA_PER_LENGTH, "ft\xB2/ft", {L_FT}},
    {QK_AREA_PER_LENGTH, "in\xB2/ft", {L_PER_FT}},
    {QK_AREA_PER_LENGTH, "cm\xB2/m", {L_CM2_PER_M}},
    {QK_AREA_PER_LENGTH, "mm\xB2/m", {L_MM2_PER_M}},

    {QK_MOMENT, "in\xB7lb", {L_IN, F_LB}},
    {QK_MOMENT, "ft\xB7k", {L_FT, F_KIP}},
    {QK_MOMENT, "ft\xB7lb", {L_FT, F_LB}},
    {QK_MOMENT, "in\xB7k", {L_IN, F_KIP}},
    {QK_MOMENT, "N\xB7m", {L_M, F_N}},
    {QK_MOMENT, "kN\xB7m", {L_M, F_KN}},

    {QK_SECOND_MOMENT_OF_AREA, "in^4", {L_IN}},
    {QK_SECOND_MOMENT_OF_AREA, "ft^4", {L_FT}},
    {QK_SECOND_MOMENT_OF_AREA, "m^4", {L_M}},
    {QK_SECOND_MOMENT_OF_AREA, "cm^4", {L_CM}},
    {QK_SECOND_MOMENT_OF_AREA, "mm^4", {L_MM}},

    {QK_VOLUME, "in\xB3", {L_IN}},
    {QK_VOLUME, "ft\xB3", {L_FT}},
    {QK_VOLUME, "m\xB3", {L_M}},
    {QK_VOLUME, "cm\xB3", {L_CM}},
    {QK_VOLUME, "mm\xB3", {L_MM}},

    {QK_SECTION_MODULUS_PER_LENGTH, "in\xB3/in", {L_IN}},
    {QK_SECTION_MODULUS_PER_LENGTH, "in\xB3/ft", {L_ROOT_TWELFTH}},
    {QK_SECTION_MODULUS_PER_LENGTH, "m\xB3/m", {L_M}},
    {QK_SECTION_MODULUS_PER_LENGTH, "cm\xB3/cm", {L_CM}},
    {QK_SECTION_MODULUS_PER_LENGTH, "mm\xB3/mm", {L_MM}},

    {QK_FLEXURAL_STIFFNESS, "lb\xB7in^2", {L_IN, F_LB}},
    {QK_FLEXURAL_STIFFNESS, "k\xB7in^2", {L_IN, F_KIP}},
    {QK_FLEXURAL_STIFFNESS, "kn\xB7m^2", {L_M, F_KN}},

    {QK_SPEED, "mph", {L_MILE, 0, 0, T_HR}},
    {QK_SPEED, "km/hr", {L_KM, 0, 0, T_HR}},

    {QK_NO_UNIT, "", {}},
};

// A kind without rows keeps a count of 0, so FindUnit accepts no unit index for it.
struct TKindRange {
    int first = 0;
    int count = 0;
};

constexpr std::array<TKindRange, QK_COUNT> MakeKindRanges()
{
    std::array<TKindRange, QK_COUNT> ranges{};
    // Walking from the last row up leaves the lowest row of each kind in first. The lengths take
    // rows 0 to 4, giving first 0 and count 5; the forces follow with first 5 and count 4.
    for (int row = static_cast<int>(std::size(kUnits)) - 1; row >= 0; --row) {
        TKindRange& range = ranges[kUnits[row].kind];
        range.first = row;
        ++range.count;
    }
    return ranges;
}

constexpr std::array<TKindRange, QK_COUNT> kKindRanges = MakeKindRanges();

// A row placed away from its kind would still be counted, and the range would then run over a row
// of another kind. That mismatch is what this looks for, and the assertion below turns it into a
// build error.
constexpr bool KindsAreConsecutive()
{
    for (int kind = 0; kind < QK_COUNT; ++kind) {
        const TKindRange& range = kKindRanges[kind];
        for (int row = range.first; row < range.first + range.count; ++row) {
            if (kUnits[row].kind != kind)
                return false;
        }
    }
    return true;
}

static_assert(KindsAreConsecutive(), "the units of a kind must be consecutive rows");

const TUnitRow* FindUnit(int kind, int unit)
{
    // The kind is tested before it indexes kKindRanges; a bad kind or unit gives null, which
    // callers turn into their own default.
    if (kind < 0 || kind >= QK_COUNT || unit < 0 || unit >= kKindRanges[kind].count)
        return nullptr;
    // Force unit 2 is row 5 + 2 = 7, "N".
    return &kUnits[kKindRanges[kind].first + unit];
}

double Power(double base, int exponent)
{
    // At most one of the loops runs, depending on the sign: Power(12, -2) divides twice and gives
    // 1/144, and exponent 0 leaves 1.
    double result = 1.0;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    for (int i = 0; i > exponent; --i)
        result /= base;
    return result;
}

} // namespace

int CUnitTable::GetUnitCount(int kind)
{
    return kind >= 0 && kind < QK_COUNT ? kKindRanges[kind].count : 0;
}

const char* CUnitTable::GetUnitName(int kind, int unit)
{
    const TUnitRow* row = FindUnit(kind, unit);
    return row != nullptr ? row->name : "";
}

double CUnitTable::GetUnitFactor(int kind, int unit)
{
    // Each unit's worked out once: values are shown by the thousand.
    static const auto kFactors = [] {
        // Filled by the first call and kept for the later ones, one entry per row of kUnits in the
        // same order.
        std::array<double, std::size(kUnits)> factors{};
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const TUnitRow& row = kUnits[i];
            double factor = 1.0;
            // For psf this is 12^-2 times 1, or 1/144 psi; for kPa, 39.37^-2 times 224.8, about
            // 0.14503 psi; for mph, 63360 / 3600 = 17.6 inches per second.
            for (int dimension = 0; dimension < DIM_COUNT; ++dimension)
                factor *= Power(kBaseFactors[dimension][row.base[dimension]], kExponents[row.kind][dimension]);
            factors[i] = factor;
        }
        return factors;
    }();
    const TUnitRow* row = FindUnit(kind, unit);
    // The row's distance from the start of the table is its index in kFactors. The fallback of 1
    // leaves a value as it is when multiplied or divided by it.
    return row != nullptr ? kFactors[static_cast<std::size_t>(row - kUnits)] : 1.0;
}
