#include "platform/ui/UserInterface.h"

#include "platform/ui/HeadlessUserInterface.h"

namespace {

CUserInterface* installedInterface = nullptr;

CUserInterface& HeadlessInterface()
{
    static CHeadlessUserInterface headless;
    return headless;
}

} // namespace

CUserInterface& GetUserInterface()
{
    return installedInterface != nullptr ? *installedInterface : HeadlessInterface();
}

void SetUserInterface(CUserInterface* userInterface)
{
    installedInterface = userInterface;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return GetUserInterface().MessageBox(text, CString(), type);
}
