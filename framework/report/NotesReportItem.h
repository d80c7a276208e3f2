#pragma once
// A two-column table of notes under a header ("Notes" unless told): a bullet (or a narrow
// blank) before each note, drawn without borders.

#include "framework/report/ReportTable.h"
#include "framework/report/TextCellFormat.h"
#include "platform/mfc/StringArray.h"

class CNotesReportItem : public CReportTable {
public:
    // 48 x 48 pixels.
    static constexpr UINT kBulletBitmap = 114;
    static constexpr double kBulletColumnWidth = 0.15;
    static constexpr double kBlankColumnWidth = 0.01;
    static constexpr double kBulletSize = 0.1;
    static constexpr const char* kHeaderText = "Notes";

    CNotesReportItem();

    // Builds the table anew; no notes leave it empty.
    void SetNotes(const CStringArray& notes);
    // The font and its height as the text height, of the notes and of the header.
    void SetTextFont(const CLogFont& font) { m_noteText.SetFont(font); }
    void SetHeaderFont(const CLogFont& font) { m_headerText.SetFont(font); }
    // Bullets (the default) or a narrow blank before each note.
    void SetBullets(bool bullets) { m_bullets = bullets; }
    // Takes effect at the next SetNotes.
    void SetHeaderText(const CString& text) { m_headerTextValue = text; }

    // The cell format of every notes table: no borders.
    static CCellFormat& NoteCells();

private:
    CTextCellFormat m_noteText{0};
    CTextCellFormat m_headerText{0};
    bool m_bullets = true;
    CString m_headerTextValue = kHeaderText;
};
