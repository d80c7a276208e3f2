/*
 * Creates the home-screen window, owned by this set, and fills it with the project window sets;
 * redrawing is passed on to it. SetData stores the document and hands it to the derived set.
 */
#include "app/windows/RootWindows_.h"

#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "platform/ui/WindowStyles.h"

namespace {

constexpr COLORREF kTreeColour = RGB(0, 0, 0);
constexpr int kLinkMenuImages = 338;
constexpr int kTreeImages = 337;

} // namespace

CRootWindows_::CRootWindows_() = default;

CRootWindows_::~CRootWindows_() = default;

CWnd* CRootWindows_::GetMainWindow()
{
    return m_homeScreen.get();
}

CHomeScreenSwitchedWnd* CRootWindows_::GetHomeScreenWnd() const
{
    return m_homeScreen.get();
}

BOOL CRootWindows_::CreateWindows(CWnd* parent, UINT id, CObserver* observer)
{
    m_homeScreen = std::make_unique<CMultiProjectSwitchedWnd>();
    // Attached before Create, so that hints sent during creation already reach this set's Update.
    m_homeScreen->Attach(this);
    m_homeScreen->SetColours(kTreeColour, kTreeColour, kTreeColour);
    m_homeScreen->m_backgroundBitmapId = 0;
    m_homeScreen->SetBitmaps(kLinkMenuImages, kTreeImages);
    m_homeScreen->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent, id);
    for (int i = 0; i < kProjectSetCount; ++i)
        m_homeScreen->AddWindowSet(new CProjectWindowsCIP(), observer);
    OnWindowsCreated();
    return TRUE;
}

void CRootWindows_::RedrawWindows()
{
    if (m_homeScreen == nullptr)
        return;
    m_homeScreen->RedrawAllWindowSets();
    if (m_homeScreen->m_hWnd != nullptr)
        m_homeScreen->Invalidate(TRUE);
}

void CRootWindows_::SetData(void* data)
{
    // The cast checks nothing, so the caller must pass a CZvtDocumentData pointer. Storing comes
    // first, so GetDocumentData already returns the new document inside OnDataSet.
    m_data = static_cast<CZvtDocumentData*>(data);
    OnDataSet(m_data);
}
