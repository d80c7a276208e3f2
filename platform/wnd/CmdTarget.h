#pragma once
// CCmdTarget: an object that commands are routed to. OnCmdMsg searches the class's message
// map chain for a command, its enable query or a WM_NOTIFY code; it is virtual so that
// routing through further targets (view, document, frame, application, a command handler
// that asks first) can chain in.

#include "platform/mfc/Object.h"
#include "platform/wnd/MessageMap.h"

// Filled instead of running a handler, to ask whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const TMessageMapEntry* entry = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // code: CN_COMMAND (a command or a control's notification code through WM_COMMAND),
    // CN_UPDATE_COMMAND_UI (extra is the CCmdUI) or MAKELONG(code, WM_NOTIFY) (extra is a
    // TNotifyInfo). With handler info it only reports whether a handler exists.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

protected:
    static const CMessageMap* GetThisMessageMap();
    virtual const CMessageMap* GetMessageMap() const { return GetThisMessageMap(); }

    // Runs a map entry's handler; answers whether it took the call.
    BOOL CallEntry(const TMessageMapEntry& entry, TMapCall& call);
};
