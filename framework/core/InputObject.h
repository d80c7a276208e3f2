#pragma once
// Base of every object that holds what the engineer entered: it turns a property change
// into one "input modified" notification and keeps its registry defaults location.

#include "framework/core/Subject.h"
#include "framework/core/ValidatableObject.h"
#include "platform/mfc/String.h"
#include "platform/win32/Registry.h"

class CInputObject : public CValidatableObject, public CSubject {
public:
    // Write the stored fields under the key as registry values, and read them back.
    virtual void SaveDefaultsTo(HKEY root, const CString& key) = 0;
    virtual void LoadDefaultsFrom(HKEY root, const CString& key) = 0;
    // Lets the concrete class react to a changed field before observers hear of it.
    virtual void OnPropertyChanged(int propertyIndex) {}

    void SetDefaultsLocation(HKEY root, const CString& key);
    HKEY GetDefaultsRoot() const { return m_defaultsRoot; }
    const CString& GetDefaultsKey() const { return m_defaultsKey; }
    // Writes the defaults as one change of the store; answers ERROR_SUCCESS or the store's
    // failure (RegistryWriteBatch::commit).
    LONG SaveDefaults();
    void LoadDefaults();

    // Reacts to the change of a field, then notifies hint 36 unless notification is off.
    void HandlePropertyChange(int propertyIndex);

    // While notification is off, changes are only marked as pending.
    void EnableNotification(BOOL enable) { m_notifyEnabled = enable ? 1 : 0; }
    BOOL IsNotificationEnabled() const { return m_notifyEnabled; }
    BOOL IsChangePending() const { return m_changePending; }
    void ClearChangePending() { m_changePending = 0; }

private:
    HKEY m_defaultsRoot = nullptr;
    CString m_defaultsKey;
    BYTE m_notifyEnabled = 1;
    BYTE m_changePending = 0;
};
