#pragma once
// The page header of a report, an inch high: a grey box with a drop shadow that holds the
// company logo, the heading lines (engineer, company and three more), the project's title, job
// number and description.

#include "framework/report/ReportItem.h"
#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/StringArray.h"

#include <functional>

class CReportHeader : public CReportItemImpl {
public:
    // A picture read from a logo file: its size in pixels and the picture to draw, with its
    // white drawn transparent.
    struct TLogo {
        CSize pixels;
        CBitmap picture;
    };
    // Reads the picture at the path; false when it cannot.
    using TLogoReader = std::function<bool(const CString& path, TLogo& logo)>;
    static constexpr int kLargestLogoSide = 1000;

    // The process's logo reader: the one installed last, none at start (no logo loads).
    // Answers the one installed before.
    static TLogoReader SetLogoReader(TLogoReader reader);

    // FALSE for an empty path or a picture that cannot be read; a picture larger than
    // 1000 x 1000 pixels stays loaded but is refused, with a message to the user.
    bool LoadLogo(const CString& path);
    bool IsLogoTooLarge() const;
    // A picture is loaded and small enough to be drawn.
    bool HasDrawableLogo() const { return m_logoLoaded && !IsLogoTooLarge(); }

    // The whole header into the rectangle's top inch less a sixteenth (the piece is ignored).
    void Draw(CDC* dc, CRect rect, DWORD piece) override;
    // The header is an inch high on every page.
    TSizeInches GetSize(DWORD piece) override { return {1.0, 1.0}; }

    CStringArray m_headingLines;
    CString m_projectTitle;
    CString m_jobNumber;
    CString m_projectDescription;

private:
    bool m_logoLoaded = false;
    TLogo m_logo;
};
