/*
 * Looks up a command, an enable query or a notification in the object's message map and runs the
 * handler found, or only reports it when handler info is given.
 */
#include "platform/wnd/CmdTarget.h"

#include "platform/wnd/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const CMessageMap* CCmdTarget::GetThisMessageMap()
{
    // The null base ends the search up the chain of maps.
    static const CMessageMap map(nullptr, {});
    return &map;
}

BOOL CCmdTarget::CallEntry(const TMessageMapEntry& entry, TMapCall& call)
{
    return entry.handler(*this, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const UINT packed = static_cast<UINT>(code);
    EMapKind kind = EMapKind::Command;
    if (code == CN_UPDATE_COMMAND_UI)
        kind = EMapKind::UpdateCommandUI;
    else if (HIWORD(packed) == WM_NOTIFY)
        kind = EMapKind::Notify;
    const TMessageMapEntry* entry = GetMessageMap()->Find(kind, kind == EMapKind::UpdateCommandUI ? 0 : packed, id);
    if (entry == nullptr)
        return FALSE;
    if (handlerInfo != nullptr) {
        handlerInfo->pTarget = this;
        handlerInfo->entry = entry;
        return TRUE;
    }
    TMapCall call;
    call.id = id;
    call.extra = extra;
    if (kind != EMapKind::UpdateCommandUI)
        return CallEntry(*entry, call);
    auto* commandUI = static_cast<CCmdUI*>(extra);
    // Cleared before the handler runs, since an earlier target's handler may have left it set; a
    // handler that calls ContinueRouting makes the query count as unhandled here.
    commandUI->m_bContinueRouting = FALSE;
    CallEntry(*entry, call);
    return !commandUI->m_bContinueRouting;
}
