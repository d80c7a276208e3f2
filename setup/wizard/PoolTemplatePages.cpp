// The template's web pages: a viewer's link clicks and meta refreshes reach the handlers its
// slots name; a refresh to a page of the dialog folder loads it after its delay, when the
// viewer still shows the page that asked, and the dialog takes the new page's title.

#include "setup/wizard/PoolTemplate.h"

#include "platform/wnd/HtmlViewer.h"
#include "setup/base/TextCase.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/HtmlPages.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>

void TPoolTemplate::registerPageHandlers()
{
    // The only way out of this handler is pageEvent_.handled: pageNotify fills pageEvent_ before
    // raising the event and turns the flag into the viewer's answer.
    handlers_["HTMLLITE1HOTSPOTCLICK"] = [this](FormComponent& sender) {
        const auto* viewer = dynamic_cast<CHtmlViewer*>(sender.window());
        pageEvent_.handled = viewer != nullptr && HandlePageLink(*viewer, pageEvent_.url);
    };
    handlers_["HTMLLITE1METAREFRESH"] = [this](FormComponent& sender) { startMetaRefresh(sender); };
}

BOOL TPoolTemplate::pageNotify(FormComponent& viewer, const NMHDR& header, LRESULT* result)
{
    if (header.code == HVN_HOTSPOTCLICK) {
        // Starting from false matters: a viewer whose slot names no handler then answers 0.
        pageEvent_ = {FromWindowText(reinterpret_cast<const NMHTMLLINK&>(header).url), 0, false};
        raise(viewer, "OnHotSpotClick");
        *result = pageEvent_.handled ? 1 : 0;
    } else if (header.code == HVN_METAREFRESH) {
        const auto& refresh = reinterpret_cast<const NMHTMLREFRESH&>(header);
        pageEvent_ = {FromWindowText(refresh.url), refresh.delay, false};
        raise(viewer, "OnMetaRefresh");
    }
    // TRUE goes back for any code, also one that neither branch knows; *result is then left
    // untouched.
    return TRUE;
}

void TPoolTemplate::startMetaRefresh(FormComponent& sender)
{
    const auto* viewer = dynamic_cast<CHtmlViewer*>(sender.window());
    const std::optional<std::string> path = MetaRefreshPath(pageEvent_.url);
    if (viewer == nullptr || !path)
        return;
    const std::string target = TheDialogEngine().dialogFolder() + *path;
    // A target that is missing or is a folder stops here, before the timer is set, so a refresh
    // already waiting stays as it was.
    const DWORD attributes = GetFileAttributes(target);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    // The page shown now is remembered, so that the tick can tell whether the viewer has moved on
    // meanwhile.
    metaRefresh_ = {&sender, FromWindowText(viewer->GetFileName()), target};
    // The delay counts in seconds: 5 waits 5000 ms, and a negative one waits 0. There is one timer
    // id and one metaRefresh_, so a new refresh replaces a waiting one.
    SetTimer(kMetaTimer, static_cast<UINT>(std::max(0, pageEvent_.delay)) * 1000U);
}

void TPoolTemplate::metaTimerTimer()
{
    // A window timer repeats until it is killed, and a refresh must run once.
    KillTimer(kMetaTimer);
    auto* viewer = metaRefresh_.viewer != nullptr ? dynamic_cast<CHtmlViewer*>(metaRefresh_.viewer->window()) : nullptr;
    // Loading comes last in the condition, so it is tried only while the asking page is still
    // shown. After a failed load lastRefreshedPage and the caption keep their values.
    if (viewer == nullptr || FromWindowText(viewer->GetFileName()) != metaRefresh_.refreshPage || !viewer->LoadFromFile(ToWindowText(metaRefresh_.target)))
        return;
    lastRefreshedPage = metaRefresh_.target;
    const std::string title = FromWindowText(viewer->GetTitle());
    form_->setProperty("Caption", title);
    SetWindowText(title.c_str());
}
