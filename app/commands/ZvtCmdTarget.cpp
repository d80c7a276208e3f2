/*
 * Answers commands and enable queries from two tables keyed by command id, one of handlers to run
 * and one of predicates to ask.
 */
#include "app/commands/ZvtCmdTarget.h"

#include "platform/wnd/CmdUI.h"

BOOL CZvtCmdTarget::DispatchMappedCommand(UINT id, int code, void* extra)
{
    if (code == CN_COMMAND) {
        const auto handler = m_handlers.find(id);
        if (handler == m_handlers.end())
            return FALSE;
        handler->second();
        return TRUE;
    }
    if (code != CN_UPDATE_COMMAND_UI)
        return FALSE;
    auto* commandUI = static_cast<CCmdUI*>(extra);
    // Predicates are looked up first, so an id with a predicate but no handler still has its
    // enable query answered, while its command returns FALSE.
    if (const auto enabler = m_enablers.find(id); enabler != m_enablers.end()) {
        commandUI->Enable(enabler->second() ? TRUE : FALSE);
        return TRUE;
    }
    if (!m_handlers.contains(id))
        return FALSE;
    commandUI->Enable(TRUE);
    return TRUE;
}

BOOL CZvtCmdTarget::RouteMappedCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (handlerInfo == nullptr)
        return DispatchMappedCommand(id, code, extra);
    // Given handler info, an enable query gets FALSE even for a mapped id.
    if (code != CN_COMMAND || !m_handlers.contains(id))
        return FALSE;
    handlerInfo->pTarget = this;
    handlerInfo->entry = nullptr;
    return TRUE;
}

BOOL CZvtCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return RouteMappedCommand(id, code, extra, handlerInfo);
}
