#pragma once
// CWallDrawer: the one object that draws every picture of the wall. A window or a report item
// gives it an item number, a rectangle and a device; it refreshes its colours and fonts for the
// device, and draws the item: a page of other items, a view of its engines, a calculation list,
// or what the item hook alone draws, calling the hook before and after.

#include "graphics/wall/WallDrawer_.h"
#include "graphics/wall/LineLoads.h"
#include "graphics/wall/WallDrawingItems.h"

#include "framework/forces/Force2DCollection.h"
#include "framework/geometry/Point2D.h"

#include <array>
#include <vector>

class CFootingForces;
class CMoment2D;
class CPointForce2D;
struct TResultantComponents;

class CWallDrawer : public CWallDrawer_ {
public:
    // Of the dimensions the overlays add (inches), and the hatch code of the stem's outlines.
    static constexpr double kDimensionTextHeight = 0.15;
    static constexpr int kSectionHatch = 8;

    // Nothing before a drawing context or while drawing is suspended; nothing without the
    // inputs' criteria and wall or for a rectangle of negative width or height. Ids outside 0 to
    // 127 reach only the final hook.
    void Draw(CDC* dc, CRect rect, int itemId, INT_PTR param) override;
    // The hand-made parts of the items: the page rectangles of a composed page, the result
    // tables, the side drawing, the cross-section's soil, symbols and materials; it keeps the
    // hook colours those of the equations and the soil band the wall's. After a view that had
    // no room for its drawing it draws nothing of its own on it.
    void DrawPage(CDC* dc, CRect rect, int itemId, INT_PTR param, bool before) override;

    // The water table's mark: a triangle on three lines, 0.25 in wide, its tip at (x, y).
    void DrawWaterTableSymbol(CDC* dc, int x, int y);
    // A pentagon of that size (inches) pointing at the top of the stem, when the wall is
    // supported there.
    void DrawLateralSupportSymbol(CDC* dc, const CGraphicsEngine& engine, double size);
    // A grey arrow against a bar at the middle of the toe's face, between "NO" and "SLIDE";
    // nothing for a wall without size.
    void DrawNoSlideMark(CDC* dc, const CGraphicsEngine& engine);
    // The wall's materials, a line each, in the annotation font and colour.
    void DrawMaterialsText(CDC* dc, const CRect& rect);
    // A wedge of soil hatched in the backfill colour beside the stem, from the surface point down
    // the face to the lower point and out by the width (world inches) along the slope (radians),
    // with its ground line; on the heel side a sloping surface gets its angle. Nothing for a
    // width of no device length; a wedge without depth draws only its ground line.
    void DrawSoilBand(CDC* dc, const CGraphicsEngine& engine, const CPoint2D& surface, const CPoint2D& lower,
                      double width, double slope, bool heelSide);
    // The soil's properties by its method, a line under the other, 0.125 in right of x (the
    // passive text at x); below gets the y under the last line.
    void DrawBackfillSoilText(CDC* dc, int x, int y, const CLoadSet& loadSet, int* below);
    void DrawPassiveSoilText(CDC* dc, int x, int y, const CLoadSet& loadSet);
    void DrawSeismicCoefficientsText(CDC* dc, int x, int y, const CLoadSet& loadSet);
    // Leader labels of the stem's bars ("#4 @ 12 in") laid out in the stem label area: a stem of
    // sections one for each section from the top; a single stem its main bars, cut-off bars, S&T
    // bars and dowels (mainBars, the dowels on the section view only) and its second curtain
    // (secondCurtain), with empty rows first when the first curtain is not labelled.
    void AddStemBarLabels(CGraphicsEngine& engine, bool keepClip, bool sectionView, bool mainBars,
                          bool secondCurtain);
    // The heel, toe and footing S/T bars' labels in the footing label area, their leaders on
    // the section engine's drawing, drawn into the rectangle.
    void DrawFootingBarLabels(CDC* dc, const CRect& rect, CGraphicsEngine& section);
    // Those labels in an engine of their own, which draws on the section's fit.
    void AddFootingBarLabels(CGraphicsEngine& labels, CGraphicsEngine& section);
    // "#4 @ 12 in" at the toe's or the heel's bars, beside their end at the toe's or the heel's
    // end, in the bar labels' font made smaller to fit inside a small drawing's footing.
    void DrawFootingBarCallout(CDC* dc, const CGraphicsEngine& engine, bool toe);
    // The outlines of a stem of sections, in light or plain outline colours and the first or
    // second concrete fill; nothing for a single stem.
    void AddStemSectionOutlines(CGraphicsEngine& engine, bool light, bool fill);

    // Written by the composed pages, read by the items they draw (device units); empty until a
    // page is drawn.
    const CRect& GetStemLabelArea() const { return m_stemLabelArea; }
    const CRect& GetFootingLabelArea() const { return m_footingLabelArea; }
    const CRect& GetMaterialsArea() const { return m_materialsArea; }
    // Half the footing's width and a twentieth of the wall's height (world inches).
    double GetSoilBandWidth() const { return m_soilBandWidth; }
    double GetSoilBandDepth() const { return m_soilBandDepth; }
    // The plotting rectangle of the last capacity plot drawn; empty before any.
    const CRect& GetPlotArea() const { return m_plotArea; }
    // The stem joints' force transfer of the strength results, titled on the screen only;
    // nothing without strength results or without a joint table.
    void DrawStemForceTransferTable(CDC* dc, const CRect& rect, const CStrengthResults* results);

private:
    void DrawPageParts(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TDrawingItem& item);
    void DrawView(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TViewSpec& view);
    void DrawCalculationList(CDC* dc, const CRect& rect, int itemId, INT_PTR param, const TDrawingItem& item);
    void DrawNote(CDC* dc, const CRect& rect, const TDrawingItem& item);
    // The fit rectangle is the rectangle less the room the view leaves for its texts.
    void AddCutoffViews(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const CRect& fitRect,
                        const TViewSpec& view);
    // The rectangle the toe's or the heel's view is fitted into, the room for its texts left.
    CRect FitFootingView(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const TViewSpec& view);
    // The engine's window on the toe or the heel alone.
    void SetFootingWindow(CGraphicsEngine& engine, bool toe);
    // The toe's or the heel's view, cut at the stem's face: the wall beyond is not drawn.
    void AddFootingCutView(CDC* dc, CGraphicsEngine& engine, const CRect& rect, const CRect& fitRect,
                           const TViewSpec& view);
    bool Holds(TDrawingCondition condition) const;
    // A view whose engine could not fit it (no room), whatever an earlier drawing fitted.
    bool ViewHasNoFit(int itemId);
    // Items 17, 18, 44, 45, 91 and 127: a report item of the results made, drawn whole into the
    // rectangle and dropped, or nothing when its results are missing.
    void DrawResultTable(CDC* dc, const CRect& rect, int itemId);
    void SetPageRects(int itemId, const CRect& page);
    // The pressure, force and footing diagrams line up on the wall's reference points.
    void AnchorDiagram(int itemId);
    // Grey, the thumbnail in the top 0.75 in, the title block below.
    void DrawSideDrawing(CDC* dc, const CRect& rect, bool before);
    // The section on the stem's axis in the footing; the materials on paper.
    void PrepareCrossSection(CDC* dc);
    // The heel's thickness has its label beyond its upper arrow when the footing bars' labels
    // start below the footing's top: their leaders then run level between its arrows.
    void PlaceHeelThicknessLabel(CDC* dc, CGraphicsEngine& section);
    // Where the footing bars' labels stand: the footing label area, raised when their rows would
    // run past its bottom; and the rows' height.
    CRect FootingBarLabelsArea() const;
    int FootingBarLabelRowHeight() const;
    // The no-slide mark, the toe's and the backfill's soil, the lateral support.
    void FinishCrossSection(CDC* dc);
    // The toe's and the backfill's soil beside the section's stem, as DrawSoilBand takes them.
    struct TSoilBand {
        CPoint2D surface;
        CPoint2D lower;
        double width = 0.0;
        double slope = 0.0;
        bool heelSide = false;
    };
    std::array<TSoilBand, 2> CrossSectionSoilBands() const;
    // The stem's outlines, bars and call-outs on the elevation of the first or second curtain.
    void PrepareElevation(int engine, bool secondCurtain);
    // The stem's moment or shear over its height (items 106, 107), with its capacity (113,
    // 119, which keep their plotting rectangle as the plot area), or the capacities at its
    // check points (112, 118).
    void DrawStemPlot(CDC* dc, const CRect& rect, int itemId, CStrengthResults& strength);
    // Items 111 and 117: dotted lines from the stem's face at each check height to the height's
    // place on the plot area's left edge.
    void DrawCheckHeightLines(CDC* dc, int itemId, const CStrengthResults& strength);
    // Items 94, 95 (toe) and 99, 100 (heel): a heading, the footing's unfactored or factored
    // loads along its top and, one thickness lower, its bottom, and the factored reactions at
    // the stem's face.
    void DrawFootingLoads(CDC* dc, const CRect& rect, int itemId, const CStrengthResults& strength);
    // How far the toe's or the heel's texts, reactions and thickness dimension reach beyond its
    // left and right ends (device units), unfactored or factored, whichever is wider: its view
    // leaves that room, so that both views of a footing stand alike. 0 without results.
    struct TFootingTextRoom {
        int left = 0;
        int right = 0;
    };
    // With the toe's thickness dimension drawn short, its arrows outside.
    TFootingTextRoom MeasureFootingTexts(CDC* dc, bool toe, bool shortThickness);
    // How far the toe's or the heel's load rows and reactions reach over the footing's top, the
    // rows set as close as their texts allow, and under its bottom at the rows' usual step
    // (device units), unfactored or factored, whichever is further; and the height of the
    // heading (and the heel's neglected bearing note) over them.
    struct TFootingRowsRoom {
        int above = 0;
        int below = 0;
        int heading = 0;
    };
    // Drawn that thick (device units): a footing thinner than the factored moment's label has
    // it under the rows under the footing, and a heel with its thickness dimension short has
    // the bearing's label at its end under that dimension.
    // The page is the load drawing's whole rectangle, in whose width the heading is fitted.
    TFootingRowsRoom MeasureFootingRows(CDC* dc, bool toe, int thickness, const CRect& page);
    // The step of the rows over the footing's top that keeps them within room (device units):
    // the usual one, or less, down to their texts' height.
    int FootingRowStep(CDC* dc, const CForce2DCollection& loads, int room);
    // The fit, drawn smaller where the rows would run into the page's heading or out of its foot.
    CRect FitFootingRows(CDC* dc, const CRect& rect, const CRect& fitRect, double margin, bool toe, int top,
                         int bottom);
    // How much further out the load texts at the footing's two ends stand, clear of what is
    // drawn there.
    TLineLoadEndGaps FootingTextGaps(CDC* dc, const CFootingForces& forces, bool toe, bool factored,
                                     bool shortThickness);
    // Whether the thickness dimension of a footing drawn that thick (device units) has its
    // arrows outside.
    bool ThicknessDimensionShort(CDC* dc, int thickness);
    // How far the footing's thickness dimension and its label reach out from its free end.
    int ThicknessDimensionReach(CDC* dc, bool toe, bool shortThickness);
    // How far under the heel's bottom (device units) a short thickness dimension's lower arrow
    // and its label, which hang there, reach: as drawn, from the label's box, or at most, before
    // it is drawn.
    int HeelThicknessDimensionDepth(CDC* dc, int bottom, const CRect* drawnLabel);
    // Where a shear whose arrow stands among the load rows writes its label: beside the arrow's
    // tail past the stem's face, clear of the moment's arc.
    CGraphicsEngine::TManualForceLabelPosSpec ShearLabelBesideTail(CDC* dc, const CGraphicsEngine& engine,
                                                                   const CFootingForces& forces,
                                                                   const CPointForce2D& shear, bool toe);
    // Where the factored moment writes its label: beside its arc, lowered as far as it would
    // rise over the footing's top (device units), where the load rows' texts stand; a footing
    // too thin to hold it between its top and its bottom has it under the rows that reach
    // below (the rows' depth under the bottom), whose first text stands at the bottom.
    CGraphicsEngine::TManualForceLabelPosSpec MomentLabelUnderRows(CDC* dc, const CGraphicsEngine& engine,
                                                                   const CMoment2D& moment, int top, int bottom,
                                                                   int rowsBelow);
    // How far under the footing's bottom item 90's dimension of the resultant's place stands:
    // below the resultant's arrowhead, its label, level with its line, clear of the footing.
    int ResultantDimensionDrop(CDC* dc);
    // That dimension's label, before the toe's end of its line (or of its arrows outside).
    void DrawResultantDimensionLabel(CDC* dc, const CGraphicsEngine& engine, const CPoint2D& toe, double resultantX,
                                     int drop);
    // How far under the footing's bottom item 90's eccentricity dimension stands: under the
    // resultant's arrow and label, with its own label above its line.
    int EccentricityDimensionDrop(CDC* dc);
    // How far the bearing page's drawings reach under the footing's bottom: the eccentricity's
    // dimension and its arrowheads. Those views leave that room below the wall.
    int MeasureBearingDepth(CDC* dc);
    // Items 103, 104, 106, 107, 113, 119, 123, 124, 125 and 126 (the toe's factored shear),
    // before the drawer's own drawing.
    void DrawStemForceItem(CDC* dc, const CRect& rect, int itemId, INT_PTR param);
    // Item 103 for each force, in squares of 2 in from the rectangle's top left, three to a row.
    void DrawContributingForces(CDC* dc, const CRect& rect, INT_PTR param, const CForce2DCollection& forces);
    // The combination's name over the stem's extreme moment and shear, one of each sign with a
    // lateral support at the top.
    void DrawExtremeValues(CDC* dc, const CRect& rect, const CStrengthResults& strength);
    // A heading or a note in the font and colour, fitted to the rectangle (DrawFittedText); the
    // y under it.
    int DrawLine(CDC* dc, const CRect& rect, const CString& text, EFont font, COLORREF color, UINT format);
    bool HasMasonrySection() const;
    // Where the pressure diagrams' resultants act (items 48, 50, 55, 56, 76, 78, 83, 85), with
    // their components above 1e-8, and item 90's resultant and eccentricity; nothing without
    // force calcs.
    void DrawResultOverlay(CDC* dc, int itemId, bool before);
    // Where a height of the load-case drawings is dimensioned: before the toe's end, after the
    // heel's end, or on the heel's plane, where the resultant's arrow comes in from the right.
    enum class EHeightPlace { beforeToe, afterHeel, onHeelPlane };
    // A plumb dimension of the height between two levels (inches up from the footing's bottom)
    // at that place, its label reading up beside it, clear of its ticks, on the side away from
    // the wall (on the heel's plane, over the heel, away from the arrow), and over the footing.
    void DrawHeightDimension(CDC* dc, const CGraphicsEngine& engine, EHeightPlace place, double from, double to);
    // The horizontal and vertical parts of a resultant that have a force, as arrows.
    void DrawComponents(CDC* dc, CGraphicsEngine& engine, TResultantComponents& components);
    // A stem of sections on the screen: each section's rectangle answers clicks in the drawing
    // window being drawn, with the section's index.
    void RegisterClickableSections(CDC* dc, const CGraphicsEngine& engine);
    // Items 46, 54, 58, 64, 70, 74 and 81: the load case's dimensions, soil wedges, soil texts,
    // symbols and surcharges.
    void DrawLoadCaseSection(CDC* dc, int itemId, bool before);
    // The backfill's wedge of the load case: its surface point (world) and where its soil text
    // starts (device).
    struct THeelWedge {
        CPoint2D surface;
        CPoint text;
    };
    THeelWedge DrawHeelWedge(CDC* dc, const CGraphicsEngine& engine, const CLoadSet& loadSet);
    // A uniform load along the line, labelled at both ends.
    void DrawUniformLoad(CDC* dc, CGraphicsEngine& engine, const CPoint2D& from, const CPoint2D& to,
                         const CString& label);
    void DrawToeWedge(CDC* dc, const CGraphicsEngine& engine);
    // The sections' outlines of that entity (section or elevation), as AddStemSectionOutlines.
    void AddSectionOutlines(CGraphicsEngine& engine, int entity, bool light, bool fill);
    void DrawSoilLines(CDC* dc, int x, int y, const std::vector<CString>& lines, int* below);

    CRect m_stemLabelArea;
    CRect m_footingLabelArea;
    CRect m_materialsArea;
    CRect m_plotArea;
    double m_soilBandWidth = 0.0;
    double m_soilBandDepth = 0.0;
    // The stem resultant's parts item 50's engine draws; it never owns them.
    CForce2DCollection m_resultantParts;
    // The one force item 103 shows while item 104 draws; it never owns it.
    CForce2DCollection m_currentForces;

};

// The program's drawer.
CWallDrawer& GetWallDrawer();
