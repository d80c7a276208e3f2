#pragma once
// CGraphicsEngine::CGeneralLeaderLabelDrawItem: a label in the engine's column of leader labels
// (one row each, counted program-wide from the start of every engine's Draw), with a leader from
// a point of a model object to the label.

#include "framework/drawing/GraphicsEntityProvider.h"
#include "graphics/engine/DimensionLabelLayout.h"
#include "graphics/engine/DrawItem.h"

#include <vector>

class CGraphicsEngine::CGeneralLeaderLabelDrawItem : public CGraphicsEngine::CDrawItem {
public:
    CGeneralLeaderLabelDrawItem(double angle, const CGraphicsEntityProvider* provider, const CGraphicsEngine* engine,
                                int pointId, const CString& text, COLORREF textColor, COLORREF leaderColor,
                                CFont* font);

    void Draw(CDC* dc, int originX, int originY, double scale) override;
    bool ClipsToEngineRect() const override { return false; }
    int GetItemType() const override { return typeLeaderLabel; }

    // The text's width in the label's font; 0 without a font.
    int GetTextWidth(CDC* dc) const;
    // The box its text covers in that row of the column; empty without a font or a text.
    CRect GetTextBox(CDC* dc, int row) const;
    // The point of the model its leader comes from.
    CRealPoint GetTargetPoint() const { return m_provider->GetPoint(m_pointId); }
    // Its leader from the target (device) to its text in that row, straight, the column's
    // widest text that wide; none without a font or a text.
    std::vector<TDeviceSegment> GetLeaderLines(CDC* dc, int row, const CPoint& target, int widest) const;

private:
    // Where its text stands in that row: the middle of its left edge.
    CPoint TextPoint(CDC* dc, int row) const;
    // Where a leader to the text at that point turns level, and where it ends beside the text.
    struct TLeaderRun {
        int corner;
        int end;
    };
    TLeaderRun Run(CDC* dc, const CPoint& text, const CPoint& target, int widest) const;

    const CGraphicsEntityProvider* m_provider;
    const CGraphicsEngine* m_engine;
    int m_pointId;
    // Inches, the engine's when the label was added.
    double m_leaderStep;
    COLORREF m_textColor;
    COLORREF m_leaderColor;
    CString m_text;
    // Borrowed.
    CFont* m_font;
};
