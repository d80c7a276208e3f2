#pragma once
// What the retaining-wall equation tests share: English values in internal units, creation by
// identifier, and the names of the rows an equation shows.

#include "equations/common/retwall/RetainingWallEquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace retwalltest {

inline double Degrees(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
inline double Pcf(double poundsPerCubicFoot)
{
    return poundsPerCubicFoot / 1728.0;
}
inline double Psf(double poundsPerSquareFoot)
{
    return poundsPerSquareFoot / 144.0;
}
inline double Feet(double feet)
{
    return feet * 12.0;
}
// A resultant per foot of wall, held per inch.
inline double PoundsPerFoot(double pounds)
{
    return pounds / 12.0;
}

inline std::unique_ptr<CEquation> Create(int equationId)
{
    return CreateEquation(CreateRetainingWallEquation, equationId);
}

// What the report shows under an equation, one name per displayed item: a note's text, an
// equation's title.
inline std::vector<CString> ShownItems(const CEquation& equation)
{
    std::vector<CString> names;
    for (const CEquation* item : equation.GetDisplayedItems())
        names.push_back(item->GetId() == -1 ? item->GetFormulaText() : item->GetTitle());
    return names;
}

// The last value written under each identifier, as the group's store keeps it.
inline std::map<int, double> Kept(const CRecordingProvider& values)
{
    std::map<int, double> kept;
    for (const auto& [id, value] : values.GetWrites())
        kept[id] = value;
    return kept;
}

} // namespace retwalltest
