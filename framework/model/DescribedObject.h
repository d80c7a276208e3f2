#pragma once
// An object whose stored fields are described once (see CModelDescription): its versioned
// archive record, its registry defaults and its values by identifier come from that.

#include "framework/model/FieldFaces.h"

class CDescribedObject {
public:
    virtual ~CDescribedObject() = default;

    virtual const CModelDescription& GetDescription() const = 0;
    // The archive version this class writes.
    virtual int GetVersion() const { return 1; }
    // TRUE when the override wrote the record itself.
    virtual BOOL StoreOverride(CArchive& ar) { return FALSE; }
    // TRUE when the override read a record of that version itself.
    virtual BOOL LoadOldVersion(CArchive& ar, int version) { return FALSE; }
    // Runs after every load.
    virtual void AfterLoad(int version) {}

    // The version, then the fields; a version outside 1 to GetVersion raises badSchema.
    void SerializeRecord(CArchive& ar);
    // SerializeRecord, reading all or nothing: a record cut short or of another version leaves
    // the fields as they were (a contained object keeps to its own rule).
    void SerializeWholeRecord(CArchive& ar);
    void SaveFieldsTo(HKEY root, const CString& key);
    void LoadFieldsFrom(HKEY root, const CString& key);
    // Copies the fields (not contained objects) of another object of the same class.
    void CopyFieldsFrom(const CDescribedObject& other);
    // The described field served under the identifier; 0.0 when none is.
    double GetDescribedValue(int valueId) const;

protected:
    // Whether an unknown version is shown to the user ("Warning:  Unknown version of <class>
    // encountered in file") before badSchema is raised.
    virtual BOOL WarnsOfUnknownVersions() const { return FALSE; }
    // Reads a record's version: one outside 1 to `highest` raises badSchema. Records that
    // nest another record's version read it with this too.
    int ReadVersion(CArchive& ar, int highest) const;

    // The object the description's members belong to: `return this;` in the class that
    // builds the description.
    virtual void* FieldOwner() = 0;
    const void* FieldOwner() const { return const_cast<CDescribedObject*>(this)->FieldOwner(); }
};
