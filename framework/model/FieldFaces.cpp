/*
 * Moves field values between an object and an archive, the registry, another object or a kept set
 * of values, driven by the description's field list. A switch on the archive form or the member
 * type picks the C++ type through which Member reaches the memory, so the described type must
 * match the real member. The archive holds bare values without names, so storing and loading
 * depend on the same field order and widths. Registry values are found by name, so one that cannot
 * be read there does not disturb the fields after it.
 */
#include "framework/model/FieldFaces.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/DropListInfoProvider.h"
#include "platform/gdi/LogFont.h"

#include <cmath>

namespace {

// Compares with the entries' item data, not their positions: a list with data 10 and 20 accepts 20
// and refuses 1. Without a list any value passes; an empty list refuses every value.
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

// Each form writes a fixed type that LoadField must read back in the same width, or the fields
// after it are read from the wrong bytes.
void StoreField(CArchive& ar, const CModelField& field, void* owner)
{
    switch (field.archive) {
    case ETArchiveForm::Double: ar << field.Member<double>(owner); break;
    // Both 16-bit forms write the same 0 or 1 and differ only in reading: a stored 2 gives 1 for
    // Bool16 but 0 for BoolIsOne16.
    case ETArchiveForm::Bool16:
    case ETArchiveForm::BoolIsOne16: ar << static_cast<WORD>(field.Member<BYTE>(owner) ? 1 : 0); break;
    case ETArchiveForm::Bool8: ar << static_cast<BYTE>(field.Member<BYTE>(owner) ? 1 : 0); break;
    // Only values from -32768 to 32767 survive the round trip through 16 bits; -1 goes out as
    // 0xFFFF.
    case ETArchiveForm::Enum16: ar << static_cast<WORD>(field.Member<int>(owner) & 0xFFFF); break;
    case ETArchiveForm::Int32: ar << static_cast<LONG>(field.Member<int>(owner)); break;
    case ETArchiveForm::Color32: ar << static_cast<DWORD>(field.Member<COLORREF>(owner)); break;
    case ETArchiveForm::Text: ar << field.Member<CString>(owner); break;
    case ETArchiveForm::Object: field.serializeObject(owner, ar); break;
    case ETArchiveForm::None: break;
    }
}

void LoadField(CArchive& ar, const CModelField& field, void* owner)
{
    // Locals of the archived width make each extraction consume just the bytes StoreField wrote;
    // conversion to the member's type follows.
    WORD word = 0;
    BYTE byte = 0;
    LONG number = 0;
    DWORD color = 0;
    switch (field.archive) {
    case ETArchiveForm::Double: LoadDoubleField(ar, field, owner); break;
    case ETArchiveForm::Bool16:
        ar >> word;
        field.Member<BYTE>(owner) = word != 0 ? 1 : 0;
        break;
    case ETArchiveForm::BoolIsOne16:
        ar >> word;
        field.Member<BYTE>(owner) = word == 1 ? 1 : 0;
        break;
    case ETArchiveForm::Bool8:
        ar >> byte;
        field.Member<BYTE>(owner) = byte != 0 ? 1 : 0;
        break;
    case ETArchiveForm::Enum16:
        ar >> word;
        // The SHORT cast restores the sign: 0xFFFF becomes -1, and 0x9C40, stored for 40000,
        // becomes -25536.
        field.Member<int>(owner) = static_cast<SHORT>(word);
        break;
    case ETArchiveForm::Int32:
        ar >> number;
        field.Member<int>(owner) = number;
        break;
    case ETArchiveForm::Color32:
        ar >> color;
        field.Member<COLORREF>(owner) = color;
        break;
    case ETArchiveForm::Text: ar >> field.Member<CString>(owner); break;
    case ETArchiveForm::Object: field.serializeObject(owner, ar); break;
    case ETArchiveForm::None: break;
    }
}

// The registry form follows the member type, not the archive form, so a field that is not archived
// can still be saved here.
void SaveField(CRegistryKey& key, const CModelField& field, void* owner)
{
    switch (field.type) {
    case ETFieldType::Double: key.SetDouble(field.registryName, field.Member<double>(owner)); break;
    case ETFieldType::Bool: key.SetBool(field.registryName, field.Member<BYTE>(owner) != 0); break;
    case ETFieldType::Int: key.SetInt(field.registryName, field.Member<int>(owner)); break;
    case ETFieldType::Text: key.SetString(field.registryName, field.Member<CString>(owner)); break;
    // The colour's bits pass through a signed int and are cast back in LoadFieldAs, so the pattern
    // is unchanged.
    case ETFieldType::Color: key.SetInt(field.registryName, static_cast<int>(field.Member<COLORREF>(owner))); break;
    case ETFieldType::Object:
    case ETFieldType::Font: break;
    }
}

// Reads the value under one name; FALSE when it cannot be taken.
bool LoadFieldAs(const CRegistryKey& key, const CString& name, const CModelField& field, void* owner)
{
    switch (field.type) {
    case ETFieldType::Double: {
        // Read into a local first: the member changes only once the value is accepted, and a
        // refusal leaves the old number in place.
        double value = 0.0;
        if (field.mayBeInfinite ? key.QueryDouble(name, value) != ERROR_SUCCESS || std::isnan(value)
                                : key.QueryFiniteDouble(name, value) != ERROR_SUCCESS)
            return false;
        field.Member<double>(owner) = value;
        return true;
    }
    case ETFieldType::Bool: {
        bool value = false;
        if (key.QueryBool(name, value) != ERROR_SUCCESS)
            return false;
        field.Member<BYTE>(owner) = value ? 1 : 0;
        return true;
    }
    case ETFieldType::Int: {
        int value = 0;
        // An integer that is not among the choices counts as unreadable, so the caller goes on to
        // the fallback name.
        if (key.QueryInt(name, value) != ERROR_SUCCESS || !IsChoice(field, value))
            return false;
        field.Member<int>(owner) = value;
        return true;
    }
    case ETFieldType::Text: return key.QueryString(name, field.Member<CString>(owner)) == ERROR_SUCCESS;
    case ETFieldType::Color: {
        int value = 0;
        if (key.QueryInt(name, value) != ERROR_SUCCESS)
            return false;
        field.Member<COLORREF>(owner) = static_cast<COLORREF>(value);
        return true;
    }
    case ETFieldType::Object:
    case ETFieldType::Font: return false;
    }
    // Reached only if the type holds a value outside the enumeration.
    return false;
}

} // namespace

void StoreFields(CArchive& ar, const CModelDescription& description, void* owner)
{
    // sinceVersion plays no part in storing: the fields are written in full, and only reading has
    // to cope with older, shorter records.
    for (const CModelField& field : description.Fields())
        StoreField(ar, field, owner);
}

// Every stored number is a dimension or a material value: none may be infinite or NaN, but
// for a result that may be infinite, and each is held to the limit its item keeps when typed.
void LoadDoubleField(CArchive& ar, const CModelField& field, void* owner)
{
    double value = 0.0;
    ar >> value;
    // NaN must be caught here, even where infinity is allowed: it compares false with everything,
    // so the limit checks below would let it through.
    if (std::isnan(value) || (std::isinf(value) && !field.mayBeInfinite))
        throw CArchiveValueException(field.label.str(), "is not a finite number");
    // Both limits refuse negative numbers, minus infinity included; -0.0 passes here and counts as
    // zero in the next check.
    if (field.limit != ETItemLimit::None && value < 0.0)
        throw CArchiveValueException(field.label.str(), "is less than zero");
    if (field.limit == ETItemLimit::AboveZero && value == 0.0 && !field.storesZero)
        throw CArchiveValueException(field.label.str(), "is zero");
    // The member is assigned only after the checks, so a refused number leaves this field alone,
    // while fields read before it keep their new values.
    field.Member<double>(owner) = value;
}

void LoadFields(CArchive& ar, const CModelDescription& description, void* owner, int version)
{
    for (const CModelField& field : description.Fields()) {
        // A field newer than the record has no bytes in it: reading a field of version 2 from a
        // version 1 record would consume what belongs to the next field.
        if (field.sinceVersion <= version)
            LoadField(ar, field, owner);
    }
}

void CopyFields(const CModelDescription& description, const void* from, void* to)
{
    // Locate takes a non-const owner; the source is only read.
    void* source = const_cast<void*>(from);
    for (const CModelField& field : description.Fields()) {
        // Assignment through the real type lets strings and fonts copy themselves, which a copy of
        // raw bytes would not do.
        switch (field.type) {
        case ETFieldType::Double: field.Member<double>(to) = field.Member<double>(source); break;
        case ETFieldType::Bool: field.Member<BYTE>(to) = field.Member<BYTE>(source); break;
        case ETFieldType::Int: field.Member<int>(to) = field.Member<int>(source); break;
        case ETFieldType::Text: field.Member<CString>(to) = field.Member<CString>(source); break;
        case ETFieldType::Color: field.Member<COLORREF>(to) = field.Member<COLORREF>(source); break;
        case ETFieldType::Font: field.Member<CLogFont>(to) = field.Member<CLogFont>(source); break;
        // Nothing here knows the contained object's type, only how to serialize it, so it cannot
        // be assigned.
        case ETFieldType::Object: break;
        }
    }
}

// Keeps one slot per field at the field's own index, so PutBack can pair them again; a contained
// object leaves its slot at the defaults to hold the numbering. The description is held by
// reference and must outlive this object.
CFieldValues::CFieldValues(const CModelDescription& description, const void* owner)
    : m_description(description), m_values(description.Fields().size())
{
    void* fields = const_cast<void*>(owner);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const CModelField& field = description.Fields()[i];
        TValue& value = m_values[i];
        switch (field.type) {
        case ETFieldType::Double: value.number = field.Member<double>(fields); break;
        case ETFieldType::Bool: value.flag = field.Member<BYTE>(fields); break;
        case ETFieldType::Int: value.integer = field.Member<int>(fields); break;
        case ETFieldType::Text: value.text = field.Member<CString>(fields); break;
        case ETFieldType::Color: value.color = field.Member<COLORREF>(fields); break;
        case ETFieldType::Font: value.font = field.Member<CLogFont>(fields); break;
        case ETFieldType::Object: break;
        }
    }
}

// The owner must be of the described class, but need not be the object the values were taken from.
void CFieldValues::PutBack(void* owner) const
{
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const CModelField& field = m_description.Fields()[i];
        const TValue& value = m_values[i];
        switch (field.type) {
        case ETFieldType::Double: field.Member<double>(owner) = value.number; break;
        case ETFieldType::Bool: field.Member<BYTE>(owner) = value.flag; break;
        case ETFieldType::Int: field.Member<int>(owner) = value.integer; break;
        case ETFieldType::Text: field.Member<CString>(owner) = value.text; break;
        case ETFieldType::Color: field.Member<COLORREF>(owner) = value.color; break;
        case ETFieldType::Font: field.Member<CLogFont>(owner) = value.font; break;
        case ETFieldType::Object: break;
        }
    }
}

void SaveFieldsToRegistry(HKEY root, const CString& key, const CModelDescription& description, void* owner)
{
    CRegistryKey registryKey;
    // Without a key the save ends quietly and nothing is written.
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
        // Passes over fields kept out of the registry and those just read; only a failed read goes
        // on to the fallback.
        if (!field.inRegistry || LoadFieldAs(registryKey, field.registryName, field, owner))
            continue;
        // Also tried when the first value exists but was refused, such as an integer outside its
        // list. The result is not needed, as no further name is left to try.
        if (!field.registryFallbackName.IsEmpty())
            LoadFieldAs(registryKey, field.registryFallbackName, field, owner);
    }
}

BOOL GetFieldValue(const CModelDescription& description, const void* owner, int valueId, double& value)
{
    // The output value is set only when TRUE is returned; an unknown identifier, or a text,
    // object, colour or font field, leaves it untouched.
    const CModelField* field = description.FindByValueId(valueId);
    if (field == nullptr)
        return FALSE;
    void* fields = const_cast<void*>(owner);
    switch (field->type) {
    case ETFieldType::Double: value = field->Member<double>(fields); return TRUE;
    case ETFieldType::Bool: value = field->Member<BYTE>(fields) != 0 ? 1.0 : 0.0; return TRUE;
    case ETFieldType::Int: value = field->Member<int>(fields); return TRUE;
    case ETFieldType::Text:
    case ETFieldType::Object:
    case ETFieldType::Color:
    case ETFieldType::Font: return FALSE;
    }
    return FALSE;
}
