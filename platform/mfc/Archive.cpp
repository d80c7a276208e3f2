/*
 * Stores and loads numbers, strings and object graphs as a compact binary stream over a CFile.
 * Classes and objects share one running numbering, kept in m_storeMap when storing and m_loadArray
 * when loading, so that a repeated class or object is written as its number. Both directions must
 * hand out numbers in the same order: a new class first, then the object, then whatever its
 * Serialize reaches. Reading goes from ReadObject or ReadNewObject through ReadClass to
 * CreateAndLoad. Bad data and use in the wrong direction are reported as CArchiveException.
 */
#include "platform/mfc/Archive.h"

#include "platform/mfc/File.h"

#include <bit>
#include <cstring>
#include <memory>

static_assert(std::endian::native == std::endian::little, "the archive is written in the host's byte order");

namespace {

// An object starts with a WORD tag. 0 is a null pointer, 0xFFFF a class seen for the first time,
// and the top bit marks a known class, as in 0x8003 for number 3. Other values are object numbers.
// 0x7FFF says that a DWORD with the number follows, so the short form ends at 0x7FFE.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr WORD kBigObjectTag = 0x7FFF;
// The limit itself is excluded, so the longest name accepted on loading has 63 characters.
constexpr std::size_t kMaxClassNameLength = 64;

} // namespace

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_loading((mode & load) != 0)
{
    if (m_loading) {
        // The end is taken once, here, and the later checks for remaining bytes use it.
        m_loadEnd = file->GetLength();
        // Entry 0 stands for the null pointer, so a tag of 0 finds a null object and real numbers
        // start at 1.
        m_loadArray.push_back({});
    }
}

// An archive still open is closed here, which uses the file, so the file must outlive it.
CArchive::~CArchive()
{
    if (m_closed)
        return;
    try {
        Close();
    } catch (const CException&) {
        // A destructor cannot report; callers who care call Close themselves.
    }
}

void CArchive::Flush()
{
    if (!m_loading)
        m_file->Flush();
}

void CArchive::Close()
{
    // Set before flushing: if Flush throws, the destructor does not try a second time.
    m_closed = true;
    Flush();
}

// May return fewer bytes than asked for; ReadExactly turns that into an endOfFile exception.
UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    return m_file->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    m_file->Write(buffer, count);
}

ULONGLONG CArchive::Remaining() const
{
    const ULONGLONG position = m_file->GetPosition();
    // A position beyond the end counts as nothing left, which keeps the unsigned subtraction from
    // wrapping round.
    return position < m_loadEnd ? m_loadEnd - position : 0;
}

void CArchive::EnsureAvailable(ULONGLONG bytes)
{
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    if (bytes > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::ReadExactly(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile);
}

// The length takes one, three or seven bytes: 254 is FE, 255 is FF FF 00, and 65534 already needs
// FF FF FF and a DWORD, because 0xFFFE in the WORD marks a wide-character string.
CArchive& CArchive::operator<<(const CString& text)
{
    const auto length = static_cast<ULONGLONG>(text.GetLength());
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    }
    Write(text.GetString(), static_cast<UINT>(length));
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    BYTE shortLength = 0;
    *this >> shortLength;
    ULONGLONG length = shortLength;
    if (shortLength == 0xFF) {
        WORD wordLength = 0;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == 0xFFFE)
            throw CArchiveException(CArchiveException::genericException, "wide-character string");
        if (wordLength == 0xFFFF) {
            DWORD longLength = 0;
            *this >> longLength;
            length = longLength;
        }
    }
    // Checked before the buffer is made, so that a damaged length, which can reach 4 GB, fails
    // here and not in the allocation.
    EnsureAvailable(length);
    std::string characters(static_cast<std::size_t>(length), '\0');
    ReadExactly(characters.data(), static_cast<UINT>(length));
    // Assigned last, so text keeps its old value when a read fails.
    text = CString(std::move(characters));
    return *this;
}

// Counts up to 65534 take a WORD. 65535 is the mark for a longer count, so it is itself written as
// FF FF followed by a DWORD.
void CArchive::WriteCount(DWORD_PTR count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(count);
}

DWORD_PTR CArchive::ReadCount()
{
    WORD shortCount = 0;
    *this >> shortCount;
    if (shortCount != 0xFFFF)
        return shortCount;
    DWORD count = 0;
    *this >> count;
    return count;
}

// Lets a stored class name load as another class. LoadClassRecord looks here before the registered
// names, so an alias must be set before the first object of that class is read. A second call for
// the same name replaces the first.
void CArchive::SetClassAlias(LPCSTR storedName, const CRuntimeClass* runtimeClass)
{
    m_aliases[storedName] = runtimeClass;
}

void CArchive::WriteObject(const CObject* object)
{
    if (object == nullptr) {
        *this << kNullTag;
        return;
    }
    const auto known = m_storeMap.find(object);
    // Objects are recognised by address, so they must stay alive while the archive is storing: a
    // new object at a freed address would be written as the old one.
    if (known != m_storeMap.end()) {
        if (known->second < kBigObjectTag)
            *this << static_cast<WORD>(known->second);
        else
            *this << kBigObjectTag << known->second;
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Numbered before Serialize, so an object that refers back to itself is written as a number
    // instead of recursing without end.
    m_storeMap[object] = m_storeCount++;
    // Serialize serves both directions and is therefore not const; the cast lets a const object be
    // stored.
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    // Schema 0xFFFF marks a class that cannot be stored.
    if (runtimeClass->m_wSchema == 0xFFFF)
        throw CArchiveException(CArchiveException::badClass, runtimeClass->m_lpszClassName);
    const auto known = m_storeMap.find(runtimeClass);
    if (known != m_storeMap.end()) {
        // The flag tells a class number from an object number: class 1 becomes 0x8001, or
        // 0x80000001 in the long form.
        if (known->second < kBigObjectTag)
            *this << static_cast<WORD>(kClassTag | known->second);
        else
            *this << kBigObjectTag << (kBigClassTag | known->second);
        return;
    }
    const auto nameLength = static_cast<WORD>(std::strlen(runtimeClass->m_lpszClassName));
    *this << kNewClassTag << static_cast<WORD>(runtimeClass->m_wSchema) << nameLength;
    Write(runtimeClass->m_lpszClassName, nameLength);
    // The class takes its number before its first object does, which is the order ReadClass and
    // CreateAndLoad follow.
    m_storeMap[runtimeClass] = m_storeCount++;
}

// Returns a new object, one loaded earlier, or null. A repeated number gives the same pointer
// again, so callers can share an object and must not each delete it.
CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    DWORD objectTag = 0;
    const CRuntimeClass* runtimeClass = ReadClass(requested, objectTag);
    if (runtimeClass != nullptr)
        return CreateAndLoad(runtimeClass);
    // A number can be in range and still name a class, or an object dropped after a failed load.
    // Both have a null object pointer, which is valid for entry 0 alone.
    if (objectTag >= m_loadArray.size() || (objectTag != 0 && m_loadArray[objectTag].object == nullptr))
        throw CArchiveException(CArchiveException::badIndex);
    CObject* object = m_loadArray[objectTag].object;
    if (object != nullptr && requested != nullptr && !object->IsKindOf(requested))
        throw CArchiveException(CArchiveException::badClass, object->GetRuntimeClass()->m_lpszClassName);
    return object;
}

// For callers that need an object of their own: a null tag or a number already seen is refused as
// badIndex.
CObject* CArchive::ReadNewObject(const CRuntimeClass* requested)
{
    DWORD objectTag = 0;
    const CRuntimeClass* runtimeClass = ReadClass(requested, objectTag);
    if (runtimeClass == nullptr)
        throw CArchiveException(CArchiveException::badIndex);
    return CreateAndLoad(runtimeClass);
}

CObject* CArchive::CreateAndLoad(const CRuntimeClass* runtimeClass)
{
    // Held here until loading succeeds, then released to the caller.
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    if (!object)
        throw CArchiveException(CArchiveException::badClass, runtimeClass->m_lpszClassName);
    // The first entry to clear if Serialize throws, as objects read inside it follow from here on.
    const std::size_t index = m_loadArray.size();
    // Entered before Serialize, as the writer does, so that references back to this object can be
    // resolved while it is loading.
    m_loadArray.push_back({nullptr, object.get()});
    try {
        object->Serialize(*this);
    } catch (...) {
        // The object goes, and with it what it read so far: none of it may be referred to.
        for (std::size_t i = index; i < m_loadArray.size(); ++i)
            m_loadArray[i].object = nullptr;
        // The entries stay in the list with null objects, so the numbers after them do not shift
        // and a later reference to one is refused.
        throw;
    }
    return object.release();
}

// Returns the class of an object that follows in the stream, or null when the tag names an object
// directly; objectTag then holds its number.
const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, DWORD& objectTag)
{
    WORD tag = 0;
    *this >> tag;
    // The short form is widened to the long one by moving bit 15 to bit 31, so 0x8003 becomes
    // 0x80000003 and one test serves both.
    if (tag == kBigObjectTag)
        *this >> objectTag;
    else
        objectTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);

    const CRuntimeClass* runtimeClass = nullptr;
    // Must come before the test of the class bit, which 0xFFFF has set as well.
    if (tag == kNewClassTag) {
        runtimeClass = LoadClassRecord();
        m_loadArray.push_back({runtimeClass, nullptr});
    } else if ((objectTag & kBigClassTag) != 0) {
        const DWORD index = objectTag & ~kBigClassTag;
        // Entries for objects have no runtime class, so a class tag that points at one of them is
        // refused.
        if (index == 0 || index >= m_loadArray.size() || m_loadArray[index].runtimeClass == nullptr)
            throw CArchiveException(CArchiveException::badIndex);
        runtimeClass = m_loadArray[index].runtimeClass;
    } else {
        return nullptr;
    }
    // Checked before anything is created, so an object of an unwanted type is not built.
    if (requested != nullptr && !runtimeClass->IsDerivedFrom(requested))
        throw CArchiveException(CArchiveException::badClass, runtimeClass->m_lpszClassName);
    return runtimeClass;
}

const CRuntimeClass* CArchive::LoadClassRecord()
{
    WORD schema = 0;
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    // Refused before the buffer is made and the name is read.
    if (nameLength >= kMaxClassNameLength)
        throw CArchiveException(CArchiveException::badClass);
    std::string name(nameLength, '\0');
    ReadExactly(name.data(), nameLength);

    const auto alias = m_aliases.find(name);
    const CRuntimeClass* runtimeClass = alias != m_aliases.end() ? alias->second : CRuntimeClass::FromName(name.c_str());
    if (runtimeClass == nullptr)
        throw CArchiveException(CArchiveException::badClass, name);
    // Versions must match exactly. With an alias, it is the schema of the replacing class that the
    // stored one is compared with.
    if (runtimeClass->m_wSchema != schema)
        throw CArchiveException(CArchiveException::badSchema, name);
    return runtimeClass;
}
