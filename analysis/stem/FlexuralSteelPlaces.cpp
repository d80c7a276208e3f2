#include "analysis/stem/FlexuralSteelPlaces.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemHeightText.h"
#include "framework/concrete/ConcMember.h"

#include <algorithm>

std::vector<TFlexuralSteelPlace> GetFlexuralSteelPlaces(const NSConcrete::CConcMember& member,
                                                        const CStemForces& forces)
{
    std::vector<double> heights{0.0};
    const double length = member.GetLength();
    for (int i = 0; i < member.GetBarSetCount(); ++i)
        heights.push_back(std::min(member.GetBarSet(i)->endPosition, length));
    // A moment that bends the toe face (a restrained stem's span, a couple at the top) puts its
    // bars in tension where no other place may.
    double peakMoment = 0.0;
    double peakHeight = 0.0;
    if (forces.maxMoment > 0.0 &&
        forces.GetExtremeMomentInRange(true, 0.0, length, &peakMoment, &peakHeight))
        heights.push_back(peakHeight);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

    // Where nothing bends the stem (a pinned base, the top) the face is the one its larger
    // moment puts in tension.
    const bool positiveWithoutMoment = forces.maxMoment > -forces.minMoment;
    std::vector<TFlexuralSteelPlace> places;
    for (const double height : heights) {
        if (member.GetPieceFlagAt(height, TRUE))
            continue;
        TFlexuralSteelPlace place;
        place.height = height;
        place.moment = forces.GetMomentAt(height);
        place.positive = place.moment > 0.0 || (place.moment == 0.0 && positiveWithoutMoment);
        place.section =
            member.CreateSectionAt(height, !place.positive, NSConcrete::JOINT_UPPER_PIECE, nullptr, nullptr);
        places.push_back(std::move(place));
    }
    return places;
}

CString FormatFlexuralSteelTitle(double height, bool positive)
{
    return FormatStemHeight(" @ %s from base", height) + (positive ? kPositiveFlexureText : kNegativeFlexureText);
}
