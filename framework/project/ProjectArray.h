#pragma once
// The projects of one project type; owns them. Its record: version 1, the type id, then the
// projects with their classes and the key table of the typed array.

#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/project/Project.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/OwningPtrArray.h"

class CProjectArray : public CObject, public COwningPtrArray<CProject, CTypedObPtrArrayEx<CProject>> {
    DECLARE_SERIAL(CProjectArray)
public:
    // The type id of an array made by an archive until its record is read.
    static constexpr int kUnreadTypeId = 98989;

    explicit CProjectArray(int typeId = kUnreadTypeId) : m_typeId(typeId) {}

    int GetTypeId() const { return m_typeId; }

    // Reading replaces the projects held before; a version other than 1 raises badSchema.
    void Serialize(CArchive& ar) override;

private:
    int m_typeId;
};
