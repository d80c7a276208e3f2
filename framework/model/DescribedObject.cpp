/*
 * Moves an object's described fields to and from archives, the registry and other objects, all
 * through GetDescription and FieldOwner. An archive record is a version number followed by the
 * fields, and derived classes can take over either direction.
 */
#include "framework/model/DescribedObject.h"

#include "platform/mfc/Object.h"
#include "platform/ui/UserInterface.h"

#include <typeinfo>

void CDescribedObject::SerializeRecord(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(GetVersion());
        if (!StoreOverride(ar))
            StoreFields(ar, GetDescription(), FieldOwner());
        return;
    }
    const int version = ReadVersion(ar, GetVersion());
    // The fields are read by description only when LoadOldVersion declines the version; AfterLoad
    // runs in both cases.
    if (!LoadOldVersion(ar, version))
        LoadFields(ar, GetDescription(), FieldOwner(), version);
    AfterLoad(version);
}

void CDescribedObject::SerializeWholeRecord(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeRecord(ar);
        return;
    }
    // Taken before anything is read, so that a failure halfway puts the old field values back
    // before the exception goes on.
    const CFieldValues before(GetDescription(), FieldOwner());
    try {
        SerializeRecord(ar);
    } catch (...) {
        before.PutBack(FieldOwner());
        throw;
    }
}

int CDescribedObject::ReadVersion(CArchive& ar, int highest) const
{
    DWORD stored = 0;
    ar >> stored;
    const int version = static_cast<int>(stored);
    // A stored number too large for int turns negative in the cast and is refused here too.
    if (version >= 1 && version <= highest)
        return version;
    const auto* object = dynamic_cast<const CObject*>(this);
    const CString className = object != nullptr ? object->GetRuntimeClass()->m_lpszClassName : "";
    if (WarnsOfUnknownVersions())
        AfxMessageBox("Warning:  Unknown version of " + className + " encountered in file");
    throw CArchiveException(CArchiveException::badSchema, className.str());
}

void CDescribedObject::SaveFieldsTo(HKEY root, const CString& key)
{
    SaveFieldsToRegistry(root, key, GetDescription(), FieldOwner());
}

void CDescribedObject::LoadFieldsFrom(HKEY root, const CString& key)
{
    LoadFieldsFromRegistry(root, key, GetDescription(), FieldOwner());
}

void CDescribedObject::CopyFieldsFrom(const CDescribedObject& other)
{
    CopyFields(GetDescription(), other.FieldOwner(), FieldOwner());
}

// An unknown id gives 0, which callers cannot tell from a field holding 0.
double CDescribedObject::GetDescribedValue(int valueId) const
{
    double value = 0.0;
    return GetFieldValue(GetDescription(), FieldOwner(), valueId, value) ? value : 0.0;
}
