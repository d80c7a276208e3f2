#pragma once
// What the record harnesses check of an object that loaded: every described number is
// finite, and the record it writes reads back to the same record.

#include "framework/model/ModelDescription.h"
#include "fuzz/FuzzSupport.h"
#include "platform/mfc/File.h"

#include <cmath>
#include <vector>

template <class T>
std::vector<BYTE> StoredBytes(T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
    }
    return file.GetData();
}

template <class T>
void LoadStoredBytes(T& object, const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

inline void CheckFiniteFields(const CModelDescription& description, void* owner)
{
    for (const CModelField& field : description.Fields()) {
        if (field.type == ETFieldType::Double)
            FUZZ_CHECK(std::isfinite(*static_cast<double*>(field.Locate(owner))));
    }
}

// Stores the object, reads that back into a fresh one and stores again: the same bytes.
template <class T>
void CheckStoreReloadStore(T& loaded)
{
    const std::vector<BYTE> stored = StoredBytes(loaded);
    T reloaded;
    LoadStoredBytes(reloaded, stored);
    FUZZ_CHECK(StoredBytes(reloaded) == stored);
}
