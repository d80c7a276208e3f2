#pragma once
// The help links: the maker's FAQ page, its technical-support page and an e-mail to technical
// support, opened by the desktop. The addresses come from the configuration only.

#include "app/commands/ZvtCmdTarget.h"
#include "platform/mfc/String.h"

class CQvxCommandHandler : public CZvtCmdTarget {
public:
    CQvxCommandHandler(UINT techSupportCmd, UINT faqCmd, UINT emailCmd, CString faqUrl, CString supportUrl, CString mailUrl);

private:
    void OnFaq();
    void OnTechSupport();
    void OnEmail();

    CString m_faqUrl;
    CString m_supportUrl;
    CString m_mailUrl;
};
