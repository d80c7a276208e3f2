#pragma once
// A typed array of objects that archives its elements and, after them, a table of keys that
// other records use to refer to the elements; reading rebuilds the map from those keys to
// the elements read. The array owns nothing: collections built on it delete their elements.

#include "platform/mfc/Map.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/TypedPtrArray.h"

#include <cstdint>
#include <memory>
#include <vector>

// Reads a count and that many objects of class T that the stream creates here (no NULL, no
// object read before): all of them, or none when one fails.
template <class T>
std::vector<std::unique_ptr<T>> ReadNewObjects(CArchive& ar)
{
    const DWORD_PTR count = ar.ReadCount();
    ar.EnsureAvailable(count * sizeof(WORD));
    std::vector<std::unique_ptr<T>> elements;
    for (DWORD_PTR i = 0; i < count; ++i)
        elements.emplace_back(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
    return elements;
}

template <class T>
class CTypedObPtrArrayEx : public CTypedPtrArray<CObArray, T*> {
public:
    // Storing: the elements, the count again and one 32-bit key per element. The keys are
    // the positions counted from 1; older files hold addresses, which read just as well.
    // Loading: the elements (each a new T: no NULL, no element twice), then the key table;
    // all or nothing: on any failure the elements read are deleted and the array stays as it
    // was. On success they take the place of the elements held before, which are forgotten.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            CObArray::Serialize(ar);
            ar.WriteCount(static_cast<DWORD_PTR>(this->GetSize()));
            for (INT_PTR i = 0; i < this->GetSize(); ++i)
                ar << static_cast<DWORD>(i + 1);
            return;
        }
        std::vector<std::unique_ptr<T>> elements = ReadNewObjects<T>(ar);
        const std::vector<DWORD> keys = ReadKeys(ar);
        if (keys.size() < elements.size())
            throw CInvalidArgException();
        this->RemoveAll();
        m_addressMap.RemoveAll();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            m_addressMap[StoredAddress(keys[i])] = elements[i].get();
            this->Add(elements[i].release());
        }
    }

    // The element read for a key of the file, or NULL.
    T* Lookup(DWORD storedKey) const
    {
        T* element = nullptr;
        m_addressMap.Lookup(StoredAddress(storedKey), element);
        return element;
    }
    INT_PTR GetAddressMapCount() const { return m_addressMap.GetCount(); }

private:
    static T* StoredAddress(DWORD key) { return reinterpret_cast<T*>(static_cast<std::uintptr_t>(key)); }

    static std::vector<DWORD> ReadKeys(CArchive& ar)
    {
        const DWORD_PTR count = ar.ReadCount();
        ar.EnsureAvailable(count * sizeof(DWORD));
        std::vector<DWORD> keys(count);
        for (DWORD& key : keys)
            ar >> key;
        return keys;
    }

    CMap<T*, T*, T*, T*> m_addressMap;
};
