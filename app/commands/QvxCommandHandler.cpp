/*
 * Ties three command ids to three addresses at construction; each command then opens its address
 * through the user interface.
 */
#include "app/commands/QvxCommandHandler.h"

#include "platform/ui/UserInterface.h"

#include <utility>

CQvxCommandHandler::CQvxCommandHandler(UINT techSupportCmd, UINT faqCmd, UINT emailCmd, CString faqUrl, CString supportUrl,
                                       CString mailUrl)
    : m_faqUrl(std::move(faqUrl)), m_supportUrl(std::move(supportUrl)), m_mailUrl(std::move(mailUrl))
{
    // The ids come in the order support, FAQ, e-mail, but the addresses as FAQ, support, mail; the
    // compiler accepts a swap.
    MapCommand(techSupportCmd, &CQvxCommandHandler::OnTechSupport);
    MapCommand(faqCmd, &CQvxCommandHandler::OnFaq);
    MapCommand(emailCmd, &CQvxCommandHandler::OnEmail);
}

void CQvxCommandHandler::OnFaq()
{
    GetUserInterface().OpenUrl(m_faqUrl);
}

void CQvxCommandHandler::OnTechSupport()
{
    GetUserInterface().OpenUrl(m_supportUrl);
}

void CQvxCommandHandler::OnEmail()
{
    GetUserInterface().OpenUrl(m_mailUrl);
}
