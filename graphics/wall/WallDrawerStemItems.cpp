/*
 * Draws the stem's force items: the contributing forces, the moment and shear plots, the texts
 * about extremes and toe shear, and the lines joining check points to the plot. DrawStemForceItem
 * picks the drawing by item id and skips those that need strength results when none are selected.
 * Two members carry state between drawings: m_currentForces holds the one force that a
 * contributing-force square shows, and m_plotArea keeps the rectangle of the last capacity plot.
 * DrawCheckHeightLines ends its lines on that rectangle, so the capacity plot has to be drawn
 * before it.
 */
#include "graphics/wall/WallDrawer.h"

#include "analysis/forces/ForcePlace.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/stem/StemCheckPointMgr.h"
#include "graphics/plot/GraphicDataPlot.h"
#include "graphics/wall/FittedText.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/DC.h"

#include <cmath>

namespace {

constexpr int kForceEngine = 44;
// Side of one force square in inches; it is multiplied by the device's dots per inch.
constexpr double kForceSquare = 2.0;
constexpr int kSquaresInARow = 3;
constexpr double kForceArrowSize = 0.35;
constexpr int kStemViewEngine = 45;
constexpr COLORREF kCheckHeightCyan = RGB(0, 200, 200);

// Lets the drawer's current force go however the drawing ends.
class CCurrentForceScope {
public:
    explicit CCurrentForceScope(CForce2DCollection& forces) : m_forces(forces) {}
    ~CCurrentForceScope() { m_forces.RemoveAll(FALSE); }
    CCurrentForceScope(const CCurrentForceScope&) = delete;
    CCurrentForceScope& operator=(const CCurrentForceScope&) = delete;

private:
    CForce2DCollection& m_forces;
};

} // namespace

void CWallDrawer::DrawStemForceItem(CDC* dc, const CRect& rect, int itemId, INT_PTR param)
{
    CStrengthResults* strength = GetSelectedStrengthResults();
    switch (itemId) {
    case DRAWING_CONTRIBUTING_FORCE:
        // DrawContributingForces asks for this item once per force, having put just that force
        // into m_currentForces; with the list empty nothing is added to the engine.
        if (m_currentForces.GetCount() > 0) {
            CGraphicsEngine& engine = GetEngine(kForceEngine);
            engine.AddForceCollection(&m_currentForces, GetColor(colorForcePressure), kForceArrowSize,
                                      GetFont(fontForce), PS_SOLID);
            AddStemSectionOutlines(engine, false, false);
        }
        break;
    case DRAWING_CONTRIBUTING_FORCES:
        if (strength != nullptr)
            DrawContributingForces(dc, rect, param, strength->stem.GetConcreteForces().appliedStemLoads);
        break;
    case DRAWING_LINE_STYLE_LEGEND:
        if (HasMasonrySection())
            DrawLine(dc, rect, "Solid line = Concrete load combination     Dashed line = Masonry load combination",
                     fontAnnotation, GetColor(colorAppliedForcePlot), DT_VCENTER);
        break;
    case DRAWING_STEM_MOMENT_DIAGRAM:
    case DRAWING_STEM_SHEAR_DIAGRAM:
    case DRAWING_STEM_MOMENT_CHECK_POINTS:
    case DRAWING_STEM_MOMENT_CAPACITY_PLOT:
    case DRAWING_STEM_SHEAR_CHECK_POINTS:
    case DRAWING_STEM_SHEAR_CAPACITY_PLOT:
        if (strength != nullptr)
            DrawStemPlot(dc, rect, itemId, *strength);
        break;
    case DRAWING_STEM_EXTREME_VALUES:
        if (strength != nullptr)
            DrawExtremeValues(dc, rect, *strength);
        break;
    case DRAWING_CONTRIBUTING_FORCES_HEADING:
        DrawLine(dc, rect, "Individual contributing forces (factored) for this load combination:", fontViewHeader,
                 GetColor(colorViewHeader), DT_VCENTER);
        break;
    case DRAWING_TOE_SHEAR_NOTE:
        if (strength != nullptr) {
            const CToeForces& toe = strength->toe.GetForces();
            CString line;
            line.Format("Factored shear at %s = %s, bearing pressure load factor = %0.2lf", toe.shearReadAtDv ? "dv" : "d",
                        FormatTzqQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE, toe.GetValue(CFootingForces::VALUE_SHEAR))
                            .GetString(),
                        toe.bearingFactor);
            DrawLine(dc, rect, line, fontAnnotation, GetColor(colorForcePressure), DT_LEFT | DT_TOP);
        }
        break;
    default: break;
    }
}

// Lays the forces out in rows of three squares, counted from the rectangle's top left; its right
// and bottom edges do not limit them. At 96 dots per inch a side is 192, so the fifth force (i =
// 4) is in column 1 of row 1, at left + 192 and top + 192. Each square is a full Draw call for a
// single-force item.
void CWallDrawer::DrawContributingForces(CDC* dc, const CRect& rect, INT_PTR param, const CForce2DCollection& forces)
{
    GetEngine(kForceEngine).m_style = &m_style;
    const int side = static_cast<int>(kForceSquare * dc->GetDeviceCaps(LOGPIXELSY));
    const CCurrentForceScope scope(m_currentForces);
    // The list borrows forces taken from the strength results' collection, so it is marked as not
    // owning them before the first one is added.
    m_currentForces.ownsForces = FALSE;
    for (int i = 0; i < forces.GetCount(); ++i) {
        m_currentForces.RemoveAll(FALSE);
        m_currentForces.Add(forces.GetAt(i));
        const int left = rect.left + (i % kSquaresInARow) * side;
        const int top = rect.top + (i / kSquaresInARow) * side;
        Draw(dc, CRect(left, top, left + side, top + side), DRAWING_CONTRIBUTING_FORCE, param);
    }
}

// Writes the combination's name as a heading, then a moment line and a shear line below it. With
// lateral support each line gives the positive and the negative extreme; without it, just the one
// larger in size.
void CWallDrawer::DrawExtremeValues(CDC* dc, const CRect& rect, const CStrengthResults& strength)
{
    const CRetWall& wall = *GetWall();
    const CStemForces& forces = strength.stem.GetConcreteForces();
    const double height = wall.GetStemHeight();
    // The extreme of one sign over the stem and its height, as texts.
    struct TExtreme {
        CString value;
        CString at;
    };
    const auto find = [&](bool moment, bool positive, double& value, double& at) {
        // Starting from zero gives both outputs a defined value, so a sign for which nothing is
        // written reads as zero at height zero.
        value = 0.0;
        at = 0.0;
        if (moment)
            forces.GetExtremeMomentInRange(positive, 0.0, height, &value, &at);
        else
            forces.GetExtremeShearInRange(positive, 0.0, height, &value, &at);
    };
    const auto text = [](bool moment, double value, double at) {
        return TExtreme{FormatTzqQuantity(moment ? TQ_CONCRETE_MASONRY_MOMENT : TQ_CONCRETE_MASONRY_SHEAR_FORCE, value),
                        FormatTzqQuantity(TQ_WALL_HEIGHT, at)};
    };
    const auto extreme = [&](bool moment, bool positive) {
        double value = 0.0;
        double at = 0.0;
        find(moment, positive, value, at);
        return text(moment, value, at);
    };
    // A stem free at its top bends one way: its extreme is the larger of the two signs (the
    // moment and the shear of the backfill have opposite signs).
    const auto larger = [&](bool moment) {
        double negative = 0.0;
        double negativeAt = 0.0;
        double positive = 0.0;
        double positiveAt = 0.0;
        find(moment, false, negative, negativeAt);
        find(moment, true, positive, positiveAt);
        // Sizes are compared, but the signed value is shown: -12 against 3 gives -12 with its own
        // height. Equal sizes give the negative one.
        return std::abs(positive) > std::abs(negative) ? text(moment, positive, positiveAt)
                                                       : text(moment, negative, negativeAt);
    };
    CString lines[2];
    for (const bool moment : {true, false}) {
        CString& line = lines[moment ? 0 : 1];
        if (!wall.m_HasLateralSupport) {
            const TExtreme one = larger(moment);
            line.Format(moment ? "  Extreme moment:  %s   (@ %s)" : "  Extreme shear:  %s   (@ %s)",
                        one.value.GetString(), one.at.GetString());
        } else {
            const TExtreme first = extreme(moment, true);
            const TExtreme second = extreme(moment, false);
            line.Format(moment ? "Extreme moments:  %s (@ %s),  %s (@ %s)" : "Extreme shears:  %s (@ %s),  %s (@ %s)",
                        first.value.GetString(), first.at.GetString(), second.value.GetString(), second.at.GetString());
        }
    }
    CString heading;
    heading.Format("%s", strength.name.GetString());
    // DrawLine's result becomes the top of the next rectangle, which is how each line comes below
    // the one before.
    int top = DrawLine(dc, rect, heading, fontViewHeader, GetColor(colorViewHeader), DT_CENTER | DT_TOP);
    for (const CString& line : lines)
        top = DrawLine(dc, CRect(rect.left, top, rect.right, rect.bottom), line, fontAnnotation,
                       GetColor(colorAnnotation), DT_LEFT | DT_TOP);
}

int CWallDrawer::DrawLine(CDC* dc, const CRect& rect, const CString& text, EFont font, COLORREF color, UINT format)
{
    return DrawFittedText(dc, rect, text, *GetFont(font), color, format);
}

// One masonry section is enough. Empty places in the section list are passed over, and a wall that
// is not multi-section answers false without its sections being looked at.
bool CWallDrawer::HasMasonrySection() const
{
    const CRetWall& wall = *GetWall();
    if (!wall.IsMultiSection())
        return false;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i)
        if (wall.m_StemSections[i] != nullptr && wall.m_StemSections[i]->m_Type == STEM_MASONRY)
            return true;
    return false;
}

// The item id fixes two choices, moment or shear, and check points, capacity or plain diagram;
// together these select the data source, the force quantity and the line styles.
void CWallDrawer::DrawStemPlot(CDC* dc, const CRect& rect, int itemId, CStrengthResults& strength)
{
    const bool moment = itemId == DRAWING_STEM_MOMENT_DIAGRAM || itemId == DRAWING_STEM_MOMENT_CHECK_POINTS ||
                        itemId == DRAWING_STEM_MOMENT_CAPACITY_PLOT;
    CStemMomentResults& moments = strength.stem.GetMomentResults();
    CStemShearResults& shears = strength.stem.GetShearResults();
    const bool checks = itemId == DRAWING_STEM_MOMENT_CHECK_POINTS || itemId == DRAWING_STEM_SHEAR_CHECK_POINTS;
    const bool capacity = itemId == DRAWING_STEM_MOMENT_CAPACITY_PLOT || itemId == DRAWING_STEM_SHEAR_CAPACITY_PLOT;
    const CPlotPointProvider& source =
        checks ? (moment ? moments.GetCheckPointPlot() : shears.GetCheckPointPlot())
               : moment ? (capacity ? moments.GetMomentAndCapacityPlot() : moments.GetMomentPlot())
                        : (capacity ? shears.GetShearAndCapacityPlot() : shears.GetShearPlot());
    CGraphicDataPlot plot;
    const CLogFont font = GetPreferencesProvider() != nullptr ? GetPreferencesProvider()->GetDimensionFont() : CLogFont();
    plot.SetFonts(font, font, font);
    plot.SetQuantities(GetForceQuantity(moment ? TQ_CONCRETE_MASONRY_MOMENT : TQ_CONCRETE_MASONRY_SHEAR_FORCE),
                       GetForceQuantity(TQ_WALL_HEIGHT));
    if (checks) {
        plot.SetDivisions(6, 6);
        plot.SetLineFormat(0, GetColor(colorCapacityPlot), PS_SOLID);
        plot.SetDrawYTitle(true);
    } else if (capacity) {
        plot.SetDivisions(10, 6);
        plot.SetLineFormat(0, GetColor(colorCapacityPlot), PS_SOLID);
        plot.SetLineFormat(1, GetColor(colorAppliedForcePlot), PS_SOLID);
        // Series 1 is solid and series 2 dashed, matching the legend text for concrete and masonry
        // load combinations.
        plot.SetLineFormat(2, GetColor(colorAppliedForcePlot), PS_DASH);
        plot.SetDrawYTitle(true);
        plot.SetMarkers(true);
    } else {
        const EColor curve = moment ? colorMomentPlot : colorShearPlot;
        plot.SetDivisions(8, 4);
        plot.SetLineFormat(0, GetColor(curve), PS_SOLID);
        plot.SetLineFormat(1, GetColor(curve), PS_DASH);
        plot.SetDrawYTitle(false);
    }
    plot.Draw(dc, rect, &source);
    // Saved for DrawCheckHeightLines; the diagrams and check point plots leave the earlier
    // rectangle as it is.
    if (capacity)
        plot.GetPlotRect(&m_plotArea);
}

// Draws a dotted line for each check point, from the stem's back face in the stem view to the left
// edge of the capacity plot at the same height. The flexural item uses the moment check points,
// any other the shear ones.
void CWallDrawer::DrawCheckHeightLines(CDC* dc, int itemId, const CStrengthResults& strength)
{
    const CRetWall& wall = *GetWall();
    const double stemHeight = wall.GetStemHeight();
    const CGraphicsEngine& stem = GetEngine(kStemViewEngine);
    // The lines start on the stem's view, and nowhere where it had no room.
    if (stemHeight <= 0.0 || !stem.IsFitValid())
        return;
    const CStemCheckPointMgr& checks = itemId == DRAWING_STEM_FLEXURAL_CAPACITY
                                           ? static_cast<const CStemCheckPointMgr&>(strength.stem.GetMomentResults().GetCheckPoints())
                                           : strength.stem.GetShearResults().GetCheckPoints();
    // A check's height is above the stem's base; the face is asked for at a level above the
    // footing's bottom.
    const double base = wall.GetPoint(CRetWall::POINT_STEM_HEEL_BASE).y;
    CSavedDC saved(dc);
    dc->SelectObject(CPen(PS_DOT, 1, kCheckHeightCyan));
    for (const bool positive : {true, false}) {
        for (const std::unique_ptr<CStemCheckPoint>& point : checks.GetPoints(positive)) {
            // The plot's height stands for the whole stem, bottom to top: a check at 2 on a stem
            // of 8 gives r = 0.25, and in a plot area from 100 to 500 the line ends at 500 - 100 =
            // 400. The early return above keeps the divisor above zero.
            const double r = point->height / stemHeight;
            CPoint2D face;
            // With the base at 1.5 above the footing's bottom, a check at height 2 is asked for at
            // level 3.5.
            wall.GetStemBackFacePointAtHeight(face, base + point->height);
            dc->MoveTo(stem.WorldToDevice(CRealPoint(face.x, face.y)));
            dc->LineTo(m_plotArea.left,
                       m_plotArea.bottom - static_cast<int>((m_plotArea.bottom - m_plotArea.top) * r));
        }
    }
}
