#pragma once
// What a description does with the fields of one object: archive them, keep them as
// registry defaults, and serve them by value identifier. `owner` is the object the
// description was built for.

#include "framework/model/ModelDescription.h"
#include "platform/gdi/LogFont.h"
#include "platform/win32/Registry.h"

#include <vector>

// Writes every archived field in order.
void StoreFields(CArchive& ar, const CModelDescription& description, void* owner);
// Reads the fields that an archive of that version holds; the others keep their values.
// A number that is not finite or that its item's limit refuses raises CArchiveValueException.
void LoadFields(CArchive& ar, const CModelDescription& description, void* owner, int version);

// Reads one number of the field, as LoadFields does, for layouts the description does not
// hold; a number that is not finite or that its item's limit refuses raises
// CArchiveValueException.
void LoadDoubleField(CArchive& ar, const CModelField& field, void* owner);

// Copies every field but contained objects from one object of the class to another.
void CopyFields(const CModelDescription& description, const void* from, void* to);

// The values of every field but contained objects, kept to be put back.
class CFieldValues {
public:
    CFieldValues(const CModelDescription& description, const void* owner);
    void PutBack(void* owner) const;

private:
    struct TValue {
        double number = 0.0;
        int integer = 0;
        BYTE flag = 0;
        CString text;
        COLORREF color = 0;
        CLogFont font;
    };

    const CModelDescription& m_description;
    std::vector<TValue> m_values;
};

// Creates the key and writes one value per registry field.
void SaveFieldsToRegistry(HKEY root, const CString& key, const CModelDescription& description, void* owner);
// Reads what the key holds; a missing key, a missing value, a value of the wrong type or
// size, a number that is not finite and an enumeration outside its list leave the field
// as it was.
void LoadFieldsFromRegistry(HKEY root, const CString& key, const CModelDescription& description, void* owner);

// The field served under the identifier as a number (a bool as 1 or 0); FALSE when the
// description serves no field under it.
BOOL GetFieldValue(const CModelDescription& description, const void* owner, int valueId, double& value);
