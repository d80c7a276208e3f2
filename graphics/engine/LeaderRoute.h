#pragma once
// A leader's slanted run, bent round the labels it would otherwise cross; and whether a segment
// crosses a box.

#include "platform/mfc/PointSizeRect.h"

#include <vector>

// Whether the segment passes through the box's inside, not only along or at its edges.
bool RunsThrough(const CPoint& a, const CPoint& b, const CRect& box);

// The points a run from `from` passes through, up to and with `to`: `to` alone when the straight
// run crosses none of the boxes, else before `to` the corner of each box it crosses that makes
// the shorter way round. A box that holds either end is run through.
std::vector<CPoint> RouteClearOf(const CPoint& from, const CPoint& to, const std::vector<CRect>& boxes);
