/*
 * Turns key messages into WM_COMMAND through tables kept by id in one process-wide map. A table's
 * handle is the address of its vector inside that map: LoadAccelerators hands it out and TableOf
 * turns it back into entries. TranslateAccelerator finds the first matching entry, asks the
 * command routing whether the command is enabled, and sends it only then.
 */
#include "platform/wnd/Accelerators.h"

#include "platform/wnd/CmdUI.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/Wnd.h"

#include <map>

namespace {

std::map<UINT, std::vector<ACCEL>>& AcceleratorResources()
{
    // Built on first use, so registrations from static initialisers of other files work whatever
    // order those run in.
    static std::map<UINT, std::vector<ACCEL>> resources;
    return resources;
}

// A table's handle is the address of its entries, which a later registration keeps.
const std::vector<ACCEL>* TableOf(HACCEL table)
{
    for (const auto& [id, entries] : AcceleratorResources()) {
        if (static_cast<const void*>(&entries) == static_cast<const void*>(table))
            return &entries;
    }
    return nullptr;
}

BYTE HeldModifiers()
{
    return static_cast<BYTE>((GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) |
                             (GetKeyState(VK_MENU) < 0 ? FALT : 0));
}

bool Matches(const ACCEL& entry, const MSG& msg)
{
    if (entry.key != msg.wParam)
        return false;
    const BYTE held = HeldModifiers();
    // The held keys must equal the entry's modifiers exactly: fVirt 0x09 (FVIRTKEY and FCONTROL)
    // masks to 0x08, which matches Ctrl alone but not Ctrl+Shift, 0x0C.
    if (entry.fVirt & FVIRTKEY)
        return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == held;
    return (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) && (entry.fVirt & FALT) == (held & FALT);
}

} // namespace

bool RegisterAcceleratorResource(UINT id, std::vector<ACCEL> entries)
{
    AcceleratorResources()[id] = std::move(entries);
    return true;
}

HACCEL LoadAccelerators(UINT id)
{
    const auto found = AcceleratorResources().find(id);
    return found != AcceleratorResources().end() ? reinterpret_cast<HACCEL>(&found->second) : nullptr;
}

UINT FindAcceleratorCommand(HACCEL table, const MSG& msg)
{
    if (const std::vector<ACCEL>* entries = TableOf(table)) {
        for (const ACCEL& entry : *entries) {
            if (Matches(entry, msg))
                return entry.cmd;
        }
    }
    return 0;
}

int TranslateAccelerator(HWND window, HACCEL table, MSG* msg)
{
    CWnd* target = CWnd::FromHandle(window);
    const UINT command = msg != nullptr && target != nullptr ? FindAcceleratorCommand(table, *msg) : 0;
    if (command == 0)
        return 0;
    // The query starts out enabled; DoUpdate turns it off when the target has no handler for the
    // command.
    CCmdUI query(command);
    query.DoUpdate(target, TRUE);
    if (query.m_bEnabled)
        ::SendMessage(window, WM_COMMAND, MAKEWPARAM(static_cast<int>(command), 1), 0);
    return 1;
}
