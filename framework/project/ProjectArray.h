#pragma once
// The projects of one project type; owns them. Its record: version 1, the type id, then the
// projects with their classes and the key table of the typed array.

#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/project/Project.h"
#include "platform/mfc/Object.h"

class CProjectArray : public CObject, public CTypedObPtrArrayEx<CProject> {
    DECLARE_SERIAL(CProjectArray)
public:
    // The type id of an array made by an archive until its record is read.
    static constexpr int kUnreadTypeId = 98989;

    explicit CProjectArray(int typeId = kUnreadTypeId) : m_typeId(typeId) {}
    ~CProjectArray() override { DeleteAll(); }
    CProjectArray(const CProjectArray&) = delete;
    CProjectArray& operator=(const CProjectArray&) = delete;

    int GetTypeId() const { return m_typeId; }
    // Deletes every project, the last first, and empties the array.
    void DeleteAll();
    // Deletes the project at the index; later projects move down by one.
    void DeleteAt(INT_PTR index);

    // Reading replaces the projects held before; a version other than 1 raises badSchema.
    void Serialize(CArchive& ar) override;

private:
    int m_typeId;
};
