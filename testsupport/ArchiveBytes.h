#pragma once
// Archive round trips in memory for tests: what an object's Serialize writes, reading it
// back, and building the expected bytes by hand.

#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"

#include <string_view>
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

// A string shorter than 255 characters as the archive writes it: its length, then its characters.
inline void AppendShortString(Bytes& bytes, const char* text)
{
    const std::string_view characters(text);
    bytes.push_back(static_cast<BYTE>(characters.size()));
    bytes.insert(bytes.end(), characters.begin(), characters.end());
}

// The record that introduces a class the first time an object of it is written: the new-class
// tag, the schema, the name's length and its characters.
inline void AppendNewClass(Bytes& bytes, const char* className, WORD schema = 0)
{
    const std::string_view name(className);
    AppendBytes(bytes, WORD(0xFFFF));
    AppendBytes(bytes, schema);
    AppendBytes(bytes, static_cast<WORD>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
}

// A reference to a class introduced before, by its position in the archive's count of
// classes and objects.
inline void AppendClassReference(Bytes& bytes, WORD index)
{
    AppendBytes(bytes, static_cast<WORD>(0x8000 | index));
}
