/*
 * Builds a table of notes: size first, then row heights and the width of the bullet column, then
 * the cells. Fonts and the bullet choice are read while building, so they should be set before
 * SetNotes. The constructor registers the bullet bitmap before a cell can name it.
 */
#include "framework/report/NotesReportItem.h"

#include "embedded/NoteBullet.h"
#include "platform/gdi/BitmapResources.h"

namespace {

constexpr int kBulletAnchor = 1;  // top centre
constexpr double kHeaderRowFactor = 1.1;

void RegisterNoteBullet()
{
    // A local static is initialised once, so further tables do not register the bitmap again.
    static const bool registered = RegisterBitmapResource(CNotesReportItem::kBulletBitmap, kNoteBulletPng);
    (void)registered;
}

} // namespace

CNotesReportItem::CNotesReportItem()
{
    RegisterNoteBullet();
    NoteCells().SetBorderSides(CCellFormat::BORDER_NONE);
}

CCellFormat& CNotesReportItem::NoteCells()
{
    // One object serves all notes tables; a change made through the reference reaches every one of
    // them.
    static CCellFormat format(0);
    return format;
}

void CNotesReportItem::SetNotes(const CStringArray& notes)
{
    RemoveAll();
    if (!SetSize(static_cast<int>(notes.GetSize()), 2, 1))
        return;
    SetRowHeights(m_noteText.GetFont().GetHeightInches());
    SetHeaderRow(1, kHeaderRowFactor * m_headerText.GetFont().GetHeightInches());
    SetColumnWidth(1, m_bullets ? kBulletColumnWidth : kBlankColumnWidth, true);
    SetHeaderCell(1, 1, std::make_unique<CTextCell>("", &m_headerText), &NoteCells());
    SetHeaderCell(1, 2, std::make_unique<CTextCell>(m_headerTextValue, &m_headerText), &NoteCells());
    for (int row = 1; row <= GetRowCount(); ++row) {
        if (m_bullets)
            SetCell(row, 1, std::make_unique<CBitmapCell>(kBulletBitmap, kBulletAnchor, kBulletSize, kBulletSize),
                    &NoteCells());
        else
            SetCell(row, 1, std::make_unique<CTextCell>(" ", &m_noteText), &NoteCells());
        SetCell(row, 2, std::make_unique<CTextCell>(notes[row - 1], &m_noteText), &NoteCells());
    }
}
