#pragma once
// Archive round trips in memory for tests: what an object's Serialize writes, reading it
// back, and building the expected bytes by hand.

#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"

#include <vector>

using Bytes = std::vector<BYTE>;

// The bytes that the object's own Serialize writes.
template <class T>
Bytes StoreBytes(T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
    }
    return file.GetData();
}

// Lets the object read itself from the bytes.
template <class T>
void LoadBytes(T& object, const Bytes& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// Appends a value's raw little-endian bytes.
template <class V>
void AppendBytes(Bytes& bytes, V value)
{
    const auto* raw = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}
