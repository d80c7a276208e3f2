/*
 * Stores and loads the projects of one type behind a version number and type id.
 */
#include "framework/project/ProjectArray.h"

IMPLEMENT_SERIAL(CProjectArray, CObject, 0)

namespace {
constexpr DWORD kArrayVersion = 1;
}

void CProjectArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kArrayVersion << static_cast<LONG>(m_typeId);
        CTypedObPtrArrayEx<CProject>::Serialize(ar);
        return;
    }
    DWORD version = 0;
    ar >> version;
    // Checked before the type id or projects change, so an unknown version leaves the array as it
    // was.
    if (version != kArrayVersion)
        throw CArchiveException(CArchiveException::badSchema, "CProjectArray");
    LONG typeId = 0;
    ar >> typeId;
    m_typeId = typeId;
    DeleteAll();
    CTypedObPtrArrayEx<CProject>::Serialize(ar);
}
