#pragma once
// CGraphicsEngine: a retained list of draw items that name entities of model objects (outlines,
// bar lines, bar ends, dimensions, leader labels, break lines, load diagrams). Draw finds the
// world bounding box of the items (inches, y upward), chooses one scale that fits it into a
// device rectangle less a margin, centres it, and draws the items in the order of their kinds.
// Engines may share the smallest scale of a group, merge the extents of a group, or draw on the
// origin and scale of a master engine, so that views side by side or on top of one another keep
// one scale.

#include "framework/geometry/RealPoint.h"
#include "graphics/engine/DimensionLabelLayout.h"
#include "graphics/engine/DrawingStyle.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CFont;
class CForce2DCollection;
class CGraphicsEntityProvider;
class CPoint2D;

class CGraphicsEngine {
public:
    class CDrawItem;
    class CClosedOutlineDrawItem;
    class CLineSetDrawItem;
    class CPointSetDrawItem;
    class CDimensionSetDrawItemBase;
    class CDimensionDrawItem;
    class CGeneralLeaderLabelDrawItem;
    class CCutoffDrawItem;
    class CForce2DCollectionItem;

    // A load label moved by hand: the offset (inches, dy upward) from its computed place, and an
    // anchor code (0: middle left, 2: middle right, anything else keeps the computed anchor).
    struct TManualForceLabelPosSpec {
        int tag = 0;
        double dx = 0.0;
        double dy = 0.0;
        int anchorCode = 1;
    };

    using TEngineGroup = std::vector<CGraphicsEngine*>;

    // A point force's arrowhead is this many times the style's arrow size long.
    static constexpr double kPointForceHeadScale = 1.5;
    // The radius of a moment's arc drawn with that arrow length (inches), and how far from its
    // point it writes its label, beside the arc.
    static int MomentArcRadius(CDC* dc, double arrowLength);
    static int MomentLabelDistance(CDC* dc, double arrowLength);

    CGraphicsEngine();
    virtual ~CGraphicsEngine();
    CGraphicsEngine(const CGraphicsEngine&) = delete;
    CGraphicsEngine& operator=(const CGraphicsEngine&) = delete;

    // Deletes the items, the last first.
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // The item factories; each item takes the engine's current angle. Those that read the
    // style add nothing without one.
    void AddClosedOutline(const CGraphicsEntityProvider* provider, int entityId, COLORREF penColor, int penStyle,
                          int penWidth, bool solidFill, COLORREF fillColor, int fillStyle);
    // A null font: the style's label font.
    void AddLineSet(const CGraphicsEntityProvider* provider, int entityId, COLORREF color, int penStyle, CFont* font);
    // An outline colour of kSameAsFill: the fill colour.
    void AddPointSet(const CGraphicsEntityProvider* provider, int entityId, COLORREF fillColor, COLORREF outlineColor);
    // Asks the provider for the dimension by length, between placed points, then between
    // points along them, and adds the first it answers; nothing when it answers none. A null
    // font: the style's dimension font. The label position is a CGraphicDimension::ELabelPosition.
    void AddDimension(const CGraphicsEntityProvider* provider, int dimensionId, COLORREF color, double textHeight,
                      CFont* font, bool arrowsOutside, int labelPosition);
    // Where the labels of the provider's dimension of that id that it holds go.
    void SetDimensionLabelPosition(const CGraphicsEntityProvider* provider, int dimensionId, int labelPosition);
    void AddLeaderLabel(const CGraphicsEntityProvider* provider, int pointId, const CString& text, COLORREF textColor,
                        COLORREF leaderColor);
    // A break line across the two points, at the limit (device units) or at the extents' edge.
    void AddCutoff(const CGraphicsEntityProvider* provider, int pointIdA, int pointIdB, bool vertical, int limit,
                   COLORREF lineColor, bool filled, COLORREF fillColor);
    // A load diagram of the forces (borrowed); arrow length in inches; a null font: the
    // default force-label font.
    void AddForceCollection(const CForce2DCollection* forces, COLORREF color, double arrowLength, CFont* font,
                            int penStyle);

    void SetDrawRect(const CRect& rect, double marginInches);
    // Items that clip are drawn through this rectangle (logical units of the target device).
    void SetClipRect(const CRect& rect);
    // The extents are cut to this window (world units).
    void SetExtentsWindow(double minX, double maxX, double minY, double maxY);
    // Fits the items into the rectangle less the margin (inches) and draws them. Nothing is
    // drawn when the margin leaves a negative rectangle or the items cannot be fitted.
    void Draw(CDC* dc, CRect rect, double marginInches);
    // Where Draw into that rectangle would put the world point, before it draws; false when it
    // would draw nothing.
    bool PreviewDevicePoint(CDC* dc, CRect rect, double marginInches, const CRealPoint& point, CPoint& device) const;

    // The world bounding box of the items moved by the offsets, with the extents group's when
    // asked, cut to the window; false when there is nothing to bound. Points that are not finite
    // are left out.
    bool GetExtents(double& maxX, double& maxY, double& minX, double& minY, bool includeGroup) const;
    // The centre of the extents with the group; world (0, 0) when there are none.
    CRealPoint GetCentre() const;
    // The fixed reference point when one is used, else the centre.
    CRealPoint GetReferencePoint() const;
    bool HasClippedItems() const;
    // The scale (device units per inch) that fits the extents into the rectangle, the angle
    // taken into account; false when the extents cannot be fitted.
    bool ComputeScale(int left, int top, int right, int bottom, double* scale) const;
    // ComputeScale for the engine's own draw rectangle less its margin on the device.
    bool ComputeScaleForDC(CDC* dc, double* scale) const;
    // The device point of world (0, 0) that centres the extents in the rectangle; (0, 0) when
    // the extents have no width or height.
    CPoint ComputeOrigin(const CRect& rect, double scale) const;
    // With the last origin and scale and the engine's angle.
    CPoint WorldToDevice(const CRealPoint& point) const;
    int ToDeviceLength(double length) const;
    // The device point of a world point at that origin and scale, turned about the origin by
    // the angle.
    static CPoint ToDevice(const CRealPoint& point, int originX, int originY, double scale, double angle);

    // Draws at once, with the last origin and scale: a dimension between two world points
    // moved by (dx, dy) device units.
    void DrawDimensionNow(CDC* dc, const CPoint2D& a, const CPoint2D& b, const CString& label, CFont* font,
                          COLORREF color, int dx, int dy) const;
    // A load diagram as AddForceCollection would add it; nothing without a style or a font.
    void DrawForceCollectionNow(CDC* dc, const CForce2DCollection* forces, COLORREF color, double arrowLength,
                                CFont* font, int penStyle);

    // The row of the next leader label: the program-wide counter's value, which then advances.
    // Every Draw of any engine starts the rows again at 1.
    static int TakeLeaderLabelRow();

    bool IsFitValid() const { return m_fitValid; }
    // As a Draw left no room: no fit, the last origin and scale kept.
    void DiscardFit() { m_fitValid = false; }
    CPoint GetLastOrigin() const { return m_lastOrigin; }
    double GetLastScale() const { return m_lastScale; }
    const CRect& GetDrawRect() const { return m_drawRect; }
    double GetMargin() const { return m_margin; }
    int GetWidestLeaderLabel() const { return m_widestLeaderLabel; }
    // The boxes its leader labels' texts take, row after row, as its Draw writes them.
    std::vector<CRect> GetLeaderLabelBoxes(CDC* dc) const;
    // Their leaders, straight, from their points set on the device by the function.
    std::vector<TDeviceSegment> GetLeaderLines(CDC* dc, const std::function<CPoint(const CRealPoint&)>& toDevice) const;
    // The boxes of the labels its dimensions wrote in the last Draw, for leaders to keep off.
    const std::vector<CRect>& GetDimensionLabelBoxes() const { return m_dimensionLabelBoxes; }
    bool HasExtentsWindow() const { return m_extentsWindowOn; }
    bool HasClipRect() const { return m_clipOn; }
    const CRect& GetClipRect() const { return m_clipRect; }

    static constexpr COLORREF kSameAsFill = 0xFFFFFFFF;

    // Set by the owner before drawing. Groups and the master are borrowed.
    std::vector<TManualForceLabelPosSpec> m_manualForceLabelPositions;
    TEngineGroup* m_scaleGroup = nullptr;
    TEngineGroup* m_extentsGroup = nullptr;
    // Its left and top are where the column of leader labels starts.
    CRect m_leaderLabelArea;
    // What is drawn beside the engine's drawing that its dimensions' labels keep clear of, as
    // they keep clear of its leader labels and their leaders: the boxes of texts and lines
    // (device units).
    std::vector<CRect> m_textsToKeepClearOf;
    std::vector<TDeviceSegment> m_linesToKeepClearOf;
    CFont* m_defaultForceLabelFont = nullptr;
    TDrawingStyle* m_style = nullptr;
    // Radians, counter-clockwise; copied into the items added from now on.
    double m_angle = 0.0;
    // Inches between successive leader labels across.
    double m_leaderStep = 0.0;
    CRealPoint m_fixedReferencePoint;
    bool m_useFixedReferencePoint = false;
    // Leaders end at the left of their labels, but for those whose point lies past the column's
    // right; else they all come in from the right.
    bool m_leadersAttachLeft = true;
    CGraphicsEngine* m_master = nullptr;
    // World units added to this engine's extents.
    double m_xOffset = 0.0;
    double m_yOffset = 0.0;

private:
    void Add(std::unique_ptr<CDrawItem> item);
    bool ComputeFit(CDC* dc, const CRect& rect, CPoint& origin, double& scale) const;
    // The rectangle less the margin (inches); false when that leaves a negative rectangle.
    static bool LessMargin(CDC* dc, CRect& rect, double marginInches);
    void MeasureLeaderLabels(CDC* dc);
    // Moves the dimensions' labels that would stand on one another, on an outline or on another
    // dimension's line, within the drawing's rectangle.
    void LayDimensionLabels(CDC* dc, const CRect& drawing, const CPoint& origin, double scale);
    void DrawItem(CDC* dc, CDrawItem& item, const CPoint& origin, double scale) const;
    std::unique_ptr<CForce2DCollectionItem> MakeForceCollectionItem(const CForce2DCollection* forces, COLORREF color,
                                                                    double arrowLength, CFont* font, int penStyle);

    std::vector<std::unique_ptr<CDrawItem>> m_items;
    CRect m_drawRect;
    double m_margin = 0.0;
    bool m_extentsWindowOn = false;
    double m_windowMinX = 0.0;
    double m_windowMaxX = 0.0;
    double m_windowMinY = 0.0;
    double m_windowMaxY = 0.0;
    bool m_clipOn = false;
    CRect m_clipRect;
    CPoint m_lastOrigin;
    double m_lastScale = 0.0;
    int m_widestLeaderLabel = 0;
    std::vector<CRect> m_dimensionLabelBoxes;
    bool m_fitValid = false;
};
