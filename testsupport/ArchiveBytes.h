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

// The cause of the archive exception the object raises while reading the bytes; none when
// it reads them.
template <class T>
CArchiveException::Cause LoadCause(T& object, const Bytes& bytes)
{
    try {
        LoadBytes(object, bytes);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// Appends a value's raw little-endian bytes.
template <class V>
void AppendBytes(Bytes& bytes, V value)
{
    const auto* raw = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}
