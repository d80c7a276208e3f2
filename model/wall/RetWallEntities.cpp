// The wall's drawing entities: the points, outlines and dimensions of its cross-section and of
// its elevation. x runs from the toe end of the footing toward the heel, y up from the footing
// bottom; the elevation is a strip of wall H/2 wide centred on x = 0.

#include "model/wall/RetWall.h"

#include "framework/geometry/Line2D.h"
#include "model/units/TzqQuantityManager.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {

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

enum EPlacement { ALONG = 0, RIGHT = 1, LEFT = 2, ABOVE = 3, BELOW = 4 };

enum class EShown { always, singleStem, dowels, cutOffBars, key };

bool IsShown(const CRetWall& wall, EShown shown)
{
    switch (shown) {
    case EShown::always: return true;
    case EShown::singleStem: return !wall.IsMultiSection();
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

double TotalHeight(const CRetWall& wall) { return wall.GetTotalHeight(); }
double StemHeight(const CRetWall& wall) { return wall.GetStemHeight(); }
double LapLength(const CRetWall& wall) { return wall.m_LapLength; }
double CutoffLength(const CRetWall& wall) { return wall.m_CutoffLength; }
double BurialDepth(const CRetWall& wall) { return wall.m_BurialDepth; }

struct TLengthDimension {
    int id;
    int start;
    double (*length)(const CRetWall&);
    ETTzqQuantity quantity;
    int placement;
    int tier;
    EShown shown;
};

constexpr TLengthDimension kLengthDimensions[] = {
    {56, 0, TotalHeight, TQ_WALL_HEIGHT, LEFT, 3, EShown::always},
    {57, 8, TotalHeight, TQ_WALL_HEIGHT, LEFT, 2, EShown::always},
    {58, 7, StemHeight, TQ_WALL_HEIGHT, LEFT, 1, EShown::always},
    {59, 1, StemHeight, TQ_WALL_HEIGHT, LEFT, 1, EShown::always},
    {60, 2, StemHeight, TQ_WALL_HEIGHT, LEFT, 2, EShown::always},
    {64, 6, LapLength, TQ_BAR_LENGTH, RIGHT, 1, EShown::dowels},
    {65, 6, CutoffLength, TQ_BAR_LENGTH, RIGHT, 2, EShown::cutOffBars},
    {66, 0, BurialDepth, TQ_SOIL_DEPTH, LEFT, 1, EShown::always},
    {67, 33, CutoffLength, TQ_BAR_LENGTH, RIGHT, 2, EShown::cutOffBars},
    {68, 33, LapLength, TQ_BAR_LENGTH, RIGHT, 1, EShown::dowels},
};

struct TPointToPointDimension {
    int id;
    int from;
    int to;
    ETTzqQuantity quantity;
    int placement;
    int tier;
    EShown shown;
};

// The footing's horizontal dimensions run at the level of the key bottom (points 17 to 20).
constexpr TPointToPointDimension kPointToPointDimensions[] = {
    {50, 3, 5, TQ_WALL_FOOTING_THICKNESS, ALONG, 1, EShown::singleStem},
    {51, 17, 18, TQ_FOOTING_WIDTH, BELOW, 2, EShown::always},
    {52, 17, 19, TQ_FOOTING_WIDTH, BELOW, 1, EShown::always},
    {53, 20, 18, TQ_FOOTING_WIDTH, BELOW, 1, EShown::always},
    {54, 0, 1, TQ_WALL_FOOTING_THICKNESS, ALONG, 1, EShown::always},
    {55, 7, 8, TQ_WALL_FOOTING_THICKNESS, RIGHT, 1, EShown::always},
    {61, 0, 13, TQ_FOOTING_WIDTH, BELOW, 1, EShown::key},
    {62, 13, 14, TQ_WALL_FOOTING_THICKNESS, BELOW, 1, EShown::key},
    {63, 14, 16, TQ_KEY_DEPTH, RIGHT, 1, EShown::key},
};

template <class Row, std::size_t N>
const Row* FindShown(const Row (&rows)[N], int id, const CRetWall& wall)
{
    const Row* row = std::find_if(std::begin(rows), std::end(rows), [id](const Row& r) { return r.id == id; });
    return row != std::end(rows) && IsShown(wall, row->shown) ? row : nullptr;
}

CString FormatQuantity(ETTzqQuantity quantity, double value)
{
    CString text;
    GetTzqQuantityManager()->GetQuantity(quantity)->Format(text, value);
    return text;
}

constexpr int kWholeSection[] = {0, 1, 2, 3, 5, 6, 7, 8, 14, 16, 15, 13};
constexpr int kFootingWithKey[] = {0, 1, 7, 8, 14, 16, 15, 13};
constexpr int kSingleStem[] = {2, 3, 5, 6};
constexpr int kElevation[] = {28, 29, 31, 30};
constexpr int kElevationFootingBand[] = {32, 33, 35, 34};
// The footing of a stem of sections, from the heel top round the key to the toe top.
constexpr int kFootingUnderSections[] = {7, 8, 14, 16, 15, 13, 0, 1};
// The elevation's band from the footing top down to the key bottom.
constexpr int kElevationBelowSections[] = {32, 33, 31, 30};

std::span<const int> OutlinePoints(int id)
{
    switch (id) {
    case 45: return kWholeSection;
    case 46: return kFootingWithKey;
    case 47: return kSingleStem;
    case 48: return kElevation;
    case 49: return kElevationFootingBand;
    default: return {};
    }
}

void AppendPoints(const CRetWall& wall, std::span<const int> points, TArrayRealPoints& vertices)
{
    for (int point : points)
        vertices.Add(wall.GetPoint(point));
}

// The footing, then up the sections' common toe-side face and down their heel-side faces.
void AppendSectionStemOutline(const CRetWall& wall, TArrayRealPoints& vertices)
{
    AppendPoints(wall, kFootingUnderSections, vertices);
    std::vector<TArrayRealPoints> sections;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        const CStemPiece* section = wall.GetStemPiece(i);
        if (section == nullptr)
            continue;
        sections.emplace_back();
        section->GetOutline(CStemPiece::ENTITY_SECTION_OUTLINE, sections.back());
    }
    for (const TArrayRealPoints& corners : sections) {
        vertices.Add(corners[0]);
        vertices.Add(corners[1]);
    }
    for (auto corners = sections.rbegin(); corners != sections.rend(); ++corners) {
        vertices.Add((*corners)[2]);
        vertices.Add((*corners)[3]);
    }
}

} // namespace

int CRetWall::GetEntityKind(int id) const
{
    if (id >= 0 && id <= 44)
        return kindPoint;
    if (id >= 45 && id <= 49)
        return kindOutline;
    if (id >= 50 && id <= 68)
        return kindDimension;
    return kindNone;
}

CRealPoint CRetWall::GetPoint(int id) const
{
    if (const std::optional<CRealPoint> bar = GetBarPoint(id))
        return *bar;
    const TWallFrame f = Measure(*this);
    const double stemAxis = f.Lt + f.Et + f.Tt / 2.0;
    const double heelFace = f.B - f.Lh;
    const double strip = f.H / 4.0;
    switch (id) {
    case 0: return {0.0, 0.0};
    case 1: return {0.0, f.Tf};
    case 2:
    case 10: return {f.Lt, f.Tf};
    case 3: return {f.Lt + f.Et, f.H};
    case 4: return {stemAxis, f.H};
    case 5: return {heelFace - f.Eh, f.H};
    case 6:
    case 12: return {heelFace, f.Tf};
    case 7: return {f.B, f.Tf};
    case 8: return {f.B, 0.0};
    case 9: return {f.Lt, 0.0};
    case 11: return {heelFace, 0.0};
    case 13: return {f.Kx, 0.0};
    case 14: return {f.Kx + f.Kw, 0.0};
    case 15: return {f.Kx, -f.Kd};
    case 16: return {f.Kx + f.Kw, -f.Kd};
    case 17: return {0.0, -f.Kd};
    case 18: return {f.B, -f.Kd};
    case 19: return {f.Lt, -f.Kd};
    case 20: return {heelFace, -f.Kd};
    case 21: return {stemAxis, f.Tf / 2.0};
    case 22: return {f.Lt / 2.0, f.Tf / 2.0};
    case 23: return {f.B - f.Lh / 2.0, f.Tf / 2.0};
    case 24: return {stemAxis, f.Tf + f.Hs / 2.0};
    case 25: {
        // The lateral support on the toe-side face.
        const double y = f.H - m_SupportTopOffset;
        if (IsMultiSection())
            return {f.Lt, y};
        const CLine2D toeFace(CPoint2D(f.Lt, f.Tf), CPoint2D(f.Lt + f.Et, f.H));
        return {toeFace.GetPointAtY(y).x, y};
    }
    case 28: return {-strip, f.H};
    case 29: return {strip, f.H};
    case 30: return {-strip, -f.Kd};
    case 31: return {strip, -f.Kd};
    case 32: return {-strip, f.Tf};
    case 33: return {strip, f.Tf};
    case 34: return {-strip, 0.0};
    case 35: return {strip, 0.0};
    // Label anchors of the elevation.
    case 41: return {0.0, (CutsOffAlternateBars(*this) ? 0.7 : 0.5) * f.H};
    case 44: return {0.0, CutsOffAlternateBars(*this) ? f.Tf + m_CutoffLength / 2.0 : f.H / 2.0};
    default: return {};
    }
}

BOOL CRetWall::GetOutline(int id, TArrayRealPoints& vertices) const
{
    if (id == 45 && IsMultiSection()) {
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
    if (!IsMultiSection())
        return FALSE;
    // The sections draw the stem themselves.
    if (id == 47)
        return TRUE;
    if (id != 48)
        return FALSE;
    AppendPoints(*this, kElevationBelowSections, vertices);
    verticesPerOutline = static_cast<int>(std::size(kElevationBelowSections));
    return TRUE;
}

BOOL CRetWall::GetLengthDimension(int id, int& startPointId, double& length, CString& text, int& placement,
                                  int& tier) const
{
    const TLengthDimension* row = FindShown(kLengthDimensions, id, *this);
    if (row == nullptr)
        return FALSE;
    startPointId = row->start;
    length = row->length(*this);
    text = FormatQuantity(row->quantity, length);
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
    text = FormatQuantity(row->quantity, GetPointDistance(row->from, row->to));
    placement = row->placement;
    tier = row->tier;
    return TRUE;
}
