#pragma once
// The line loads (and named point loads) of a load list drawn along a horizontal member as a
// stack of arrow rows, each row a step further from the member, with their intensities labelled.

#include "platform/win32/WinTypes.h"

class CDC;
class CFont;
class CForce2DCollection;
class CQuantity;
class CRange1D;

// The member runs from device point (x1, y1) to (x2, y2), its model x from range's first to its
// second. Only loads that act upward (or, without upward, downward) are drawn. A single such
// load carries its own labels; otherwise each row gets one text before the first point (or
// beyond the second), which names the load. A named point load is a row of one arrow at its x. The quantity formats the intensities.
// The texts at each end (the rows' texts, a single load's label) stand that end's gap (device
// units) further out, clear of what is drawn there.
// A single load's label at the second end stands at least secondDepth from the member, past
// what hangs beyond that end.
struct TLineLoadEndGaps {
    int first = 0;
    int second = 0;
    int secondDepth = 0;
};
// The rows stand rowStep (device units) apart, and their arrows are as long (0: the usual step).
void DrawLineLoads(CDC* dc, const CForce2DCollection* loads, int x1, int y1, int x2, int y2, const CRange1D* range,
                   const CQuantity* quantity, COLORREF color, CFont* font, bool upward, bool labelsAtSecondPoint,
                   TLineLoadEndGaps gaps = {}, int rowStep = 0);
// The rows' usual step, 0.15 in.
int LineLoadRowStep(CDC* dc);
// How far the texts DrawLineLoads writes for those loads reach beyond the member's ends (device
// units; 0 where it writes none): the rows' texts, the gap included, at the end they stand at,
// and a single varying load's labels at either end (a uniform one's stands in its middle).
struct TLineLoadTextReach {
    int rowTexts = 0;
    int endLabels = 0;
};
TLineLoadTextReach MeasureLineLoadTexts(CDC* dc, const CForce2DCollection* loads, const CQuantity* quantity,
                                        CFont* font, bool upward);
// How far the rows DrawLineLoads draws for those loads reach out from the member (device units;
// 0 where it draws none) at that step: their arrows and texts, or a single load's labels beyond
// its arrows.
int MeasureLineLoadDepth(CDC* dc, const CForce2DCollection* loads, CFont* font, bool upward, int rowStep);
