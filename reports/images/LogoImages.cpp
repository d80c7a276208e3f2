/*
 * Gives the report header a function that loads a logo file and fills in its size and bitmap.
 */
#include "reports/images/LogoImages.h"

#include "framework/report/ReportHeader.h"
#include "reports/images/ImageObject.h"

namespace {

bool ReadLogo(const CString& path, CReportHeader::TLogo& logo)
{
    CImageObject image;
    if (image.LoadFromFile(path) == 0 || !image.IsValid())
        return false;
    image.SetTransparentColor(RGB(255, 255, 255));
    logo.pixels = CSize(image.GetWidth(), image.GetHeight());
    // A picture too large to be shown is not made into one.
    if (logo.pixels.cx <= CReportHeader::kLargestLogoSide && logo.pixels.cy <= CReportHeader::kLargestLogoSide)
        logo.picture = image.MakeBitmap();
    // Success even when the picture is too large for a bitmap; the pixel size is filled in either
    // way.
    return true;
}

} // namespace

void InstallLogoImages()
{
    CReportHeader::SetLogoReader(ReadLogo);
}
