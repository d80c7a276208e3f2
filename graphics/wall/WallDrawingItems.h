#pragma once
// What the wall drawer's drawing items (EDrawingItem) are: pages that lay other items out in
// parts of their rectangle, some under a condition of the load case and with a note when it
// has nothing of the kind; views that draw one or two of the drawer's engines; calculation
// lists; and items whose whole content the item hook draws.

#include "model/project/TzqConditions.h"
#include "reports/items/DrawingItemIds.h"

#include <vector>

class CDC;
class CRect;

// A yes-or-no fact of the selected load case.
using TDrawingCondition = bool (CTzqConditions::*)() const;

// One edge of a part of a page: inches from the page's left (or top) edge, or a fraction of its
// width (or height).
struct TPageEdge {
    TPageEdge(double fraction) : value(fraction) {}
    static TPageEdge Inches(double inches)
    {
        TPageEdge edge(inches);
        edge.inches = true;
        return edge;
    }

    double value;
    bool inches = false;
};

struct TPageItem {
    int id;
    // Left, top, right, bottom.
    TPageEdge edges[4];
    // NULL: always.
    TDrawingCondition condition = nullptr;
};

// Where a page draws one of its parts: its share of the page's rectangle on the device.
CRect PartOf(const CRect& page, CDC* dc, const TPageItem& part);

// The cut views narrow their engine to one region of the wall.
enum class ECutView { none, elevation, toe, heel, stemBase };

// A view's second engine: the load case over the wall, or the soil weights over the wall.
enum class ESecondEngine { none, loadSet, soilWeights };

struct TViewSpec {
    int engine = -1;
    // The middle 80 % of the item's height rather than the whole.
    bool inner = false;
    // Inches.
    double margin = 0.0;
    ESecondEngine second = ESecondEngine::none;
    ECutView cut = ECutView::none;
    // Drawn only when the wall weights exist.
    bool needsWallWeights = false;
    // Fitted clear of the bearing drawings' arrows and texts under the footing.
    bool clearsBearingTexts = false;
};

struct TDrawingItem {
    enum EKind { kindHookOnly, kindPage, kindView, kindCalculationList };

    EKind kind = kindHookOnly;
    std::vector<TPageItem> parts;
    TViewSpec view;
    // A calculation list is drawn only under it (NULL: always).
    TDrawingCondition listCondition = nullptr;
    // Shown over the whole rectangle when its condition holds.
    const char* note = nullptr;
    TDrawingCondition noteCondition = nullptr;
};

// Inches the toe's and the heel's load pages keep over their view, where the heading stands.
inline constexpr double kFootingHeadingBand = 0.5;

// NULL outside 0 to kDrawingItemCount - 1.
const TDrawingItem* FindDrawingItem(int id);
