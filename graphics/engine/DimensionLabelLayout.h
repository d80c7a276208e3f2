#pragma once
// Where an engine's dimension labels go so that none stands on another label, on an outline of
// the drawing or on another dimension's line. A label clear where its dimension puts it stays
// there; one that is not moves out, away from what its dimension measures, by half its height
// at a time, straight out first and then along the line as well, to the nearest place clear of
// all of them inside the drawing, and is joined to its line by a leader.

#include "platform/mfc/PointSizeRect.h"

#include <vector>

// A dimension as it would be drawn (device units).
struct TDimensionLabelPlan {
    // The line's two points, how far its arrows may reach past them and its ticks' length.
    CPoint first;
    CPoint second;
    int reach = 0;
    int tick = 0;
    // The label's box where the dimension puts it.
    CRect label;
    // The way out from what the dimension measures, across its line (any length but 0).
    CSize outward;
};

// A side of an outline, or a bar line (device units).
struct TDeviceSegment {
    CPoint from;
    CPoint to;
};

// How far each label moves, one per plan, in the plans' order: each stays unless the boxes
// already taken, the labels before it, every outline side or the other dimensions' lines lie
// on it.
std::vector<CSize> PlaceDimensionLabels(const std::vector<TDimensionLabelPlan>& plans,
                                        const std::vector<TDeviceSegment>& outlines, const std::vector<CRect>& taken,
                                        const CRect& drawing);
