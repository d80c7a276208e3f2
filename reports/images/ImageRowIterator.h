#pragma once
// Walks an image's pixel rows in picture order, from the top row (the block's last) down, for
// the format classes that move rows to and from a library.

#include "platform/win32/WinTypes.h"

class CImage;

class CImageRowIterator {
public:
    // At the bottom row of the block (the picture's last).
    explicit CImageRowIterator(CImage& image);

    // To the picture's top row.
    void SetToTop();
    // One row towards the picture's bottom; false once past it.
    bool NextRowDown();
    // To the block's row n; ignored outside the picture.
    void SetRowNumber(int n);
    int GetRowNumber() const { return m_row; }
    bool IsInside() const;
    // The current row's bytes; NULL outside the picture.
    BYTE* GetRow() const;
    // Copies count bytes into the current row (the width when negative), never more than the
    // row holds; nothing outside the picture.
    void SetRow(const BYTE* bytes, int count = -1);

private:
    CImage& m_image;
    int m_row = 0;
};
