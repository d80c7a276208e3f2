#include "platform/ui/HeadlessUserInterface.h"

int CHeadlessUserInterface::MessageBox(const CString& text, const CString& caption, UINT type)
{
    m_messages.push_back({text, caption, type});
    if (m_answers.empty())
        return FirstButton(type);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CHeadlessUserInterface::Clear()
{
    m_messages.clear();
    m_answers.clear();
    m_urls.clear();
    m_waitDepth = 0;
    m_waitCount = 0;
}

int CHeadlessUserInterface::FirstButton(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}
