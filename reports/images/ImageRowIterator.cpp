/*
 * Keeps a row number into a bottom-up image and turns it into a row address. The number may run
 * off the picture, and access is checked against the image's current size each time, so a loop can
 * step past the end harmlessly.
 */
#include "reports/images/ImageRowIterator.h"

#include "reports/images/Image.h"

#include <algorithm>
#include <cstring>

CImageRowIterator::CImageRowIterator(CImage& image) : m_image(image)
{
}

void CImageRowIterator::SetToTop()
{
    m_row = m_image.GetHeight() - 1;
}

bool CImageRowIterator::NextRowDown()
{
    // After row 0 this becomes -1, from where GetRow gives null and SetRow copies nothing.
    --m_row;
    return IsInside();
}

void CImageRowIterator::SetRowNumber(int n)
{
    if (n >= 0 && n < m_image.GetHeight())
        m_row = n;
}

bool CImageRowIterator::IsInside() const
{
    return m_image.IsValid() && m_row >= 0 && m_row < m_image.GetHeight();
}

BYTE* CImageRowIterator::GetRow() const
{
    return IsInside() ? m_image.GetBits() + static_cast<std::size_t>(m_row) * m_image.GetRowSize() : nullptr;
}

void CImageRowIterator::SetRow(const BYTE* bytes, int count)
{
    BYTE* row = GetRow();
    if (row == nullptr || bytes == nullptr)
        return;
    if (count < 0)
        count = m_image.GetWidth();
    std::memcpy(row, bytes, static_cast<std::size_t>(std::min(count, m_image.GetRowSize())));
}
