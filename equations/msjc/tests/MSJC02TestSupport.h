/*
 * Gives the masonry equation tests a common fixture base and, for each of the four factories, a
 * pair of helpers: one builds an equation by identifier, the other also calculates it against a
 * recording provider. The provider is passed by reference, so after the call a test reads written
 * values from it, while the returned equation holds the verdict and the report. Two further
 * helpers search the report rows that a test has collected.
 */
#pragma once
// What the masonry equation tests share: creation by identifier, in MSJC 2002, 2005, 2008 and
// 2011.

#include "equations/common/MasonryVariables.h"
#include "equations/msjc/MSJC02EquationFactory.h"
#include "equations/msjc/MSJC05EquationFactory.h"
#include "equations/msjc/MSJC08EquationFactory.h"
#include "equations/msjc/MSJC11EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace msjc02test {

using TWrite = CRecordingProvider::TWrite;

class MSJC02EquationTest : public EnglishUnitsTest {};

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateMSJC02Equation, equationId);
}

// The equation of that identifier, calculated against the values.
inline std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateMSJC02Equation, equationId, values);
}

inline std::unique_ptr<CEquation> Create05(int equationId)
{
    return CreateEquation(CreateMSJC05Equation, equationId);
}

inline std::unique_ptr<CEquation> Calculated05(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateMSJC05Equation, equationId, values);
}

inline std::unique_ptr<CEquation> Create08(int equationId)
{
    return CreateEquation(CreateMSJC08Equation, equationId);
}

inline std::unique_ptr<CEquation> Calculated08(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateMSJC08Equation, equationId, values);
}

inline std::unique_ptr<CEquation> Create11(int equationId)
{
    return CreateEquation(CreateMSJC11Equation, equationId);
}

inline std::unique_ptr<CEquation> Calculated11(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateMSJC11Equation, equationId, values);
}

// Whether the report shows that row, or a row that holds the text.
inline bool HasRow(const std::vector<CString>& rows, const CString& row)
{
    // Compares whole rows, so leading blanks and the symbol bytes have to match too.
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

inline bool HasRowContaining(const std::vector<CString>& rows, const char* text)
{
    // Find gives 0 when the text starts the row and -1 when it is absent, hence the comparison
    // with -1.
    return std::any_of(rows.begin(), rows.end(), [text](const CString& row) { return row.Find(text) != -1; });
}

} // namespace msjc02test
