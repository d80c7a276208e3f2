#pragma once
// CGraphicsEngine::CGeneralLeaderLabelDrawItem: a label in the engine's column of leader labels
// (one row each, counted program-wide from the start of every engine's Draw), with a leader from
// a point of a model object to the label.

#include "graphics/engine/DrawItem.h"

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

private:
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
