/*
 * Guards the saving and loading of defaults by their location, and turns field changes into
 * notifications or a pending mark.
 */
#include "framework/core/InputObject.h"

#include "framework/core/Hints.h"
#include "platform/win32/RegistryWriteBatch.h"
#include "platform/win32/WinError.h"

void CInputObject::SetDefaultsLocation(HKEY root, const CString& key)
{
    m_defaultsRoot = root;
    m_defaultsKey = key;
}

LONG CInputObject::SaveDefaults()
{
    if (m_defaultsRoot == nullptr || m_defaultsKey.IsEmpty())
        return ERROR_SUCCESS;
    // The batch must exist before the fields are written, so that commit covers them together.
    RegistryWriteBatch batch;
    SaveDefaultsTo(m_defaultsRoot, m_defaultsKey);
    return batch.commit();
}

void CInputObject::LoadDefaults()
{
    if (m_defaultsRoot != nullptr && !m_defaultsKey.IsEmpty())
        LoadDefaultsFrom(m_defaultsRoot, m_defaultsKey);
}

void CInputObject::HandlePropertyChange(int propertyIndex)
{
    OnPropertyChanged(propertyIndex);
    // The cast through INT_PTR keeps the sign, so index -1 can be recovered by the observer.
    if (m_notifyEnabled == 1)
        Notify(HINT_INPUT_MODIFIED, static_cast<DWORD_PTR>(static_cast<INT_PTR>(propertyIndex)), 0);
    else
        m_changePending = 1;
}
