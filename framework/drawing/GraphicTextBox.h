#pragma once
// CGraphicTextBox: a text with lines and box settings of its own, the base of the smart
// label. CGraphicSmartLabel: a text set beside a point on the side a direction gives, so that
// a label never sits on the feature it names.

#include "framework/drawing/GraphicText.h"
#include "platform/mfc/StringArray.h"

#include <cmath>

// 1/sqrt 2, and sqrt 2 as the labels have always computed it, from 1/sqrt 2.
inline const double kHalfRootTwo = 1.0 / std::sqrt(2.0);
inline const double kRootTwo = 1.0 / kHalfRootTwo;

class CGraphicTextBox : public CGraphicText {
public:
    CGraphicTextBox(CDC* dc, CFont* font, int boxWidth, int boxHeight)
        : CGraphicText(dc, font), m_boxWidth(boxWidth), m_boxHeight(boxHeight)
    {
    }

    CStringArray m_lines;
    int m_boxWidth;
    int m_boxHeight;
};

// The side of a point a label goes to for a direction (upward frame): 3 right when its cosine
// is at least 1/sqrt 2, else 0 above when its sine is, else 2 left when its cosine is at most
// -1/sqrt 2, else 1 below.
int GetLabelQuadrant(double angle);

class CGraphicSmartLabel : public CGraphicTextBox {
public:
    enum EQuadrant { quadrantUp = 0, quadrantDown = 1, quadrantLeft = 2, quadrantRight = 3 };

    CGraphicSmartLabel(CDC* dc, CFont* font, int boxWidth, int boxHeight) : CGraphicTextBox(dc, font, boxWidth, boxHeight) {}

    // The label stands that far from its point instead of half its height.
    void SetOffset(int distance);
    // Draws the label beside the point in the direction (upward frame, counter-clockwise from
    // the right), sliding around the point as the direction turns; the anchor point stays.
    // Nothing without a device.
    void Place(int x, int y, double angle);

    int m_useOffset = 0;
    int m_offset = 0;
};
