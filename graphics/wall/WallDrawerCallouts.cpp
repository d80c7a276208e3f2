/*
 * Labels a wall's reinforcing bars and adds the outlines of its stem pieces. The stem labels and
 * outlines are queued on an engine handed in by the caller. The footing labels go into a
 * short-lived engine that takes the section's engine as its master and is drawn at once. The
 * footing bar call-out is painted straight onto the device context at positions converted by an
 * engine, so it depends on that engine's mapping, and its font shrinks to the room beside the bar.
 */
#include "graphics/wall/WallDrawer.h"

#include "framework/materials/RebarSize.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Inches: a footing bar's call-out is written no lower than this where the footing has room.
constexpr double kLeastCalloutHeight = 0.1;

// The format must take exactly two strings, the bar's name first and the spacing second; text
// around them is kept, so "%s @ %s (S&T)" only adds a suffix. The size is an ETRebarSize held as
// an int.
CString BarText(const char* format, int size, double spacing)
{
    CString text;
    text.Format(format, GetRebarSize(static_cast<ETRebarSize>(size)).GetName(),
                FormatTzqQuantity(TQ_BAR_SPACING, spacing).GetString());
    return text;
}

// The font, a pixel lower at a time, until the text fits the room; a font of the device's own
// height stays as it is.
CFont FittedFont(CDC* dc, LOGFONT logFont, const CString& text, CSize room)
{
    // A LOGFONT height is negative when it measures characters and positive when it measures
    // cells. The sign is set aside so that shrinking keeps the same measure: -12 becomes -11, not
    // -13.
    const int sign = logFont.lfHeight < 0 ? -1 : 1;
    for (;;) {
        CFont font(logFont);
        // The trial font is selected only while measuring, so the device context has its former
        // font back before this one is returned or dropped.
        const CFont previous = dc->SelectObject(font);
        const CSize extent = dc->GetTextExtent(text);
        dc->SelectObject(previous);
        const int height = std::abs(logFont.lfHeight);
        // Height 1 is returned even if the text is still too large, which ends the loop when the
        // room is zero or negative. Height 0 also leaves here, before the division by height
        // below.
        if ((extent.cx <= room.cx && extent.cy <= room.cy) || height <= 1)
            return font;
        logFont.lfHeight = sign * (height - 1);
        // The width shrinks in proportion, in whole units: width 6 at height 12 becomes 6 * 11 /
        // 12 = 5. A width of 0, which lets GDI choose, stays 0.
        logFont.lfWidth = logFont.lfWidth * (height - 1) / height;
    }
}

} // namespace

// A multi-section wall gets one label per stem piece, whatever mainBars and secondCurtain say. Any
// other wall gets labels by curtain, and none if it is unreinforced.
void CWallDrawer::AddStemBarLabels(CGraphicsEngine& engine, bool keepClip, bool sectionView, bool mainBars,
                                   bool secondCurtain)
{
    using W = CRetWall;
    const CRetWall& wall = *GetWall();
    engine.m_leaderLabelArea = m_stemLabelArea;
    const COLORREF text = GetColor(colorBarLabel);
    const COLORREF leader = GetColor(colorBarLabelLeader);
    // Each label carries two anchors, one for the section and one for the elevation, and
    // sectionView picks between them.
    const auto label = [&](const CGraphicsEntityProvider* provider, int section, int elevation, const CString& caption) {
        engine.AddLeaderLabel(provider, sectionView ? section : elevation, caption, text, leader);
    };
    if (wall.IsMultiSection()) {
        // The pieces are labelled from the last to the first, and empty entries are skipped
        // without leaving a row.
        for (int i = wall.GetStemSectionCount() - 1; i >= 0; --i) {
            const CStemPiece* piece = wall.m_StemSections[i];
            if (piece != nullptr)
                label(piece, CStemPiece::ENTITY_BAR_ANCHOR, CStemPiece::ENTITY_ELEVATION_ANCHOR,
                      BarText("%s @ %s", piece->m_BarSize, piece->m_BarSpacing));
        }
        return;
    }
    if (wall.m_ReinforcementLayout == LAYOUT_UNREINFORCED)
        return;
    const bool cutOff = wall.m_CutOffAlternateBars != FALSE;
    // With every other bar cut off, the bars that run on stand twice as far apart: a stored
    // spacing of 8 is labelled 16 here, and 8 in the "below cutoff" label, where both sets are
    // present.
    const double mainSpacing = cutOff ? 2.0 * wall.m_VerticalBarSpacing : wall.m_VerticalBarSpacing;
    if (mainBars) {
        if (wall.m_HasHorizontalBars)
            label(&wall, W::ANCHOR_HORIZONTAL_BARS, W::ANCHOR_ELEVATION_HORIZONTAL_BARS,
                  BarText("%s @ %s (S&T)", wall.m_HorizontalBarSize, wall.m_HorizontalBarSpacing));
        label(&wall, W::ANCHOR_MAIN_BARS, W::ANCHOR_ELEVATION_MAIN_BARS,
              BarText("%s @ %s", wall.m_VerticalBarSize, mainSpacing));
        if (cutOff)
            label(&wall, W::POINT_CUT_OFF_BAR_TOP, W::ANCHOR_ELEVATION_CUT_OFF_BARS,
                  BarText("%s @ %s (below cutoff)", wall.m_VerticalBarSize, wall.m_VerticalBarSpacing));
    }
    // Without mainBars, empty captions come first to hold rows: two for the horizontal and main
    // bars, and a third when there are cut-off bars. They must stay ahead of the real labels.
    if (wall.m_ReinforcementLayout == LAYOUT_TWO_CURTAINS && secondCurtain) {
        // Rows left free for the first curtain's labels of the view beside.
        if (!mainBars)
            for (int row = 0; row < (cutOff ? 3 : 2); ++row)
                label(&wall, W::ANCHOR_SECOND_HORIZONTAL_BARS, W::ANCHOR_SECOND_HORIZONTAL_BARS, "");
        if (wall.m_HasHorizontalBars) {
            // Sharing between the layers covers the horizontal bars only; the second curtain's
            // vertical bars are labelled with their own size and spacing.
            const bool same = wall.m_SameForBothLayers != FALSE;
            label(&wall, W::ANCHOR_SECOND_HORIZONTAL_BARS, W::ANCHOR_ELEVATION_SECOND_HORIZONTAL_BARS,
                  BarText("%s @ %s (S&T)", same ? wall.m_HorizontalBarSize : wall.m_SecondLayerHorzBarSize,
                          same ? wall.m_HorizontalBarSpacing : wall.m_SecondLayerHorzBarSpacing));
        }
        label(&wall, W::ANCHOR_SECOND_CURTAIN_BARS, W::ANCHOR_ELEVATION_LOWER_BARS,
              BarText("%s @ %s", wall.m_SecondLayerBarSize, wall.m_SecondLayerBarSpacing));
    }
    // The dowels take the main bars' spacing, doubled when alternate bars are cut off, and are
    // labelled only in a section view.
    if (wall.m_LapWithDowels && mainBars && sectionView)
        label(&wall, W::POINT_LAP_TOP, W::POINT_LAP_TOP,
              BarText("%s @ %s (lapped dowels)", wall.m_DowelBarSize, mainSpacing));
    (void)keepClip;
}

void CWallDrawer::AddStemSectionOutlines(CGraphicsEngine& engine, bool light, bool fill)
{
    AddSectionOutlines(engine, CStemPiece::ENTITY_SECTION_OUTLINE, light, fill);
}

// The entity tells each piece which of its outlines to supply. Walls that are not multi-section
// get nothing from here.
void CWallDrawer::AddSectionOutlines(CGraphicsEngine& engine, int entity, bool light, bool fill)
{
    const CRetWall& wall = *GetWall();
    if (!wall.IsMultiSection())
        return;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        const CStemPiece* piece = wall.m_StemSections[i];
        if (piece == nullptr)
            continue;
        // Every type other than masonry counts as concrete. The light flag gives both materials
        // the same outline colour, while fill changes only the concrete's inside.
        const bool concrete = piece->m_Type != STEM_MASONRY;
        const COLORREF outline = light ? GetColor(colorConcreteLightOutline)
                                       : GetColor(concrete ? colorConcreteOutline : colorMasonryOutline);
        const COLORREF inside =
            concrete ? GetColor(fill ? colorConcreteFill2 : colorConcreteFill) : GetColor(colorMasonryFill);
        engine.AddClosedOutline(piece, entity, outline, PS_SOLID, 1, true, inside, kSectionHatch);
    }
}

void CWallDrawer::DrawFootingBarLabels(CDC* dc, const CRect& rect, CGraphicsEngine& section)
{
    CGraphicsEngine labels;
    AddFootingBarLabels(labels, section);
    labels.Draw(dc, rect, 0.0);
}

// The labels engine keeps the addresses of m_style and of the section's engine, so both must
// outlive it.
void CWallDrawer::AddFootingBarLabels(CGraphicsEngine& labels, CGraphicsEngine& section)
{
    using W = CRetWall;
    const CRetWall& wall = *GetWall();
    labels.m_style = &m_style;
    labels.m_master = &section;
    const COLORREF text = GetColor(colorBarLabel);
    const COLORREF leader = GetColor(colorBarLabelLeader);
    if (wall.m_HasHeelReinforcement)
        labels.AddLeaderLabel(&wall, W::ANCHOR_HEEL_BARS,
                              BarText("Heel Bars:  %s @ %s", wall.m_HeelBarSize, wall.m_HeelBarSpacing), text, leader);
    if (wall.m_HasToeReinforcement)
        labels.AddLeaderLabel(&wall, W::ANCHOR_TOE_BARS,
                              BarText("Toe Bars:  %s @ %s", wall.m_ToeBarSize, wall.m_ToeBarSpacing), text, leader);
    if (wall.m_HasTransverseBars)
        labels.AddLeaderLabel(&wall, W::ANCHOR_FIRST_TRANSVERSE_BAR,
                              BarText("Footing S/T Bars:  %s @ %s", wall.m_TransverseBarSize,
                                      wall.m_TransverseBarSpacing),
                              text, leader);
    // The area counts its rows from the same three flags that are tested above; a label added here
    // needs a row counted there too.
    labels.m_leaderLabelArea = FootingBarLabelsArea();
}

// The font height may be negative, hence the absolute value. Without a label font the height is 0
// and the area is never raised.
int CWallDrawer::FootingBarLabelRowHeight() const
{
    return m_style.labelFont != nullptr ? std::abs(m_style.labelFont->GetLogFontRecord().lfHeight) : 0;
}

CRect CWallDrawer::FootingBarLabelsArea() const
{
    // The labels stand in rows of a font height down from the area's top; rows that would run
    // past its bottom raise the area by what they lack.
    const CRetWall& wall = *GetWall();
    CRect area = m_footingLabelArea;
    const int rows = (wall.m_HasHeelReinforcement ? 1 : 0) + (wall.m_HasToeReinforcement ? 1 : 0) +
                     (wall.m_HasTransverseBars ? 1 : 0);
    // The bottom stays put: three rows of 14 need 42, so an area 30 high has its top moved up by
    // 12.
    if (rows * FootingBarLabelRowHeight() > area.Height())
        area.top = area.bottom - rows * FootingBarLabelRowHeight();
    return area;
}

void CWallDrawer::DrawFootingBarCallout(CDC* dc, const CGraphicsEngine& engine, bool toe)
{
    using W = CRetWall;
    const CRetWall& wall = *GetWall();
    if (toe ? !wall.m_HasToeReinforcement : !wall.m_HasHeelReinforcement)
        return;
    TArrayRealPoints points;
    double offset = 0.0;
    if (!wall.GetLineSet(toe ? W::ENTITY_TOE_BARS : W::ENTITY_HEEL_BARS, points, offset) || points.GetSize() < 2)
        return;
    // At the bar's end at the toe's or the heel's end of the footing (a hooked heel bar turns
    // down at the toe's end, out of the heel's view).
    CRealPoint at = points[0];
    // World heights grow upward from the footing's bottom. An offset of 0.5 moves the toe's point
    // right and up by 0.5, and the heel's left and down, each inward from its own end.
    const double shift = toe ? offset : -offset;
    at.x += shift;
    at.y += shift;
    const CPoint p = engine.WorldToDevice(at);
    const CString text = toe ? BarText("%s @ %s", wall.m_ToeBarSize, wall.m_ToeBarSpacing)
                             : BarText("%s @ %s", wall.m_HeelBarSize, wall.m_HeelBarSpacing);
    // Nothing below puts back the font, alignment, background mode or colour by hand; that is left
    // to this object.
    CSavedDC saved(dc);
    // In the bar labels' font, lower on a small drawing: no higher than a third of the footing's
    // drawn thickness (unless that is less than a legible height) nor than the room to its far
    // face, and no longer than the bar's run to the break line at the stem's face.
    if (m_style.labelFont != nullptr) {
        const CPoint farFace = engine.WorldToDevice(CRealPoint(at.x, toe ? wall.m_FootingThickness : 0.0));
        const CPoint face = engine.WorldToDevice(wall.GetPoint(toe ? W::POINT_TOE_FACE_TOP : W::POINT_HEEL_FACE_TOP));
        const int breakLine = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * m_style.breakWidth);
        const int legible = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kLeastCalloutHeight);
        // With a legible height of 9, a footing drawn 60 thick allows 20, while one drawn 21 thick
        // allows 9 rather than 7. The distance to the far face can still cut this down.
        const int share = std::max(legible, engine.ToDeviceLength(wall.m_FootingThickness) / 3);
        const CSize room(std::abs(face.x - p.x) - breakLine, std::min(share, std::abs(farFace.y - p.y)));
        dc->SelectObject(FittedFont(dc, m_style.labelFont->GetLogFontRecord(), text, room));
    }
    // The toe's text starts at the point and stands above it; the heel's ends at the point and
    // hangs below it, so both run from the free end towards the stem.
    dc->SetTextAlign(toe ? TA_BOTTOM : TA_RIGHT);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetColor(colorRebarSide));
    dc->TextOut(p.x, p.y, text);
}
