#include "framework/model/FieldFaces.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/DropListInfoProvider.h"

#include <cmath>

namespace {

template <class T>
T& Member(const CModelField& field, void* owner)
{
    return *static_cast<T*>(field.Locate(owner));
}

bool IsChoice(const CModelField& field, int value)
{
    if (field.choices == nullptr)
        return true;
    for (int i = 0; i < field.choices->GetCount(); ++i) {
        if (field.choices->GetItemData(i) == value)
            return true;
    }
    return false;
}

void StoreField(CArchive& ar, const CModelField& field, void* owner)
{
    switch (field.archive) {
    case ETArchiveForm::Double: ar << Member<double>(field, owner); break;
    case ETArchiveForm::Bool16:
    case ETArchiveForm::BoolIsOne16: ar << static_cast<WORD>(Member<BYTE>(field, owner) ? 1 : 0); break;
    case ETArchiveForm::Bool8: ar << static_cast<BYTE>(Member<BYTE>(field, owner) ? 1 : 0); break;
    case ETArchiveForm::Enum16: ar << static_cast<WORD>(Member<int>(field, owner) & 0xFFFF); break;
    case ETArchiveForm::Int32: ar << static_cast<LONG>(Member<int>(field, owner)); break;
    case ETArchiveForm::Text: ar << Member<CString>(field, owner); break;
    case ETArchiveForm::Object: field.serializeObject(owner, ar); break;
    case ETArchiveForm::None: break;
    }
}

// Every stored number is a dimension or a material value: none may be infinite or NaN.
void LoadDouble(CArchive& ar, const CModelField& field, void* owner)
{
    double value = 0.0;
    ar >> value;
    if (!std::isfinite(value))
        throw CArchiveValueException(field.label.str());
    Member<double>(field, owner) = value;
}

void LoadField(CArchive& ar, const CModelField& field, void* owner)
{
    WORD word = 0;
    BYTE byte = 0;
    LONG number = 0;
    switch (field.archive) {
    case ETArchiveForm::Double: LoadDouble(ar, field, owner); break;
    case ETArchiveForm::Bool16:
        ar >> word;
        Member<BYTE>(field, owner) = word != 0 ? 1 : 0;
        break;
    case ETArchiveForm::BoolIsOne16:
        ar >> word;
        Member<BYTE>(field, owner) = word == 1 ? 1 : 0;
        break;
    case ETArchiveForm::Bool8:
        ar >> byte;
        Member<BYTE>(field, owner) = byte != 0 ? 1 : 0;
        break;
    case ETArchiveForm::Enum16:
        ar >> word;
        Member<int>(field, owner) = static_cast<SHORT>(word);
        break;
    case ETArchiveForm::Int32:
        ar >> number;
        Member<int>(field, owner) = number;
        break;
    case ETArchiveForm::Text: ar >> Member<CString>(field, owner); break;
    case ETArchiveForm::Object: field.serializeObject(owner, ar); break;
    case ETArchiveForm::None: break;
    }
}

void SaveField(CRegistryKey& key, const CModelField& field, void* owner)
{
    switch (field.type) {
    case ETFieldType::Double: key.SetDouble(field.registryName, Member<double>(field, owner)); break;
    case ETFieldType::Bool: key.SetBool(field.registryName, Member<BYTE>(field, owner) != 0); break;
    case ETFieldType::Int: key.SetInt(field.registryName, Member<int>(field, owner)); break;
    case ETFieldType::Text: key.SetString(field.registryName, Member<CString>(field, owner)); break;
    case ETFieldType::Object: break;
    }
}

// Reads the value under one name; FALSE when it cannot be taken.
bool LoadFieldAs(const CRegistryKey& key, const CString& name, const CModelField& field, void* owner)
{
    switch (field.type) {
    case ETFieldType::Double: {
        double value = 0.0;
        if (key.QueryDouble(name, value) != ERROR_SUCCESS || !std::isfinite(value))
            return false;
        Member<double>(field, owner) = value;
        return true;
    }
    case ETFieldType::Bool: {
        bool value = false;
        if (key.QueryBool(name, value) != ERROR_SUCCESS)
            return false;
        Member<BYTE>(field, owner) = value ? 1 : 0;
        return true;
    }
    case ETFieldType::Int: {
        int value = 0;
        if (key.QueryInt(name, value) != ERROR_SUCCESS || !IsChoice(field, value))
            return false;
        Member<int>(field, owner) = value;
        return true;
    }
    case ETFieldType::Text: return key.QueryString(name, Member<CString>(field, owner)) == ERROR_SUCCESS;
    case ETFieldType::Object: return false;
    }
    return false;
}

} // namespace

void StoreFields(CArchive& ar, const CModelDescription& description, void* owner)
{
    for (const CModelField& field : description.Fields())
        StoreField(ar, field, owner);
}

void LoadFields(CArchive& ar, const CModelDescription& description, void* owner, int version)
{
    for (const CModelField& field : description.Fields()) {
        if (field.sinceVersion <= version)
            LoadField(ar, field, owner);
    }
}

void CopyFields(const CModelDescription& description, const void* from, void* to)
{
    void* source = const_cast<void*>(from);
    for (const CModelField& field : description.Fields()) {
        switch (field.type) {
        case ETFieldType::Double: Member<double>(field, to) = Member<double>(field, source); break;
        case ETFieldType::Bool: Member<BYTE>(field, to) = Member<BYTE>(field, source); break;
        case ETFieldType::Int: Member<int>(field, to) = Member<int>(field, source); break;
        case ETFieldType::Text: Member<CString>(field, to) = Member<CString>(field, source); break;
        case ETFieldType::Object: break;
        }
    }
}

void SaveFieldsToRegistry(HKEY root, const CString& key, const CModelDescription& description, void* owner)
{
    CRegistryKey registryKey;
    if (registryKey.Create(key, root) != ERROR_SUCCESS)
        return;
    for (const CModelField& field : description.Fields()) {
        if (field.inRegistry)
            SaveField(registryKey, field, owner);
    }
}

void LoadFieldsFromRegistry(HKEY root, const CString& key, const CModelDescription& description, void* owner)
{
    CRegistryKey registryKey;
    if (registryKey.Open(key, root) != ERROR_SUCCESS)
        return;
    for (const CModelField& field : description.Fields()) {
        if (!field.inRegistry || LoadFieldAs(registryKey, field.registryName, field, owner))
            continue;
        if (!field.registryFallbackName.IsEmpty())
            LoadFieldAs(registryKey, field.registryFallbackName, field, owner);
    }
}

BOOL GetFieldValue(const CModelDescription& description, const void* owner, int valueId, double& value)
{
    const CModelField* field = description.FindByValueId(valueId);
    if (field == nullptr)
        return FALSE;
    void* fields = const_cast<void*>(owner);
    switch (field->type) {
    case ETFieldType::Double: value = Member<double>(*field, fields); return TRUE;
    case ETFieldType::Bool: value = Member<BYTE>(*field, fields) != 0 ? 1.0 : 0.0; return TRUE;
    case ETFieldType::Int: value = Member<int>(*field, fields); return TRUE;
    case ETFieldType::Text:
    case ETFieldType::Object: return FALSE;
    }
    return FALSE;
}
