#include "platform/ui/UserInterface.h"

#include "platform/ui/HeadlessUserInterface.h"

#include <utility>

namespace {

CUserInterface* installedInterface = nullptr;
CString applicationName;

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

CUserInterface* SetUserInterface(CUserInterface* userInterface)
{
    return std::exchange(installedInterface, userInterface);
}

void SetApplicationName(const CString& name)
{
    applicationName = name;
}

const CString& GetApplicationName()
{
    return applicationName;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return GetUserInterface().MessageBox(text, applicationName, type);
}
