// The wall's drawing entities: the points, outlines and dimensions of its cross-section and of
// its elevation.

#include "model/wall/RetWall.h"

#include "framework/geometry/Line2D.h"
#include "model/units/TzqQuantityManager.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {

using enum CRetWall::EEntity;
using enum CGraphicsEntityProvider::EPlacement;

// The measures of the cross-section, each read once per answer.
struct TWallFrame {
    double Tf; // footing thickness
    double Lt; // toe length
    double Lh; // heel length
    double B;  // footing width
    double Hs; // stem height above the footing top
    double H;  // overall height
    double Tt; // stem top thickness
    double Et; // extra thickness at the toe
    double Eh; // extra thickness at the heel
    double Kd; // key depth, 0 without a key
    double Kw; // key width
    double Kx; // toe end to the toe-side edge of the key
};

TWallFrame Measure(const CRetWall& wall)
{
    // The values are matched to the fields by position alone. All are doubles, so a swapped pair
    // would compile without complaint; keep this order and that of TWallFrame the same.
    return {wall.m_FootingThickness,
            wall.m_ToeLength,
            wall.m_HeelLength,
            wall.GetFootingWidth(),
            wall.GetStemHeight(),
            wall.GetTotalHeight(),
            wall.GetEffectiveStemTopThickness(),
            wall.GetEffectiveExtraThicknessAtToe(),
            wall.GetEffectiveExtraThicknessAtHeel(),
            wall.GetEffectiveKeyDepth(),
            wall.m_KeyWidth,
            wall.GetKeyLocation()};
}

// The condition under which a dimension row applies to a wall, evaluated by IsShown for each
// request.
enum class EShown { always, singleStem, dowels, cutOffBars, key };

bool IsShown(const CRetWall& wall, EShown shown)
{
    switch (shown) {
    case EShown::always: return true;
    case EShown::singleStem: return !wall.IsMultiSection();
    // A stem of sections holds its laps in the sections, so the wall's own lap and cutoff
    // dimensions apply to a single stem only, even if their flags are still set.
    case EShown::dowels: return !wall.IsMultiSection() && wall.m_LapWithDowels;
    case EShown::cutOffBars: return !wall.IsMultiSection() && wall.m_CutOffAlternateBars;
    case EShown::key: return wall.m_HasKey;
    }
    return false;
}

bool CutsOffAlternateBars(const CRetWall& wall)
{
    return IsShown(wall, EShown::cutOffBars);
}

// Plain functions, so that a constant table row can name the measure it needs and have it read
// from the wall at the time of asking.
double TotalHeight(const CRetWall& wall) { return wall.GetTotalHeight(); }
double StemHeight(const CRetWall& wall) { return wall.GetStemHeight(); }
double LapLength(const CRetWall& wall) { return wall.m_LapLength; }
double CutoffLength(const CRetWall& wall) { return wall.m_CutoffLength; }
double BurialDepth(const CRetWall& wall) { return wall.m_BurialDepth; }

// A dimension known by its start point and a length taken from the wall, with no second point to
// measure to.
struct TLengthDimension {
    int id;
    int start;
    double (*length)(const CRetWall&);
    ETTzqQuantity quantity;
    int placement;
    int tier;
    EShown shown;
};

// Rows are found by identifier, so their order is free. Where rows share a start point and a side
// their tiers differ: the lap length has tier 1 and the cutoff length tier 2 at the heel base of
// the stem.
constexpr TLengthDimension kLengthDimensions[] = {
    {DIMENSION_TOTAL_HEIGHT_AT_TOE, POINT_TOE_BOTTOM, TotalHeight, TQ_WALL_HEIGHT, placeLeft, 3, EShown::always},
    {DIMENSION_TOTAL_HEIGHT_AT_HEEL, POINT_HEEL_BOTTOM, TotalHeight, TQ_WALL_HEIGHT, placeLeft, 2, EShown::always},
    {DIMENSION_STEM_HEIGHT_AT_HEEL, POINT_HEEL_TOP, StemHeight, TQ_WALL_HEIGHT, placeLeft, 1, EShown::always},
    {DIMENSION_STEM_HEIGHT_AT_TOE, POINT_TOE_TOP, StemHeight, TQ_WALL_HEIGHT, placeLeft, 1, EShown::always},
    {DIMENSION_STEM_HEIGHT, POINT_STEM_TOE_BASE, StemHeight, TQ_WALL_HEIGHT, placeLeft, 2, EShown::always},
    {DIMENSION_LAP_LENGTH, POINT_STEM_HEEL_BASE, LapLength, TQ_BAR_LENGTH, placeRight, 1, EShown::dowels},
    {DIMENSION_CUTOFF_LENGTH, POINT_STEM_HEEL_BASE, CutoffLength, TQ_BAR_LENGTH, placeRight, 2, EShown::cutOffBars},
    {DIMENSION_BURIAL_DEPTH, POINT_TOE_BOTTOM, BurialDepth, TQ_SOIL_DEPTH, placeLeft, 1, EShown::always},
    {DIMENSION_ELEVATION_CUTOFF_LENGTH, POINT_ELEVATION_FOOTING_TOP_RIGHT, CutoffLength, TQ_BAR_LENGTH, placeRight, 2,
     EShown::cutOffBars},
    {DIMENSION_ELEVATION_LAP_LENGTH, POINT_ELEVATION_FOOTING_TOP_RIGHT, LapLength, TQ_BAR_LENGTH, placeRight, 1,
     EShown::dowels},
};

// Unlike TLengthDimension this holds no length: the figure is the distance between the two points,
// so it follows the drawn geometry.
struct TPointToPointDimension {
    int id;
    int from;
    int to;
    ETTzqQuantity quantity;
    int placement;
    int tier;
    EShown shown;
};

// The footing's horizontal dimensions run at the level of the key bottom.
constexpr TPointToPointDimension kPointToPointDimensions[] = {
    {DIMENSION_STEM_TOP_THICKNESS, POINT_STEM_TOP_TOE, POINT_STEM_TOP_HEEL, TQ_WALL_FOOTING_THICKNESS, placeAlong, 1,
     EShown::singleStem},
    {DIMENSION_FOOTING_WIDTH, POINT_TOE_AT_KEY_LEVEL, POINT_HEEL_AT_KEY_LEVEL, TQ_FOOTING_WIDTH, placeBelow, 2,
     EShown::always},
    {DIMENSION_TOE_LENGTH, POINT_TOE_AT_KEY_LEVEL, POINT_TOE_FACE_AT_KEY_LEVEL, TQ_FOOTING_WIDTH, placeBelow, 1,
     EShown::always},
    {DIMENSION_HEEL_LENGTH, POINT_HEEL_FACE_AT_KEY_LEVEL, POINT_HEEL_AT_KEY_LEVEL, TQ_FOOTING_WIDTH, placeBelow, 1,
     EShown::always},
    {DIMENSION_TOE_THICKNESS, POINT_TOE_BOTTOM, POINT_TOE_TOP, TQ_WALL_FOOTING_THICKNESS, placeAlong, 1,
     EShown::always},
    {DIMENSION_HEEL_THICKNESS, POINT_HEEL_TOP, POINT_HEEL_BOTTOM, TQ_WALL_FOOTING_THICKNESS, placeRight, 1,
     EShown::always},
    {DIMENSION_KEY_OFFSET, POINT_TOE_BOTTOM, POINT_KEY_TOE_TOP, TQ_FOOTING_WIDTH, placeBelow, 1, EShown::key},
    {DIMENSION_KEY_WIDTH, POINT_KEY_TOE_TOP, POINT_KEY_HEEL_TOP, TQ_WALL_FOOTING_THICKNESS, placeBelow, 1, EShown::key},
    {DIMENSION_KEY_DEPTH, POINT_KEY_HEEL_TOP, POINT_KEY_HEEL_BOTTOM, TQ_KEY_DEPTH, placeRight, 1, EShown::key},
};


// Serves both tables, as it needs only the id and shown members of a row. An unknown identifier
// and a dimension that does not apply to this wall both give null, and the callers treat them
// alike.
template <class Row, std::size_t N>
const Row* FindShown(const Row (&rows)[N], int id, const CRetWall& wall)
{
    const Row* row = std::find_if(std::begin(rows), std::end(rows), [id](const Row& r) { return r.id == id; });
    return row != std::end(rows) && IsShown(wall, row->shown) ? row : nullptr;
}

// The order is the path of the outline: up the toe side, over the stem, down the heel side and
// back along the bottom round the key. Without a key the depth is 0, so the four key points fall
// on the footing bottom and add no area; no separate list is needed.
constexpr int kWholeSection[] = {POINT_TOE_BOTTOM,   POINT_TOE_TOP,         POINT_STEM_TOE_BASE,  POINT_STEM_TOP_TOE,
                                 POINT_STEM_TOP_HEEL, POINT_STEM_HEEL_BASE, POINT_HEEL_TOP,       POINT_HEEL_BOTTOM,
                                 POINT_KEY_HEEL_TOP, POINT_KEY_HEEL_BOTTOM, POINT_KEY_TOE_BOTTOM, POINT_KEY_TOE_TOP};
// The same path without the stem's points, so it runs straight across the footing top.
constexpr int kFootingWithKey[] = {POINT_TOE_BOTTOM,   POINT_TOE_TOP,         POINT_HEEL_TOP,       POINT_HEEL_BOTTOM,
                                   POINT_KEY_HEEL_TOP, POINT_KEY_HEEL_BOTTOM, POINT_KEY_TOE_BOTTOM, POINT_KEY_TOE_TOP};
constexpr int kSingleStem[] = {POINT_STEM_TOE_BASE, POINT_STEM_TOP_TOE, POINT_STEM_TOP_HEEL, POINT_STEM_HEEL_BASE};
constexpr int kElevation[] = {POINT_ELEVATION_TOP_LEFT, POINT_ELEVATION_TOP_RIGHT, POINT_ELEVATION_BOTTOM_RIGHT,
                              POINT_ELEVATION_BOTTOM_LEFT};
constexpr int kElevationFootingBand[] = {POINT_ELEVATION_FOOTING_TOP_LEFT, POINT_ELEVATION_FOOTING_TOP_RIGHT,
                                         POINT_ELEVATION_FOOTING_BOTTOM_RIGHT, POINT_ELEVATION_FOOTING_BOTTOM_LEFT};
// The footing of a stem of sections, from the heel top round the key to the toe top.
constexpr int kFootingUnderSections[] = {POINT_HEEL_TOP,       POINT_HEEL_BOTTOM, POINT_KEY_HEEL_TOP,
                                         POINT_KEY_HEEL_BOTTOM, POINT_KEY_TOE_BOTTOM, POINT_KEY_TOE_TOP,
                                         POINT_TOE_BOTTOM,      POINT_TOE_TOP};
// The elevation's band from the footing top down to the key bottom.
constexpr int kElevationBelowSections[] = {POINT_ELEVATION_FOOTING_TOP_LEFT, POINT_ELEVATION_FOOTING_TOP_RIGHT,
                                           POINT_ELEVATION_BOTTOM_RIGHT, POINT_ELEVATION_BOTTOM_LEFT};

// The spans refer to constant arrays and stay valid. An empty one tells GetOutline that the
// identifier names no outline.
std::span<const int> OutlinePoints(int id)
{
    switch (id) {
    case OUTLINE_SECTION: return kWholeSection;
    case OUTLINE_FOOTING: return kFootingWithKey;
    case OUTLINE_SINGLE_STEM: return kSingleStem;
    case OUTLINE_ELEVATION: return kElevation;
    case OUTLINE_ELEVATION_FOOTING: return kElevationFootingBand;
    default: return {};
    }
}

// Adds to what the array already holds; it is never cleared here.
void AppendPoints(const CRetWall& wall, std::span<const int> points, TArrayRealPoints& vertices)
{
    for (int point : points)
        vertices.Add(wall.GetPoint(point));
}

// The footing, then up the sections' common toe-side face and down their heel-side faces.
void AppendSectionStemOutline(const CRetWall& wall, TArrayRealPoints& vertices)
{
    // The list ends at the toe top, so that the path can go straight on to the foot of the bottom
    // section's toe-side face.
    AppendPoints(wall, kFootingUnderSections, vertices);
    std::vector<TArrayRealPoints> sections;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        const CStemPiece* section = wall.GetStemPiece(i);
        if (section == nullptr)
            continue;
        // The outlines are collected first because each is used twice, once on the way up and once
        // on the way down. Missing sections leave no entry.
        sections.emplace_back();
        section->GetOutline(CStemPiece::ENTITY_SECTION_OUTLINE, sections.back());
    }
    // Relies on every section outline having at least four corners, with 0 and 1 going up the toe
    // side and 2 and 3 coming down the heel side.
    for (const TArrayRealPoints& corners : sections) {
        vertices.Add(corners[0]);
        vertices.Add(corners[1]);
    }
    // Taken in reverse, from the top section down. Two sections A and B give A0 A1 B0 B1 B2 B3 A2
    // A3, which leads back to the heel top where the path began.
    for (auto corners = sections.rbegin(); corners != sections.rend(); ++corners) {
        vertices.Add((*corners)[2]);
        vertices.Add((*corners)[3]);
    }
}

} // namespace

// The kind is read from ranges of identifiers, so a new entity must be placed inside the range of
// its kind in the enumeration, or the bound here must move with it.
int CRetWall::GetEntityKind(int id) const
{
    if (id >= POINT_TOE_BOTTOM && id <= LAST_POINT)
        return kindPoint;
    if (id >= OUTLINE_SECTION && id <= OUTLINE_ELEVATION_FOOTING)
        return kindOutline;
    if (id >= DIMENSION_STEM_TOP_THICKNESS && id <= DIMENSION_ELEVATION_LAP_LENGTH)
        return kindDimension;
    return kindNone;
}

CRealPoint CRetWall::GetPoint(int id) const
{
    // Points that belong to bars are answered first; only the others need the frame of the
    // cross-section.
    if (const std::optional<CRealPoint> bar = GetBarPoint(id))
        return *bar;
    // In the cross-section x runs from the toe end towards the heel and y upward from the footing
    // bottom, which puts the key's bottom at a negative y.
    const TWallFrame f = Measure(*this);
    // The axis is the middle of the stem's top, not of its base: a toe of 24, 2 extra at the toe
    // and a top of 8 give 30.
    const double stemAxis = f.Lt + f.Et + f.Tt / 2.0;
    const double heelFace = f.B - f.Lh;
    // The elevation is centred on x = 0 and reaches a quarter of the overall height to each side,
    // so its width is a drawing choice and not a length of wall: a height of 132 draws from -33 to
    // 33.
    const double strip = f.H / 4.0;
    switch (id) {
    case POINT_TOE_BOTTOM: return {0.0, 0.0};
    case POINT_TOE_TOP: return {0.0, f.Tf};
    case POINT_STEM_TOE_BASE:
    case POINT_TOE_FACE_TOP: return {f.Lt, f.Tf};
    case POINT_STEM_TOP_TOE: return {f.Lt + f.Et, f.H};
    case POINT_STEM_TOP_MIDDLE: return {stemAxis, f.H};
    case POINT_STEM_TOP_HEEL: return {heelFace - f.Eh, f.H};
    case POINT_STEM_HEEL_BASE:
    case POINT_HEEL_FACE_TOP: return {heelFace, f.Tf};
    case POINT_HEEL_TOP: return {f.B, f.Tf};
    case POINT_HEEL_BOTTOM: return {f.B, 0.0};
    case POINT_TOE_FACE_BOTTOM: return {f.Lt, 0.0};
    case POINT_HEEL_FACE_BOTTOM: return {heelFace, 0.0};
    case POINT_KEY_TOE_TOP: return {f.Kx, 0.0};
    case POINT_KEY_HEEL_TOP: return {f.Kx + f.Kw, 0.0};
    case POINT_KEY_TOE_BOTTOM: return {f.Kx, -f.Kd};
    case POINT_KEY_HEEL_BOTTOM: return {f.Kx + f.Kw, -f.Kd};
    case POINT_TOE_AT_KEY_LEVEL: return {0.0, -f.Kd};
    case POINT_HEEL_AT_KEY_LEVEL: return {f.B, -f.Kd};
    case POINT_TOE_FACE_AT_KEY_LEVEL: return {f.Lt, -f.Kd};
    case POINT_HEEL_FACE_AT_KEY_LEVEL: return {heelFace, -f.Kd};
    case POINT_STEM_AXIS_IN_FOOTING: return {stemAxis, f.Tf / 2.0};
    case POINT_TOE_MIDDLE: return {f.Lt / 2.0, f.Tf / 2.0};
    case POINT_HEEL_MIDDLE: return {f.B - f.Lh / 2.0, f.Tf / 2.0};
    case POINT_STEM_MIDDLE: return {stemAxis, f.Tf + f.Hs / 2.0};
    // The support's height is given as a distance down from the top of the wall.
    case POINT_LATERAL_SUPPORT: {
        // On the toe-side face.
        const double y = f.H - m_SupportTopOffset;
        if (IsMultiSection())
            return {f.Lt, y};
        // A tapered face leans, so x is taken from the line of the face at that height. With a toe
        // of 24, 2 extra, a footing of 12, an overall height of 132 and a support 30 below the
        // top, y = 102 and x = 24 + 2 * 90 / 120 = 25.5.
        const CLine2D toeFace(CPoint2D(f.Lt, f.Tf), CPoint2D(f.Lt + f.Et, f.H));
        return {toeFace.GetPointAtY(y).x, y};
    }
    case POINT_ELEVATION_TOP_LEFT: return {-strip, f.H};
    case POINT_ELEVATION_TOP_RIGHT: return {strip, f.H};
    case POINT_ELEVATION_BOTTOM_LEFT: return {-strip, -f.Kd};
    case POINT_ELEVATION_BOTTOM_RIGHT: return {strip, -f.Kd};
    case POINT_ELEVATION_FOOTING_TOP_LEFT: return {-strip, f.Tf};
    case POINT_ELEVATION_FOOTING_TOP_RIGHT: return {strip, f.Tf};
    case POINT_ELEVATION_FOOTING_BOTTOM_LEFT: return {-strip, 0.0};
    case POINT_ELEVATION_FOOTING_BOTTOM_RIGHT: return {strip, 0.0};
    // With alternate bars cut off the main bars' anchor moves up, from 66 to 92.4 for a height of
    // 132, and the lower bars have an anchor of their own. Without a cutoff both anchors are the
    // same point at mid-height.
    case ANCHOR_ELEVATION_MAIN_BARS: return {0.0, (CutsOffAlternateBars(*this) ? 0.7 : 0.5) * f.H};
    case ANCHOR_ELEVATION_LOWER_BARS:
        // Halfway up the cut-off bars: a footing of 12 and a cutoff length of 40 give 32.
        return {0.0, CutsOffAlternateBars(*this) ? f.Tf + m_CutoffLength / 2.0 : f.H / 2.0};
    default: return {};
    }
}

BOOL CRetWall::GetOutline(int id, TArrayRealPoints& vertices) const
{
    // The fixed point list describes one stem with two straight faces; sections of different
    // thickness step, so their outline has to be assembled from the sections.
    if (id == OUTLINE_SECTION && IsMultiSection()) {
        AppendSectionStemOutline(*this, vertices);
        return TRUE;
    }
    const std::span<const int> points = OutlinePoints(id);
    if (points.empty())
        return FALSE;
    AppendPoints(*this, points, vertices);
    return TRUE;
}

BOOL CRetWall::GetOutlines(int id, TArrayRealPoints& vertices, int& verticesPerOutline) const
{
    // FALSE and an empty TRUE differ here: FALSE says this method has no answer for the outline,
    // while TRUE with nothing added says there is nothing to draw.
    if (!IsMultiSection())
        return FALSE;
    // The sections draw the stem themselves.
    if (id == OUTLINE_SINGLE_STEM)
        return TRUE;
    if (id != OUTLINE_ELEVATION)
        return FALSE;
    // Only the part below the stem is added, as one outline of four vertices; it takes in the
    // footing and the key together.
    AppendPoints(*this, kElevationBelowSections, vertices);
    verticesPerOutline = static_cast<int>(std::size(kElevationBelowSections));
    return TRUE;
}

BOOL CRetWall::GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                                  int& tier) const
{
    const TLengthDimension* row = FindShown(kLengthDimensions, id, *this);
    // On FALSE none of the output arguments has been written.
    if (row == nullptr)
        return FALSE;
    startPointId = row->start;
    length = row->length(*this);
    // Formatted from the length just returned, so the text and the drawn line cannot disagree.
    text = FormatTzqQuantity(row->quantity, length);
    placement = row->placement;
    tier = row->tier;
    return TRUE;
}

BOOL CRetWall::GetPointToPointDimension(int id, int& fromPointId, int& toPointId, CString& text, int& placement,
                                        int& tier) const
{
    const TPointToPointDimension* row = FindShown(kPointToPointDimensions, id, *this);
    if (row == nullptr)
        return FALSE;
    fromPointId = row->from;
    toPointId = row->to;
    // Measured between the same two points that are returned: the footing width runs from (0, -Kd)
    // to (B, -Kd) and so reads B, whatever the key depth.
    text = FormatTzqQuantity(row->quantity, GetPointDistance(row->from, row->to));
    placement = row->placement;
    tier = row->tier;
    return TRUE;
}
