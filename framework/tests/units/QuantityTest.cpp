#include "framework/units/Quantity.h"

#include "framework/tests/units/UnitPositions.h"
#include "framework/units/QuantityDisplayOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

class QuantityTest : public testing::Test {
protected:
    void SetUp() override { ResetQuantityDisplayOptions(); }
    void TearDown() override { ResetQuantityDisplayOptions(); }

    static void SetOptions(bool feetAndInches, bool marks)
    {
        GetQuantityDisplayOptions().feetAndInches = feetAndInches;
        GetQuantityDisplayOptions().footInchMarks = marks;
    }

    static CString Format(const CQuantity& quantity, double internal)
    {
        CString out;
        return quantity.Format(out, internal);
    }

    static CString FormatDefault(const CQuantity& quantity, double internal)
    {
        CString out;
        return quantity.FormatDefault(out, internal);
    }
};

struct NumberCase {
    double shown;
    const char* text;
};

// At most four digits before the point, at most two decimals, no trailing zeros.
const NumberCase kNumberCases[] = {
    {12.3456, "12.35"}, {1234.6, "1235"},      {0.5, "0.5"},       {2.0, "2"},     {12345.6, "12346"},
    {0.0, "0"},         {-1234.5678, "-1234.57"}, {0.004, "0"},    {0.005, "0.01"}, {999.96, "1000"},
    {1.0, "1"},         {100.0, "100"},         {-0.001, "0"},      {0.123, "0.12"},
};

} // namespace

TEST_F(QuantityTest, FormatNumberKeepsFourSignificantDigitsAndDropsTrailingZeros)
{
    const CQuantity force("Force", QK_FORCE, LB);
    for (const NumberCase& c : kNumberCases) {
        CString out;
        EXPECT_EQ(force.FormatNumber(out, c.shown, LB, 2, FALSE), c.text) << c.shown;
    }
}

TEST_F(QuantityTest, FormatShowsTheChosenUnit)
{
    const CQuantity force("Force", QK_FORCE, KN);
    EXPECT_EQ(Format(force, 3 * 224.8), "3 kN");
    EXPECT_EQ(Format(CQuantity("Force", QK_FORCE, LB), 0.0), "0 lb");
    CString out;
    EXPECT_EQ(CQuantity("Force", QK_FORCE, LB).Format(out, -1234.5678, FALSE), "-1234.57");
    EXPECT_EQ(Format(CQuantity("Soil Pressure", QK_PRESSURE, PSF), 1.0), "144 psf");
    EXPECT_EQ(Format(CQuantity("Stress", QK_PRESSURE, MPA), 145.0), "1 MPa");
}

TEST_F(QuantityTest, DegreesFollowTheNumberWithoutABlank)
{
    EXPECT_EQ(Format(CQuantity("Friction Angle", QK_ANGLE, DEG), 0.5), "28.65\xB0");
    EXPECT_EQ(Format(CQuantity("Friction Angle", QK_ANGLE, RAD), 0.5), "0.5 rad");
}

struct FeetCase {
    bool feetAndInches;
    bool marks;
    double inches;
    const char* format;
    const char* formatDefault;
};

const FeetCase kFeetCases[] = {
    {true, true, 150.0, "12' 6\"", "12 ft 6 in"},
    {true, false, 150.0, "12 ft 6 in", "12 ft 6 in"},
    {false, true, 150.0, "12.5'", "12.5 ft"},
    {false, false, 150.0, "12.5 ft", "12.5 ft"},
    // A negative length is its sign before the feet and inches of its size.
    {true, true, -150.0, "-12' 6\"", "-12 ft 6 in"},
    {true, true, -6.0, "-0' 6\"", "-0 ft 6 in"},
    {true, true, -155.98, "-13' 0\"", "-13 ft 0 in"},
    {true, true, 0.0, "0' 0\"", "0 ft 0 in"},
    {true, true, 14.25, "1' 2.3\"", "1 ft 2.3 in"},
    // Inches that round to twelve carry into the feet.
    {true, true, 155.98, "13' 0\"", "13 ft 0 in"},
    {true, true, -0.01, "0' 0\"", "0 ft 0 in"},
};

TEST_F(QuantityTest, LengthsInFeetFollowTheDisplayOptions)
{
    const CQuantity height("Wall Height", QK_LENGTH, FT);
    for (const FeetCase& c : kFeetCases) {
        SetOptions(c.feetAndInches, c.marks);
        SCOPED_TRACE(testing::Message() << c.inches << " in, feet and inches " << c.feetAndInches << ", marks "
                                        << c.marks);
        EXPECT_EQ(Format(height, c.inches), c.format);
        EXPECT_EQ(FormatDefault(height, c.inches), c.formatDefault);
        EXPECT_EQ(height.IsFeetAndInches(), c.feetAndInches);
    }
}

TEST_F(QuantityTest, InchesTakeTheQuotationMarkWhenMarksAreOn)
{
    const CQuantity thickness("Thickness", QK_LENGTH, IN);
    EXPECT_EQ(Format(thickness, 6.54), "6.5\"");
    EXPECT_EQ(FormatDefault(thickness, 6.54), "6.54 in");
    EXPECT_FALSE(thickness.IsFeetAndInches());
    SetOptions(true, false);
    EXPECT_EQ(Format(thickness, 6.54), "6.54 in");
}

TEST_F(QuantityTest, AUnitArgumentShowsTheValueInThatUnit)
{
    const CQuantity height("Wall Height", QK_LENGTH, FT);
    CString out;
    EXPECT_EQ(height.Format(out, 150.0, TRUE, 2, IN), "150\"");
    EXPECT_EQ(height.FormatEx(out, 150.0, TRUE, 2, IN, FALSE), "150 in");
    EXPECT_EQ(height.Format(out, 150.0, TRUE, 2, 7), "12' 6\"");
    const CQuantity pressure("Soil Pressure", QK_PRESSURE, PSF);
    EXPECT_EQ(pressure.Format(out, 1.0, TRUE, 2, PSI), "1 psi");
}

TEST_F(QuantityTest, ThePlaceholderShowsInternalUnitsAndABlank)
{
    const CQuantity& dummy = GetDummyQuantity();
    EXPECT_EQ(dummy.GetName(), "Dummy");
    EXPECT_EQ(dummy.GetKind(), QK_AREA_PER_LENGTH);
    EXPECT_EQ(dummy.GetUnit(), -1);
    EXPECT_EQ(dummy.GetUnitFactor(), 1.0);
    EXPECT_EQ(Format(dummy, 12.5), "12.5 ");
}

TEST_F(QuantityTest, ConversionUsesTheChosenUnit)
{
    const CQuantity length("Length", QK_LENGTH, M);
    EXPECT_DOUBLE_EQ(length.ToDisplayUnits(78.74), 2.0);
    EXPECT_DOUBLE_EQ(length.FromDisplayUnits(2.0), 78.74);
    EXPECT_DOUBLE_EQ(length.GetUnitFactor(), 39.37);
}

TEST_F(QuantityTest, SetUnitIgnoresAnIndexOutsideTheKind)
{
    CQuantity length("Length", QK_LENGTH, FT);
    length.SetUnit(-1);
    EXPECT_EQ(length.GetUnit(), FT);
    length.SetUnit(5);
    EXPECT_EQ(length.GetUnit(), FT);
    length.SetUnit(MM);
    EXPECT_EQ(length.GetUnit(), MM);
    EXPECT_EQ(length.GetUnitCount(), 5);
    EXPECT_EQ(length.GetUnitName(5), "");
}

TEST_F(QuantityTest, UnitListJoinsTheNames)
{
    EXPECT_EQ(CQuantity("Length", QK_LENGTH, IN).GetUnitList(), "in, ft, cm, m, mm");
    EXPECT_EQ(CQuantity("Angle", QK_ANGLE, RAD).GetUnitList(), "rad, \xB0");
    EXPECT_EQ(CQuantity("Count", QK_NO_UNIT, 0).GetUnitList(), "");
}

namespace {

struct ParseCase {
    int kind;
    const char* text;
    double internal;
};

const ParseCase kParsed[] = {
    {QK_FORCE, "3 kN", 3 * 224.8},
    {QK_FORCE, "3 k", 3000.0},
    {QK_FORCE, "3kN", 3 * 224.8},
    {QK_FORCE, "  -2.5 N  ", -2.5 * 0.2248},
    {QK_FORCE, "1e3 lb", 1000.0},
    {QK_LENGTH, "1e308 in", 1e308},
    {QK_LENGTH, "5' 6\"", 66.0},
    {QK_LENGTH, "6\"", 6.0},
    {QK_LENGTH, "5'0\"", 60.0},
    {QK_LENGTH, "5 ft 6 in", 66.0},
    {QK_LENGTH, "5ft6in", 66.0},
    // A leading minus negates the whole length.
    {QK_LENGTH, "-12' 6\"", -150.0},
    {QK_LENGTH, "-12 ft 6 in", -150.0},
    {QK_LENGTH, "-5 ft 6 in", -66.0},
    {QK_LENGTH, "-0' 6\"", -6.0},
    {QK_LENGTH, " -0 ft 6 in", -6.0},
    {QK_LENGTH, "-6\"", -6.0},
    {QK_LENGTH, "1.5 ft", 18.0},
    {QK_LENGTH, "12 in", 12.0},
    {QK_LENGTH, "5 m", 5 * 39.37},
    {QK_LENGTH, "5 mm", 5 * 0.03937},
    {QK_LENGTH, "5 cm", 5 * 0.3937},
    {QK_ANGLE, "30 deg", 30 * 0.017453292519943295},
    {QK_ANGLE, "30\xB0", 30 * 0.017453292519943295},
    {QK_ANGLE, "0.5 rad", 0.5},
    {QK_AREA, "2 in^2", 2.0},
    {QK_AREA, "2 mm^2", 2 * 0.03937 * 0.03937},
    {QK_UNIT_WEIGHT, "120 lb/ft^3", 120.0 / 1728},
    {QK_UNIT_WEIGHT, "18 kN/m^3", 18 * 224.8 / (39.37 * 39.37 * 39.37)},
    {QK_PRESSURE, "3 Pa", 3 * 0.2248 / (39.37 * 39.37)},
    {QK_PRESSURE, "3 kPa", 3 * 224.8 / (39.37 * 39.37)},
    {QK_PRESSURE, "3 MPa", 3 * 224800 / (39.37 * 39.37)},
    {QK_MOMENT_PER_LENGTH, "2 kN\xB7m/m", 2 * 224.8},
    {QK_FLEXURAL_STIFFNESS, "2 kn\xB7m^2", 2 * 39.37 * 39.37 * 224.8},
    {QK_NO_UNIT, " 7 ", 7.0},
};

struct RefusedCase {
    int kind;
    const char* text;
    int status;
};

const RefusedCase kRefused[] = {
    {QK_FORCE, "3", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "3 psi", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "3 kN/m", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "3 in\xB7lb", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "3 in^2", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "3 mph", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "12 inches", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "5 ft 6", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "5'", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "5' 6\" ft", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "2:1", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "1,5 m", QUANTITY_UNKNOWN_UNIT},
    {QK_FORCE, "3 ksi", QUANTITY_UNKNOWN_UNIT},
    // A cube is typed ^3 (or with its own sign), not as a plain digit.
    {QK_UNIT_WEIGHT, "18 kN/m3", QUANTITY_UNKNOWN_UNIT},
    {QK_ANGLE, "0:1", QUANTITY_UNKNOWN_UNIT},
    {QK_LENGTH, "", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "abc", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "ft", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "abc ft", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "x' 6\"", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "5 ft x in", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "inf ft", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "nan in", QUANTITY_NOT_A_NUMBER},
    // Numbers that overflow once converted to internal units.
    {QK_LENGTH, "1e308 ft", QUANTITY_NOT_A_NUMBER},
    {QK_LENGTH, "1e307 m", QUANTITY_NOT_A_NUMBER},
    {QK_ANGLE, "a:1", QUANTITY_NOT_A_NUMBER},
    {QK_NO_UNIT, "seven", QUANTITY_NOT_A_NUMBER},
    {QK_NO_UNIT, "7 ft", QUANTITY_UNKNOWN_UNIT},
};

} // namespace

TEST_F(QuantityTest, ParseValueReadsNumbersWithUnitsIntoInternalUnits)
{
    for (const ParseCase& c : kParsed) {
        // The chosen unit does not matter: the typed one does.
        const CQuantity quantity("Q", c.kind, CUnitTable::GetUnitCount(c.kind) - 1);
        int status = -1;
        EXPECT_DOUBLE_EQ(quantity.ParseValue(c.text, &status), c.internal) << c.text;
        EXPECT_EQ(status, QUANTITY_PARSED) << c.text;
    }
}

TEST_F(QuantityTest, ASlopeReadsAsItsAngle)
{
    const CQuantity angle("Backfill Slope Angle", QK_ANGLE, DEG);
    int status = -1;
    EXPECT_NEAR(angle.ParseValue("2:1", &status), std::atan(0.5), 1e-6);
    EXPECT_EQ(status, QUANTITY_PARSED);
    EXPECT_NEAR(angle.ParseValue("3 : -1", &status), -std::atan(1.0 / 3), 1e-6);
    EXPECT_EQ(status, QUANTITY_PARSED);
}

TEST_F(QuantityTest, ParseValueRefusesWithAReasonAndChangesNothing)
{
    for (const RefusedCase& c : kRefused) {
        CQuantity quantity("Q", c.kind, 0);
        int status = -1;
        EXPECT_EQ(quantity.ParseValue(c.text, &status), 0.0) << c.text;
        EXPECT_EQ(status, c.status) << c.text;
        EXPECT_EQ(quantity.GetUnit(), 0) << c.text;
    }
}

TEST_F(QuantityTest, ParseErrorTextsNameTheUnitsToChooseFrom)
{
    const CQuantity length("Length", QK_LENGTH, IN);
    EXPECT_EQ(length.GetParseErrorText(QUANTITY_UNKNOWN_UNIT), "Invalid unit:  Please choose from:  in, ft, cm, m, mm");
    EXPECT_EQ(length.GetParseErrorText(QUANTITY_NOT_A_NUMBER),
              "Invalid number:  Please type a number followed by one of these units:  in, ft, cm, m, mm");
    EXPECT_EQ(length.GetParseErrorText(QUANTITY_PARSED), "");
}

TEST_F(QuantityTest, EveryUnitReadsBackWhatItShows)
{
    for (int kind = 0; kind < QK_COUNT; ++kind) {
        for (int unit = 0; unit < CUnitTable::GetUnitCount(kind); ++unit) {
            const CQuantity quantity("Q", kind, unit);
            const double internal = quantity.FromDisplayUnits(2.5);
            for (const CString& text : {Format(quantity, internal), FormatDefault(quantity, internal)}) {
                int status = -1;
                EXPECT_DOUBLE_EQ(quantity.ParseValue(text, &status), internal) << text;
                EXPECT_EQ(status, QUANTITY_PARSED) << text;
            }
        }
    }
}

// The largest numbers read back as well, in every unit that can show them as a number.
TEST_F(QuantityTest, TheExtremesReadBackWhatTheyShow)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    for (bool feetAndInches : {false, true}) {
        SetOptions(feetAndInches, false);
        for (int kind = 0; kind < QK_COUNT; ++kind) {
            for (int unit = 0; unit < CUnitTable::GetUnitCount(kind); ++unit) {
                const CQuantity quantity("Q", kind, unit);
                for (double internal : {kLargest, -kLargest}) {
                    if (!std::isfinite(quantity.ToDisplayUnits(internal)))
                        continue;
                    const CString text = FormatDefault(quantity, internal);
                    int status = -1;
                    const double read = quantity.ParseValue(text, &status);
                    EXPECT_EQ(status, QUANTITY_PARSED) << text;
                    EXPECT_NEAR(read / internal, 1.0, 1e-12) << text;
                }
            }
        }
    }
}

TEST_F(QuantityTest, StressConversionBetweenMPaAndPsi)
{
    // 1 MPa = 145.0377 psi exactly; the program's 0.006895 is within 4e-5 of it.
    EXPECT_NEAR(MPaToPsi(1.0) / 145.0377, 1.0, 1e-4);
    EXPECT_DOUBLE_EQ(MPaToPsi(0.006895), 1.0);
    EXPECT_DOUBLE_EQ(PsiToMPa(MPaToPsi(27.5)), 27.5);
    EXPECT_DOUBLE_EQ(PsiToMPa(60000.0), 413.7);
}
