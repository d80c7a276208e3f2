/*
 * Asks the web media questions in modal wizard forms. Each method creates a form over the owner
 * window, shows it and answers nothing unless the expected button closed it. Otherwise the answer
 * is read from the form's controls, while the form object still exists.
 */
#include "setup/operations/WindowedWebMediaQuestions.h"

#include "setup/engine/VariableManager.h"
#include "setup/wizard/SmallForms.h"

#include <charconv>

namespace {

// The window of the last dialog shown without waiting; none after a modal one.
CWnd* QuestionOwner()
{
    // Text that is empty or no number leaves the handle at 0, and a window closed since then fails
    // IsWindow; either way the form gets no owner.
    const std::string text = GetVariable("WINDOWHANDLE");
    std::uintptr_t handle = 0;
    std::from_chars(text.data(), text.data() + text.size(), handle);
    const HWND window = reinterpret_cast<HWND>(handle);
    return handle != 0 && ::IsWindow(window) ? CWnd::FromHandle(window) : nullptr;
}

} // namespace

std::optional<bool> WindowedWebMediaQuestions::retryLightDownload(bool resume)
{
    TzubProxyEx form(QuestionOwner());
    // The two choices are set as opposites, so one of them is checked at the start.
    form.control("Resume").setProperty("Checked", resume ? "True" : "False");
    form.control("NewCopy").setProperty("Checked", resume ? "False" : "True");
    if (form.ShowModal() != kModalOk)
        return std::nullopt;
    return form.checked("Resume");
}

std::optional<ProxySettings> WindowedWebMediaQuestions::retryHttpDownload(const ProxySettings& proxy)
{
    TzubProxy form(QuestionOwner());
    form.control("Server").setProperty("Text", proxy.server);
    form.control("Port").setProperty("Text", proxy.port);
    form.control("User").setProperty("Text", proxy.user);
    form.control("Password").setProperty("Text", proxy.password);
    if (form.ShowModal() != kModalYes)
        return std::nullopt;
    return ProxySettings{form.text("Server"), form.text("Port"), form.text("User"), form.text("Password")};
}

std::optional<bool> WindowedWebMediaQuestions::retryExtraction()
{
    TzubExtract form(QuestionOwner());
    if (form.ShowModal() != kModalOk)
        return std::nullopt;
    return form.checked("Download");
}
