/*
 * Holds one process-wide choice of code page that both conversions consult on each call, so a
 * change affects only later conversions. With UTF-8 chosen a text is copied unchanged, without any
 * check that it is valid.
 */
#include "platform/mfc/WindowTextCodePage.h"

#include "platform/mfc/Windows1252.h"

#include <atomic>

namespace {

std::atomic<EWindowTextCodePage> g_codePage = EWindowTextCodePage::Windows1252;

} // namespace

void SetWindowTextCodePage(EWindowTextCodePage codePage)
{
    g_codePage = codePage;
}

EWindowTextCodePage WindowTextCodePage()
{
    return g_codePage;
}

std::string WindowTextToUtf8(std::string_view text)
{
    return g_codePage == EWindowTextCodePage::Utf8 ? std::string(text) : Windows1252ToUtf8(text);
}

std::string Utf8ToWindowText(std::string_view text)
{
    return g_codePage == EWindowTextCodePage::Utf8 ? std::string(text) : Utf8ToWindows1252(text);
}
