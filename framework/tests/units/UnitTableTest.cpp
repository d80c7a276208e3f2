/*
 * Holds CUnitTable to a list of expected units: the name, factor and count of each kind. A factor
 * turns an amount in the unit into inches, pounds, radians and seconds or their combinations, so a
 * foot is 12 and a mile per hour is 17.6. The rows carry no index; a running count per kind works
 * it out, so the order of the rows within a kind is itself under test. Each factor is compared
 * with the program's rounded definition and again with the exact physical one. The last test asks
 * just outside the table.
 */
#include "framework/units/UnitTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Exact definitions: 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N.
constexpr double kInchesPerMetre = 1000.0 / 25.4;
constexpr double kPoundsPerNewton = 1.0 / 4.4482216152605;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// The program's rounded 39.37 in/m and 0.2248 lb/N are within 4e-5 of these; powers up to
// the fourth stay well inside this.
constexpr double kRoundedConstantTolerance = 1e-4;

// Inches in a metre, not the length of an inch, so kIn / 100 is one centimetre in inches, about
// 0.3937.
constexpr double kIn = kInchesPerMetre;
// Pounds in a newton, so 1000 * kLb is one kilonewton in pounds, about 224.809.
constexpr double kLb = kPoundsPerNewton;

// Two separate expectations for one factor: the first pins the program's own number, the second
// catches a definition that is wrong by more than rounding, such as a missed power of 12.
struct UnitCase {
    int kind;
    const char* name;
    // As the unit is defined, with the program's rounded constants.
    double definition;
    // From the exact definitions of the inch and the pound-force.
    double physical;
};

// A new unit needs its row at the same place within its kind as in the table. Compound factors
// follow from the parts: a MPa is 224800 lb over 39.37 * 39.37 square inches, about 145.03, and a
// ft-lb per ft is 12 / 12 = 1. Names are compared byte for byte, with the special signs as single
// bytes. A hex escape swallows any hex digits after it, so a name with a letter from a to f right
// behind one needs a split literal.
const UnitCase kUnitCases[] = {
    {QK_LENGTH, "in", 1.0, 1.0},
    {QK_LENGTH, "ft", 12.0, 12.0},
    {QK_LENGTH, "cm", 0.3937, kIn / 100},
    {QK_LENGTH, "m", 39.37, kIn},
    {QK_LENGTH, "mm", 0.03937, kIn / 1000},

    {QK_FORCE, "lb", 1.0, 1.0},
    {QK_FORCE, "k", 1000.0, 1000.0},
    {QK_FORCE, "N", 0.2248, kLb},
    {QK_FORCE, "kN", 224.8, 1000 * kLb},

    {QK_ANGLE, "rad", 1.0, 1.0},
    {QK_ANGLE, "\xB0", 0.017453292519943295, kRadiansPerDegree},

    {QK_UNIT_WEIGHT, "lb/in\xB3", 1.0, 1.0},
    {QK_UNIT_WEIGHT, "lb/ft\xB3", 1.0 / 1728, 1.0 / 1728},
    {QK_UNIT_WEIGHT, "k/in\xB3", 1000.0, 1000.0},
    {QK_UNIT_WEIGHT, "k/ft\xB3", 1000.0 / 1728, 1000.0 / 1728},
    {QK_UNIT_WEIGHT, "N/m\xB3", 0.2248 / (39.37 * 39.37 * 39.37), kLb / (kIn * kIn * kIn)},
    {QK_UNIT_WEIGHT, "kN/m\xB3", 224.8 / (39.37 * 39.37 * 39.37), 1000 * kLb / (kIn * kIn * kIn)},

    {QK_PRESSURE, "psi", 1.0, 1.0},
    {QK_PRESSURE, "psf", 1.0 / 144, 1.0 / 144},
    {QK_PRESSURE, "ksi", 1000.0, 1000.0},
    {QK_PRESSURE, "ksf", 1000.0 / 144, 1000.0 / 144},
    {QK_PRESSURE, "Pa", 0.2248 / (39.37 * 39.37), kLb / (kIn * kIn)},
    {QK_PRESSURE, "kPa", 224.8 / (39.37 * 39.37), 1e3 * kLb / (kIn * kIn)},
    {QK_PRESSURE, "MPa", 224800 / (39.37 * 39.37), 1e6 * kLb / (kIn * kIn)},

    {QK_FORCE_PER_LENGTH, "lb/in", 1.0, 1.0},
    {QK_FORCE_PER_LENGTH, "lb/ft", 1.0 / 12, 1.0 / 12},
    {QK_FORCE_PER_LENGTH, "k/in", 1000.0, 1000.0},
    {QK_FORCE_PER_LENGTH, "k/ft", 1000.0 / 12, 1000.0 / 12},
    {QK_FORCE_PER_LENGTH, "N/m", 0.2248 / 39.37, kLb / kIn},
    {QK_FORCE_PER_LENGTH, "kN/m", 224.8 / 39.37, 1000 * kLb / kIn},

    {QK_MOMENT_PER_LENGTH, "in\xB7lb/in", 1.0, 1.0},
    {QK_MOMENT_PER_LENGTH, "in\xB7lb/ft", 1.0 / 12, 1.0 / 12},
    {QK_MOMENT_PER_LENGTH, "ft\xB7k/ft", 1000.0, 1000.0},
    {QK_MOMENT_PER_LENGTH, "ft\xB7lb/ft", 1.0, 1.0},
    {QK_MOMENT_PER_LENGTH, "N\xB7m/m", 0.2248, kLb},
    {QK_MOMENT_PER_LENGTH, "kN\xB7m/m", 224.8, 1000 * kLb},

    {QK_AREA, "in\xB2", 1.0, 1.0},
    {QK_AREA, "ft\xB2", 144.0, 144.0},
    {QK_AREA, "m\xB2", 39.37 * 39.37, kIn * kIn},
    {QK_AREA, "mm\xB2", 0.03937 * 0.03937, kIn * kIn / 1e6},

    {QK_AREA_PER_LENGTH, "in\xB2/in", 1.0, 1.0},
    {QK_AREA_PER_LENGTH, "ft\xB2/ft", 12.0, 12.0},
    {QK_AREA_PER_LENGTH, "in\xB2/ft", 1.0 / 12, 1.0 / 12},
    {QK_AREA_PER_LENGTH, "cm\xB2/m", 0.003937, kIn * kIn / 1e4 / kIn},
    {QK_AREA_PER_LENGTH, "mm\xB2/m", 3.937e-05, kIn * kIn / 1e6 / kIn},

    {QK_MOMENT, "in\xB7lb", 1.0, 1.0},
    {QK_MOMENT, "ft\xB7k", 12000.0, 12000.0},
    {QK_MOMENT, "ft\xB7lb", 12.0, 12.0},
    {QK_MOMENT, "in\xB7k", 1000.0, 1000.0},
    {QK_MOMENT, "N\xB7m", 39.37 * 0.2248, kIn * kLb},
    {QK_MOMENT, "kN\xB7m", 39.37 * 224.8, kIn * 1000 * kLb},

    {QK_SECOND_MOMENT_OF_AREA, "in^4", 1.0, 1.0},
    {QK_SECOND_MOMENT_OF_AREA, "ft^4", 20736.0, 20736.0},
    {QK_SECOND_MOMENT_OF_AREA, "m^4", std::pow(39.37, 4), std::pow(kIn, 4)},
    {QK_SECOND_MOMENT_OF_AREA, "cm^4", std::pow(0.3937, 4), std::pow(kIn / 100, 4)},
    {QK_SECOND_MOMENT_OF_AREA, "mm^4", std::pow(0.03937, 4), std::pow(kIn / 1000, 4)},

    {QK_VOLUME, "in\xB3", 1.0, 1.0},
    {QK_VOLUME, "ft\xB3", 1728.0, 1728.0},
    {QK_VOLUME, "m\xB3", std::pow(39.37, 3), std::pow(kIn, 3)},
    {QK_VOLUME, "cm\xB3", std::pow(0.3937, 3), std::pow(kIn / 100, 3)},
    {QK_VOLUME, "mm\xB3", std::pow(0.03937, 3), std::pow(kIn / 1000, 3)},

    {QK_SECTION_MODULUS_PER_LENGTH, "in\xB3/in", 1.0, 1.0},
    {QK_SECTION_MODULUS_PER_LENGTH, "in\xB3/ft", 1.0 / 12, 1.0 / 12},
    {QK_SECTION_MODULUS_PER_LENGTH, "m\xB3/m", 39.37 * 39.37, kIn * kIn},
    {QK_SECTION_MODULUS_PER_LENGTH, "cm\xB3/cm", 0.3937 * 0.3937, kIn * kIn / 1e4},
    {QK_SECTION_MODULUS_PER_LENGTH, "mm\xB3/mm", 0.03937 * 0.03937, kIn * kIn / 1e6},

    {QK_FLEXURAL_STIFFNESS, "lb\xB7in^2", 1.0, 1.0},
    {QK_FLEXURAL_STIFFNESS, "k\xB7in^2", 1000.0, 1000.0},
    {QK_FLEXURAL_STIFFNESS, "kn\xB7m^2", 39.37 * 39.37 * 224.8, kIn * kIn * 1000 * kLb},

    {QK_SPEED, "mph", 63360.0 / 3600, 5280.0 * 12 / 3600},
    {QK_SPEED, "km/hr", 39370.0 / 3600, 1000 * kIn / 3600},

    {QK_NO_UNIT, "", 1.0, 1.0},
};

} // namespace

TEST(UnitTable, EveryUnitHasItsNameAndFactorInListOrder)
{
    int counts[QK_COUNT] = {};
    for (const UnitCase& c : kUnitCases) {
        // The old count is the index of this row in its kind: "in" gets 0, "ft" 1 and "mm" 4.
        // After the loop the counts are the numbers of units expected.
        const int unit = counts[c.kind]++;
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " unit " << unit << " " << c.name);
        EXPECT_STREQ(CUnitTable::GetUnitName(c.kind, unit), c.name);
        const double factor = CUnitTable::GetUnitFactor(c.kind, unit);
        // Allows four units in the last place, as a factor may be computed by another order of
        // operations than the literal here.
        EXPECT_DOUBLE_EQ(factor, c.definition);
        // The quotient makes the tolerance relative. Factors run from about 2.4e-6 for mm^4 to
        // 2.4e6 for m^4, and an absolute 1e-4 would accept nearly anything for the small ones.
        EXPECT_NEAR(factor / c.physical, 1.0, kRoundedConstantTolerance);
    }
    // Catches a unit in the table that has no row above, which the loop over the rows would never
    // ask for.
    for (int kind = 0; kind < QK_COUNT; ++kind)
        EXPECT_EQ(CUnitTable::GetUnitCount(kind), counts[kind]) << "kind " << kind;
}

TEST(UnitTable, OutsideTheTableThereIsNoUnit)
{
    EXPECT_EQ(CUnitTable::GetUnitCount(-1), 0);
    EXPECT_EQ(CUnitTable::GetUnitCount(QK_COUNT), 0);
    // Lengths have five units, 0 to 4, so 5 is the first index past the end.
    EXPECT_STREQ(CUnitTable::GetUnitName(QK_LENGTH, 5), "");
    EXPECT_STREQ(CUnitTable::GetUnitName(QK_LENGTH, -1), "");
    EXPECT_STREQ(CUnitTable::GetUnitName(QK_COUNT, 0), "");
    // A factor of 1.0 leaves an amount as it is, where 0 would wipe it out or divide by zero.
    EXPECT_EQ(CUnitTable::GetUnitFactor(QK_LENGTH, -1), 1.0);
    EXPECT_EQ(CUnitTable::GetUnitFactor(QK_FORCE, 4), 1.0);
}
