#pragma once
// A row of images from one strip, side by side with a gap of 0.1 inch, centred vertically in
// the item's rectangle; clickable with an id when its user says so.

#include "app/controls/DrawingItem.h"
#include "platform/gdi/ImageList.h"

#include <vector>

class CImageListDrawingItem : public CDrawingItem {
public:
    // Images imageWidth pixels square; mask the transparent colour. A flexible row may grow.
    CImageListDrawingItem(UINT bitmapId, int imageWidth, COLORREF mask, bool flexible);

    void Draw(CDC* dc, CRect rect) override;
    TSizeSpec GetSizeSpec() override;
    DWORD OnMouseEvent(int event) override;
    int GetCursorId() const override;

    // Makes the item clickable with that id.
    void SetClickId(int id);

    std::vector<int> m_imageIndexes;

private:
    CImageList m_images;
    int m_imageSize;
    double m_gap = 0.1;
    bool m_flexible;
    bool m_clickable = false;
    int m_clickId = 0;
};
