#pragma once
// CArchive: the platform's binary stream of primitives, strings, counts and objects.
// Little-endian; objects carry class records and back-references (see WriteObject).

#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* file, UINT mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    void Flush();
    void Close();

    // Reads up to count bytes and answers how many were read.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Throws endOfFile unless that many bytes remain to be read: sizes read from the
    // stream are checked with it before anything is allocated.
    void EnsureAvailable(ULONGLONG bytes);

    CArchive& operator<<(BYTE value) { return WriteRaw(value); }
    CArchive& operator<<(WORD value) { return WriteRaw(value); }
    CArchive& operator<<(SHORT value) { return WriteRaw(value); }
    CArchive& operator<<(LONG value) { return WriteRaw(value); }
    CArchive& operator<<(DWORD value) { return WriteRaw(value); }
    CArchive& operator<<(LONGLONG value) { return WriteRaw(value); }
    CArchive& operator<<(ULONGLONG value) { return WriteRaw(value); }
    CArchive& operator<<(char value) { return WriteRaw(value); }
    CArchive& operator<<(float value) { return WriteRaw(value); }
    CArchive& operator<<(double value) { return WriteRaw(value); }
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }
    // Widths must be chosen explicitly: these would silently take the wrong size.
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;

    CArchive& operator>>(BYTE& value) { return ReadRaw(value); }
    CArchive& operator>>(WORD& value) { return ReadRaw(value); }
    CArchive& operator>>(SHORT& value) { return ReadRaw(value); }
    CArchive& operator>>(LONG& value) { return ReadRaw(value); }
    CArchive& operator>>(DWORD& value) { return ReadRaw(value); }
    CArchive& operator>>(LONGLONG& value) { return ReadRaw(value); }
    CArchive& operator>>(ULONGLONG& value) { return ReadRaw(value); }
    CArchive& operator>>(char& value) { return ReadRaw(value); }
    CArchive& operator>>(float& value) { return ReadRaw(value); }
    CArchive& operator>>(double& value) { return ReadRaw(value); }
    CArchive& operator>>(CString& text);
    CArchive& operator>>(bool&) = delete;
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;

    void WriteCount(DWORD_PTR count);
    DWORD_PTR ReadCount();

    void WriteObject(const CObject* object);
    // Reads an object (or a reference to one read before, or NULL); with a requested
    // class, an object of another class raises badClass.
    CObject* ReadObject(const CRuntimeClass* requested);
    // Reads an object that the stream creates here; NULL or a reference to an object read
    // before raises badIndex. Owners of what they read use it.
    CObject* ReadNewObject(const CRuntimeClass* requested);

    // Objects stored under an old class name are created as the given class.
    void SetClassAlias(LPCSTR storedName, const CRuntimeClass* runtimeClass);

private:
    template <class T>
    CArchive& WriteRaw(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }
    template <class T>
    CArchive& ReadRaw(T& value)
    {
        ReadExactly(&value, sizeof value);
        return *this;
    }

    void ReadExactly(void* buffer, UINT count);
    ULONGLONG Remaining() const;
    void WriteClass(const CRuntimeClass* runtimeClass);
    // Answers the class of a new object, or NULL with objectTag set for a reference.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested, DWORD& objectTag);
    const CRuntimeClass* LoadClassRecord();
    // Creates an object of the class and lets it read itself.
    CObject* CreateAndLoad(const CRuntimeClass* runtimeClass);

    struct LoadedEntry {
        const CRuntimeClass* runtimeClass = nullptr;
        CObject* object = nullptr;
    };

    CFile* m_file;
    bool m_loading;
    bool m_closed = false;
    ULONGLONG m_loadEnd = 0;
    std::unordered_map<const void*, DWORD> m_storeMap;
    DWORD m_storeCount = 1;
    std::vector<LoadedEntry> m_loadArray;
    std::map<std::string, const CRuntimeClass*> m_aliases;
};

// Reads an object of class T (or a class derived from it).
template <class T>
CArchive& operator>>(CArchive& ar, T*& object)
    requires std::derived_from<T, CObject>
{
    object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
    return ar;
}
