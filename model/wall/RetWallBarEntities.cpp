// The wall's reinforcement as drawing entities: bars seen along their length as segment lists,
// in the cross-section and in the elevation, bars seen end-on as dot lists, and the points on
// the bars that carry their labels. Every list comes with the diameter of its bars, so the
// drawing shows them at their true thickness.

#include "model/wall/RetWall.h"

#include "framework/geometry/Line2D.h"
#include "model/wall/BarPositions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The leg of a hook into the heel, and of either hook of the second curtain.
constexpr double kHookLeg = 12.0;

double Diameter(int size)
{
    return GetRebarSize(size).GetDiameter();
}

double MainBarDiameter(const CRetWall& wall) { return Diameter(wall.m_VerticalBarSize); }
double SecondCurtainDiameter(const CRetWall& wall) { return Diameter(wall.m_SecondLayerBarSize); }
double ToeBarDiameter(const CRetWall& wall) { return wall.GetEffectiveToeBar().GetDiameter(); }
double HeelBarDiameter(const CRetWall& wall) { return Diameter(wall.m_HeelBarSize); }
double DowelDiameter(const CRetWall& wall) { return wall.GetStemBaseBar().GetDiameter(); }
double HorizontalBarDiameter(const CRetWall& wall) { return Diameter(wall.m_HorizontalBarSize); }
double SecondHorizontalDiameter(const CRetWall& wall) { return wall.GetSecondLayerHorzBar().GetDiameter(); }

bool IsSingleStem(const CRetWall& wall) { return !wall.IsMultiSection(); }
bool HasMainBars(const CRetWall& wall)
{
    return IsSingleStem(wall) && wall.m_ReinforcementLayout != LAYOUT_UNREINFORCED;
}
bool HasSecondCurtain(const CRetWall& wall)
{
    return IsSingleStem(wall) && wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS;
}
// Toe bars hooked into the stem are drawn as the stem bars' hook.
bool HasToeBars(const CRetWall& wall)
{
    return wall.m_HasToeReinforcement && wall.m_ToeBarEmbedment != TOE_BARS_HOOK_INTO_STEM;
}
bool HasHeelBars(const CRetWall& wall) { return wall.m_HasHeelReinforcement; }
bool HasDowels(const CRetWall& wall) { return IsSingleStem(wall) && wall.m_LapWithDowels; }
bool Always(const CRetWall&) { return true; }

CRealPoint Real(const CPoint2D& point)
{
    return {point.x, point.y};
}

void AppendSegment(TArrayRealPoints& ends, const CRealPoint& from, const CRealPoint& to)
{
    ends.Add(from);
    ends.Add(to);
}

// Segments through the points in turn, each inner point ending one and starting the next.
void AppendPath(TArrayRealPoints& ends, std::initializer_list<CRealPoint> points)
{
    for (auto from = points.begin(); std::next(from) != points.end(); ++from)
        AppendSegment(ends, *from, *std::next(from));
}

// The bar from its top down its line to `beyond` past its bottom; answers where it ends.
CPoint2D AppendBarDown(TArrayRealPoints& ends, const CPoint2D& top, const CPoint2D& bottom, double beyond)
{
    const CPoint2D end = top.GetPointBeyond(bottom, beyond);
    AppendSegment(ends, Real(top), Real(end));
    return end;
}

void AppendHookLeg(TArrayRealPoints& ends, const CPoint2D& end, double legEndX)
{
    AppendSegment(ends, Real(end), {legEndX, end.y});
}

// How deep below the footing top a hook may go: down to the cover at the footing bottom.
double HookRoom(const CRetWall& wall)
{
    return wall.m_FootingThickness - wall.m_ToeBarCover;
}

double LowestY(const TArrayRealPoints& points, double none)
{
    if (points.IsEmpty())
        return none;
    double lowest = points[0].y;
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        lowest = std::min(lowest, points[i].y);
    return lowest;
}

TArrayRealPoints Segments(const CRetWall& wall, int id)
{
    TArrayRealPoints ends;
    wall.GetLineSet(id, ends, ends.lineWidth);
    return ends;
}

TArrayRealPoints Dots(const CRetWall& wall, int id)
{
    TArrayRealPoints dots;
    double diameter = 0.0;
    wall.GetPointSet(id, dots, diameter);
    return dots;
}

// The point at that index, counted from the end when negative; (0, 0, 0) past either end.
CRealPoint PointAt(const TArrayRealPoints& points, INT_PTR index)
{
    const INT_PTR i = index < 0 ? points.GetSize() + index : index;
    return i >= 0 && i < points.GetSize() ? points[i] : CRealPoint();
}

// The point at that distance along the list's first segment.
CRealPoint AlongFirstSegment(const TArrayRealPoints& ends, double distance)
{
    if (ends.GetSize() < 2)
        return {};
    return Real(ends[0].ToPoint2D().GetPointTowards(ends[1].ToPoint2D(), distance));
}

// The label of a curtain's horizontal bars in the elevation: between two vertical bars left of
// the middle, at the height of the topmost bar.
CRealPoint ElevationLabel(const CRetWall& wall, int dotsId, double verticalSpacing)
{
    const TArrayRealPoints dots = Dots(wall, dotsId);
    return dots.IsEmpty() ? CRealPoint() : CRealPoint(-verticalSpacing / 2.0, dots[0].y);
}

CRealPoint OnMainBarLine(const CRetWall& wall, double y)
{
    CPoint2D top;
    CPoint2D bottom;
    wall.GetMainBarLine(top, bottom);
    return Real(CLine2D(top, bottom).GetPointAtY(y));
}

// Cross-section bars.

void AppendMainBar(const CRetWall& wall, TArrayRealPoints& ends)
{
    CPoint2D top;
    CPoint2D bottom;
    wall.GetMainBarLine(top, bottom);
    switch (wall.GetEffectiveVerticalBarEmbedment()) {
    case STEM_BARS_STRAIGHT: AppendBarDown(ends, top, bottom, wall.m_VerticalBarLd); break;
    case STEM_BARS_HOOK_INTO_HEEL: {
        const CPoint2D end = AppendBarDown(ends, top, bottom, HookRoom(wall) - 1.5 * ToeBarDiameter(wall));
        AppendHookLeg(ends, end, end.x + kHookLeg);
        break;
    }
    case STEM_BARS_HOOK_INTO_TOE: {
        // The hook runs to the toe end, less the cover.
        const CPoint2D end = AppendBarDown(ends, top, bottom, HookRoom(wall) - 0.5 * MainBarDiameter(wall));
        AppendHookLeg(ends, end, wall.m_ToeBarCover);
        break;
    }
    default: break;
    }
}

// The bar, a tick across it where alternate bars are cut off, and the dowel beside it.
void AppendMainBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    AppendMainBar(wall, ends);
    if (wall.m_CutOffAlternateBars) {
        const CRealPoint cut = wall.GetPoint(CRetWall::POINT_CUT_OFF_BAR_TOP);
        const double tick = 0.02 * wall.GetTotalHeight();
        AppendSegment(ends, {cut.x, cut.y - tick}, {cut.x - tick, cut.y});
    }
    if (wall.m_LapWithDowels) {
        CPoint2D top;
        CPoint2D bottom;
        wall.GetMainBarLine(top, bottom);
        const CRealPoint lapTop = wall.GetPoint(CRetWall::POINT_LAP_TOP);
        const double aside = 0.75 * DowelDiameter(wall);
        AppendSegment(ends, {lapTop.x - aside, lapTop.y}, {bottom.x - aside, bottom.y});
    }
}

void AppendSecondCurtainBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    CPoint2D top;
    CPoint2D bottom;
    wall.GetSecondBarLine(top, bottom);
    const int embedment = wall.m_SecondLayerBarEmbedment;
    if (embedment == STEM_BARS_STRAIGHT) {
        AppendBarDown(ends, top, bottom, wall.m_SecondLayerBarLd);
        return;
    }
    if (embedment != STEM_BARS_HOOK_INTO_HEEL && embedment != STEM_BARS_HOOK_INTO_TOE)
        return;
    const CPoint2D end = AppendBarDown(ends, top, bottom, HookRoom(wall) - 1.5 * ToeBarDiameter(wall));
    AppendHookLeg(ends, end, end.x + (embedment == STEM_BARS_HOOK_INTO_HEEL ? kHookLeg : -kHookLeg));
}

// From the toe end itself, without end cover.
void AppendToeBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    const double y = wall.m_ToeBarCover + ToeBarDiameter(wall) / 2.0;
    switch (wall.m_ToeBarEmbedment) {
    case TOE_BARS_FOOTING_WIDTH: AppendSegment(ends, {0.0, y}, {wall.GetFootingWidth(), y}); break;
    case TOE_BARS_SPECIFIED_LD: AppendSegment(ends, {0.0, y}, {wall.m_ToeLength + wall.m_ToeBarLd, y}); break;
    default: break;
    }
}

// From the heel end toward the toe; a hook turns down to just above the toe bars.
void AppendHeelBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    const double inset = wall.m_HeelBarCover + HeelBarDiameter(wall) / 2.0;
    const double y = wall.m_FootingThickness - inset;
    const double heelEnd = wall.GetFootingWidth();
    switch (wall.m_HeelBarEmbedment) {
    case HEEL_BARS_FOOTING_WIDTH: AppendSegment(ends, {heelEnd, y}, {0.0, y}); break;
    case HEEL_BARS_SPECIFIED_LD:
        AppendSegment(ends, {heelEnd, y}, {heelEnd - wall.m_HeelLength - wall.m_HeelBarLd, y});
        break;
    case HEEL_BARS_HOOK_DOWN:
        AppendPath(ends, {{heelEnd, y}, {inset, y}, {inset, wall.m_ToeBarCover + 2.0 * ToeBarDiameter(wall)}});
        break;
    default: break;
    }
}

// Elevation bars: a strip of wall H/2 wide, its middle at x = 0.

double StripHalfWidth(const CRetWall& wall)
{
    return wall.GetTotalHeight() / 4.0;
}

// A position stands on both sides of the middle, the middle one once.
std::vector<double> BothSides(double x)
{
    if (x == 0.0)
        return {x};
    return {x, -x};
}

struct TElevationBar {
    double x;
    bool cutOff;
};

// The main bars' positions from the middle out; every second one holds a cut-off bar when
// alternate bars are cut off.
std::vector<TElevationBar> GetElevationMainBars(const CRetWall& wall)
{
    std::vector<TElevationBar> bars;
    const std::vector<double> positions = GetBarPositions(StripHalfWidth(wall), wall.m_VerticalBarSpacing);
    for (std::size_t j = 0; j < positions.size(); ++j)
        bars.push_back({positions[j], wall.m_CutOffAlternateBars && j % 2 == 1});
    return bars;
}

// The outermost cut-off bar, if any.
std::optional<double> GetLastCutOffBarX(const CRetWall& wall)
{
    std::optional<double> last;
    for (const TElevationBar& bar : GetElevationMainBars(wall)) {
        if (bar.cutOff)
            last = bar.x;
    }
    return last;
}

void AppendElevationMainBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    const double dV = MainBarDiameter(wall);
    const double footingTop = wall.m_FootingThickness;
    const double top = wall.GetTotalHeight() - dV;
    const double cut = footingTop + wall.m_CutoffLength;
    const double lap = footingTop + wall.m_LapLength + 2.0 * dV;
    const double low = wall.GetLowestMainBarLevel();
    for (const TElevationBar& bar : GetElevationMainBars(wall)) {
        for (const double x : BothSides(bar.x)) {
            if (bar.cutOff)
                AppendSegment(ends, {x, cut}, {x, low});
            else if (!wall.m_LapWithDowels)
                AppendSegment(ends, {x, top}, {x, low});
            else // beside its dowel, on either side toward positive x
                AppendPath(ends, {{x, top}, {x, lap}, {x + 2.0 * dV, lap}, {x + 2.0 * dV, footingTop}});
        }
    }
}

// A dowel under each full bar; none where the stem has no main bars to lap.
void AppendElevationDowels(const CRetWall& wall, TArrayRealPoints& ends)
{
    if (!HasMainBars(wall))
        return;
    const double top = wall.m_FootingThickness + wall.m_LapLength;
    const double low = wall.GetLowestMainBarLevel();
    for (const TElevationBar& bar : GetElevationMainBars(wall)) {
        if (bar.cutOff)
            continue;
        for (const double x : BothSides(bar.x))
            AppendSegment(ends, {x, top}, {x, low});
    }
}

void AppendElevationSecondCurtainBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    const double top = wall.GetTotalHeight() - SecondCurtainDiameter(wall);
    const double low = LowestY(Segments(wall, CRetWall::ENTITY_SECOND_CURTAIN_BARS), 0.0);
    for (const double position : GetBarPositions(StripHalfWidth(wall), wall.m_SecondLayerBarSpacing)) {
        for (const double x : BothSides(position))
            AppendSegment(ends, {x, top}, {x, low});
    }
}

// A horizontal bar across the strip at the height of each of its dots in the cross-section.
void AppendAcrossStrip(const CRetWall& wall, int dotsId, TArrayRealPoints& ends)
{
    const double halfWidth = StripHalfWidth(wall);
    const TArrayRealPoints dots = Dots(wall, dotsId);
    for (INT_PTR i = 0; i < dots.GetSize(); ++i)
        AppendSegment(ends, {halfWidth, dots[i].y}, {-halfWidth, dots[i].y});
}

void AppendElevationHorizontalBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    AppendAcrossStrip(wall, CRetWall::ENTITY_HORIZONTAL_BAR_DOTS, ends);
}

void AppendElevationSecondHorizontalBars(const CRetWall& wall, TArrayRealPoints& ends)
{
    AppendAcrossStrip(wall, CRetWall::ENTITY_SECOND_HORIZONTAL_BAR_DOTS, ends);
}

struct TLineSet {
    int id;
    bool (*served)(const CRetWall&);
    double (*width)(const CRetWall&);
    void (*append)(const CRetWall&, TArrayRealPoints&);
};

constexpr TLineSet kLineSets[] = {
    {CRetWall::ENTITY_MAIN_BARS, HasMainBars, MainBarDiameter, AppendMainBars},
    {CRetWall::ENTITY_SECOND_CURTAIN_BARS, HasSecondCurtain, SecondCurtainDiameter, AppendSecondCurtainBars},
    {CRetWall::ENTITY_TOE_BARS, HasToeBars, ToeBarDiameter, AppendToeBars},
    {CRetWall::ENTITY_HEEL_BARS, HasHeelBars, HeelBarDiameter, AppendHeelBars},
    {CRetWall::ENTITY_ELEVATION_MAIN_BARS, HasMainBars, MainBarDiameter, AppendElevationMainBars},
    {CRetWall::ENTITY_ELEVATION_DOWELS, HasDowels, DowelDiameter, AppendElevationDowels},
    {CRetWall::ENTITY_ELEVATION_HORIZONTAL_BARS, Always, HorizontalBarDiameter, AppendElevationHorizontalBars},
    {CRetWall::ENTITY_ELEVATION_SECOND_CURTAIN_BARS, IsSingleStem, SecondCurtainDiameter,
     AppendElevationSecondCurtainBars},
    {CRetWall::ENTITY_ELEVATION_SECOND_HORIZONTAL_BARS, IsSingleStem, SecondHorizontalDiameter,
     AppendElevationSecondHorizontalBars},
};

// Dot lists.

// Bars seen end-on beside a vertical bar line, dx across from it: the first `drop` below its
// top, then one every spacing down the line while above its bottom.
void AppendDotsBeside(TArrayRealPoints& dots, const CPoint2D& top, const CPoint2D& bottom, double dx, double drop,
                      double spacing)
{
    const CPoint2D start(top.x + dx, top.y - drop);
    const CPoint2D target(bottom.x + dx, bottom.y);
    const double run = start.y > target.y ? start.GetDistance(target) : 0.0;
    for (const double along : GetBarPositions(run, spacing))
        dots.Add(Real(start.GetPointTowards(target, along)));
}

// Each at the abscissa its section gives a horizontal bar; FALSE where no section holds a bar.
bool AppendSectionDots(const CRetWall& wall, double diameter, TArrayRealPoints& dots)
{
    const double footingTop = wall.m_FootingThickness;
    const double first = wall.GetTotalHeight() - wall.m_CoverBackfillSide - diameter / 2.0;
    for (const double below : GetBarPositions(first - footingTop, wall.m_HorizontalBarSpacing)) {
        const double y = first - below;
        const CStemPiece* section = wall.GetStemPieceAtHeight(y - footingTop, true);
        if (section == nullptr)
            return false;
        dots.Add({section->GetHorizontalBarX(diameter), y});
    }
    return true;
}

BOOL Serve(const TArrayRealPoints& dots, double diameter, TArrayRealPoints& points, double& dotDiameter)
{
    points.Append(dots);
    dotDiameter = diameter;
    return TRUE;
}

// Beside the main bars on the toe side, or on the heel side of a curtain at the toe-side face.
BOOL GetHorizontalBarDots(const CRetWall& wall, TArrayRealPoints& points, double& dotDiameter)
{
    if (!wall.HasEffectiveHorizontalBars())
        return TRUE;
    const double spacing = wall.m_HorizontalBarSpacing;
    if (!(spacing > 0.0))
        return FALSE;
    const double dS = HorizontalBarDiameter(wall);
    TArrayRealPoints dots;
    if (wall.IsMultiSection()) {
        if (!AppendSectionDots(wall, dS, dots))
            return FALSE;
        return Serve(dots, dS, points, dotDiameter);
    }
    CPoint2D top;
    CPoint2D bottom;
    wall.GetMainBarLine(top, bottom);
    const double aside = (dS + MainBarDiameter(wall)) / 2.0;
    const bool heelSide = wall.m_ReinforcementLayout == LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    AppendDotsBeside(dots, top, bottom, heelSide ? aside : -aside, wall.m_CoverBackfillSide + dS / 2.0, spacing);
    return Serve(dots, dS, points, dotDiameter);
}

// Beside the second curtain on the heel side.
BOOL GetSecondHorizontalBarDots(const CRetWall& wall, TArrayRealPoints& points, double& dotDiameter)
{
    if (!HasSecondCurtain(wall) || !wall.HasEffectiveHorizontalBars())
        return TRUE;
    const double spacing = wall.GetEffectiveSecondLayerHorzBarSpacing();
    if (!(spacing > 0.0))
        return FALSE;
    const double dS2 = SecondHorizontalDiameter(wall);
    CPoint2D top;
    CPoint2D bottom;
    wall.GetSecondBarLine(top, bottom);
    TArrayRealPoints dots;
    AppendDotsBeside(dots, top, bottom, (SecondCurtainDiameter(wall) + dS2) / 2.0, wall.m_CoverToeSide + dS2 / 2.0,
                     spacing);
    return Serve(dots, dS2, points, dotDiameter);
}

// Two rows across the footing, under the heel bars and over the toe bars, evenly pitched
// between the covers at both ends, the top one first at each position.
BOOL GetTransverseBarDots(const CRetWall& wall, TArrayRealPoints& points, double& dotDiameter)
{
    if (!wall.m_HasTransverseBars)
        return TRUE;
    const double spacing = wall.m_TransverseBarSpacing;
    if (!(spacing > 0.0))
        return FALSE;
    const double dX = Diameter(wall.m_TransverseBarSize);
    const double r = dX / 2.0;
    const double first = wall.m_ToeBarCover + r;
    const double run = wall.GetFootingWidth() - wall.m_ToeBarCover - r - first;
    const double topRow = wall.m_FootingThickness - wall.m_HeelBarCover - HeelBarDiameter(wall) - r;
    const double bottomRow = wall.m_ToeBarCover + ToeBarDiameter(wall) + r;
    TArrayRealPoints dots;
    // A footing too narrow for one bar between the covers holds none; one just wide enough
    // holds one.
    if (run >= 0.0 && IsDrawableBarSpacing(run, spacing)) {
        const int n = static_cast<int>(std::ceil(run / spacing));
        for (int i = 0; i <= n; ++i) {
            const double x = n > 0 ? first + i * run / n : first;
            if (wall.m_HasHeelReinforcement)
                dots.Add({x, topRow});
            if (wall.m_HasToeReinforcement)
                dots.Add({x, bottomRow});
        }
    }
    return Serve(dots, dX, points, dotDiameter);
}

} // namespace

BOOL CRetWall::GetLineSet(int id, TArrayRealPoints& endpoints, double& lineWidth) const
{
    const TLineSet* set =
        std::find_if(std::begin(kLineSets), std::end(kLineSets), [id](const TLineSet& s) { return s.id == id; });
    if (set == std::end(kLineSets) || !set->served(*this))
        return FALSE;
    set->append(*this, endpoints);
    lineWidth = set->width(*this);
    return TRUE;
}

BOOL CRetWall::GetLineSets(int id, CGraphicsLineSetArray& sets) const
{
    if (id != ENTITY_MAIN_BARS || !IsMultiSection())
        return FALSE;
    for (int i = 0; i < GetStemSectionCount(); ++i) {
        const CStemPiece* section = GetStemPiece(i);
        if (section == nullptr)
            continue;
        auto bars = std::make_unique<TArrayRealPoints>();
        section->GetLineSet(CStemPiece::ENTITY_BARS, *bars, bars->lineWidth);
        sets.Add(bars.get());
        bars.release();
    }
    return TRUE;
}

BOOL CRetWall::GetPointSet(int id, TArrayRealPoints& points, double& dotDiameter) const
{
    switch (id) {
    case ENTITY_HORIZONTAL_BAR_DOTS: return GetHorizontalBarDots(*this, points, dotDiameter);
    case ENTITY_SECOND_HORIZONTAL_BAR_DOTS: return GetSecondHorizontalBarDots(*this, points, dotDiameter);
    case ENTITY_TRANSVERSE_BAR_DOTS: return GetTransverseBarDots(*this, points, dotDiameter);
    default: return FALSE;
    }
}

double CRetWall::GetLowestMainBarLevel() const
{
    // Asked the way a drawing asks: a stem of sections answers with its sections' bars.
    CGraphicsLineSetArray sets;
    TArrayRealPoints ends;
    if (GetLineSets(ENTITY_MAIN_BARS, sets)) {
        for (INT_PTR i = 0; i < sets.GetSize(); ++i)
            ends.Append(*sets[i]);
    } else {
        ends = Segments(*this, ENTITY_MAIN_BARS);
    }
    return LowestY(ends, m_FootingThickness);
}

std::optional<CRealPoint> CRetWall::GetBarPoint(int id) const
{
    const double footingTop = m_FootingThickness;
    switch (id) {
    case POINT_CUT_OFF_BAR_TOP: return OnMainBarLine(*this, footingTop + m_CutoffLength);
    case POINT_LAP_TOP: return OnMainBarLine(*this, footingTop + m_LapLength);
    case ANCHOR_ELEVATION_CUT_OFF_BARS:
        // On the outermost cut-off bar; in the middle when no bar is cut off.
        if (Segments(*this, ENTITY_ELEVATION_MAIN_BARS).GetSize() < 2)
            return CRealPoint();
        return CRealPoint(GetLastCutOffBarX(*this).value_or(0.0), footingTop + m_CutoffLength / 2.0);
    case ANCHOR_ELEVATION_HORIZONTAL_BARS:
        return ElevationLabel(*this, ENTITY_HORIZONTAL_BAR_DOTS, m_VerticalBarSpacing);
    case ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS:
        return ElevationLabel(*this, ENTITY_SECOND_HORIZONTAL_BAR_DOTS, m_SecondLayerBarSpacing);
    case ANCHOR_TOE_BARS: return CRealPoint(3.0 * m_ToeBarCover, m_ToeBarCover + ToeBarDiameter(*this) / 2.0);
    case ANCHOR_LAST_TRANSVERSE_BAR: return PointAt(Dots(*this, ENTITY_TRANSVERSE_BAR_DOTS), -1);
    case ANCHOR_HEEL_BARS:
        return CRealPoint(GetFootingWidth() - 3.0 * m_HeelBarCover,
                          footingTop - m_HeelBarCover + HeelBarDiameter(*this) / 2.0);
    case ANCHOR_FIRST_TRANSVERSE_BAR: return PointAt(Dots(*this, ENTITY_TRANSVERSE_BAR_DOTS), 0);
    case ANCHOR_MAIN_BARS: return AlongFirstSegment(Segments(*this, ENTITY_MAIN_BARS), 0.1 * GetStemHeight());
    case ANCHOR_HORIZONTAL_BARS: return PointAt(Dots(*this, ENTITY_HORIZONTAL_BAR_DOTS), 0);
    case ANCHOR_SECOND_CURTAIN_BARS:
        return AlongFirstSegment(Segments(*this, ENTITY_SECOND_CURTAIN_BARS), 0.3 * GetStemHeight());
    case ANCHOR_SECOND_HORIZONTAL_BARS: return PointAt(Dots(*this, ENTITY_SECOND_HORIZONTAL_BAR_DOTS), 2);
    default: return std::nullopt;
    }
}
