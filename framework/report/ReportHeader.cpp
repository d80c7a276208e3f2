#include "framework/report/ReportHeader.h"

#include "platform/ui/UserInterface.h"

#include <utility>

namespace {

CReportHeader::TLogoReader& LogoReader()
{
    static CReportHeader::TLogoReader reader;
    return reader;
}

} // namespace

CReportHeader::TLogoReader CReportHeader::SetLogoReader(TLogoReader reader)
{
    return std::exchange(LogoReader(), std::move(reader));
}

bool CReportHeader::LoadLogo(const CString& path)
{
    m_logoLoaded = false;
    m_logoPixels = CSize();
    if (path.IsEmpty() || !LogoReader() || !LogoReader()(path, m_logoPixels))
        return false;
    m_logoLoaded = true;
    if (!IsLogoTooLarge())
        return true;
    CString message;
    message.Format("Note:  The specified logo file '%s' contains an image that is %d x %d pixels in size.  This program "
                   "can only display logo images up to 1000 x 1000 pixels.  The logo will not be displayed.  Please go "
                   "to the Options menu and choose Preferences, User tab, and choose a smaller image file.",
                   static_cast<const char*>(path), static_cast<int>(m_logoPixels.cx), static_cast<int>(m_logoPixels.cy));
    GetUserInterface().MessageBox(message, CString(), MB_OK);
    return false;
}

bool CReportHeader::IsLogoTooLarge() const
{
    return m_logoLoaded && (static_cast<unsigned>(m_logoPixels.cx) > kLargestLogoSide ||
                            static_cast<unsigned>(m_logoPixels.cy) > kLargestLogoSide);
}
