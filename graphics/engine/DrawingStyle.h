#pragma once
// TDrawingStyle: the sizes and fonts that a drawing manager shares with every graphics engine it
// fills. Sizes are inches.

class CFont;

struct TDrawingStyle {
    double dimensionTextGap = 0.0;
    double arrowSize = 0.0;
    // The break-line symbol: across the line, along it, and past each end.
    double breakHeight = 0.0;
    double breakWidth = 0.0;
    double breakExtension = 0.0;
    // Borrowed.
    CFont* dimensionFont = nullptr;
    CFont* labelFont = nullptr;
};
