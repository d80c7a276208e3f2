#pragma once
// A command target whose commands are mapped at run time: constructors map command ids to
// handlers and to enable predicates, a later mapping of an id replacing the earlier one. A
// mapped command without a predicate is always enabled.

#include "app/commands/PostedMessageReceiver.h"
#include "platform/wnd/CmdTarget.h"

#include <functional>
#include <unordered_map>

class CZvtCmdTarget : public CCmdTarget, public CPostedMessageReceiver {
public:
    template <class T>
    void MapCommand(UINT id, void (T::*handler)())
    {
        m_handlers[id] = [target = static_cast<T*>(this), handler] { (target->*handler)(); };
    }
    template <class T>
    void MapCommandEnabler(UINT id, bool (T::*predicate)())
    {
        m_enablers[id] = [target = static_cast<T*>(this), predicate] { return (target->*predicate)(); };
    }

    // CN_COMMAND runs the mapped handler; CN_UPDATE_COMMAND_UI (extra is the CCmdUI) enables
    // by the predicate, or enables a mapped command without one. FALSE for an id not mapped and
    // for any other code.
    BOOL DispatchMappedCommand(UINT id, int code, void* extra);
    // The mapped commands only. With handler info it answers whether the id is mapped and runs
    // nothing.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    // Whether the tables answer the query; with handler info nothing runs.
    BOOL RouteMappedCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

private:
    std::unordered_map<UINT, std::function<void()>> m_handlers;
    std::unordered_map<UINT, std::function<bool()>> m_enablers;
};
