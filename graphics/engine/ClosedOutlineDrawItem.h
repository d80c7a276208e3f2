#pragma once
// CGraphicsEngine::CClosedOutlineDrawItem: one outline of a model object, or several laid end to
// end, filled, hatched, crossed or laid with masonry units, outlined, and labelled at the
// centre of each outline.

#include "graphics/engine/DrawItem.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Rgn.h"

class CGraphicsEngine::CClosedOutlineDrawItem : public CGraphicsEngine::CDrawItem {
public:
    enum EFillStyle {
        fillBackDiagonal = 0, fillForwardDiagonal = 1, fillDiagonalCross = 2, fillHorizontal = 3, fillVertical = 4,
        fillCross = 5, fillMasonry = 6, fillNone = 7, fillSolid = 8
    };
    // As a pen colour: no outline.
    static constexpr COLORREF kNoOutline = 0x80000000;

    CClosedOutlineDrawItem(double angle, const CGraphicsEntityProvider* provider, int entityId, COLORREF penColor,
                           int penStyle, int penWidth, bool solidFill, COLORREF fillColor, int fillStyle,
                           CFont* labelFont);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    // Each outline's corners on the device at that origin and scale; none for an outline of
    // fewer than three points.
    std::vector<std::vector<CPoint>> DeviceOutlines(int originX, int originY, double scale) const;
    bool GetExtents(double& maxX, double& maxY, double& minX, double& minY) const override;
    int GetItemType() const override { return typeClosedOutline; }

private:
    void DrawFill(CDC* dc, const std::vector<CPoint>& points, double scale) const;
    void DrawHatch(CDC* dc, const CRgn& region) const;
    void DrawCross(CDC* dc, const std::vector<CPoint>& points) const;
    void DrawMasonry(CDC* dc, const CRect& bounds, double scale) const;
    void DrawLabel(CDC* dc, const std::vector<CPoint>& points, const CString& label) const;
    void DrawBorder(CDC* dc, const std::vector<CPoint>& points) const;
    CPen OutlinePen() const;

    const CGraphicsEntityProvider* m_provider;
    int m_entityId;
    COLORREF m_penColor;
    int m_penStyle;
    int m_penWidth;
    bool m_solidFill;
    COLORREF m_fillColor;
    int m_fillStyle;
    // Borrowed.
    CFont* m_labelFont;
};
