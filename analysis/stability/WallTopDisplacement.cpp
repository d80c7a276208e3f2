/*
 * Adds up two causes of movement at the wall top, the stem's bending and the footing's tilt, each
 * kept as its own figure.
 */
#include "analysis/stability/WallTopDisplacement.h"

#include "model/wall/RetWall.h"

#include <cassert>

std::unique_ptr<TWallTopDisplacement> CWallTopDisplacementCalculator::Calculate(
    const CWallTopDisplacementInputs& inputs) const
{
    assert(inputs.wall != nullptr && inputs.moments != nullptr && "the inputs name the wall and its moments");
    const CRetWall& wall = *inputs.wall;
    const double H = wall.GetStemHeight();
    auto result = std::make_unique<TWallTopDisplacement>();
    const CDeflectionCalculator deflections(H);
    const CDeflectionCalculator::CGeometryProvider& sections =
        inputs.stemSections != nullptr ? *inputs.stemSections : wall;
    result->flexural =
        -deflections.CalculateDeflection(H, *inputs.moments, sections, inputs.useCracking ? TRUE : FALSE);
    const double k = inputs.soilReactionModulus;
    const double B = wall.GetFootingWidth();
    // The end pressures over k give the difference in settlement, and H / B carries it to the top:
    // (2000 - 500) / 1000 = 1.5, times 120 / 60, gives 3.
    if (k > 0.0 && B > 0.0)
        result->rotation = H / B * (inputs.toeSidePressure - inputs.heelSidePressure) / k;
    return result;
}
