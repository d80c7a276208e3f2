/*
 * Wraps a standard vector behind signed sizes and indexes. Element access by index passes through
 * Checked, which turns a signed index into a vector position or throws. Adding, inserting and
 * setting past the end copy the element first wherever the storage could move under a reference
 * into it. Serialize uses one path for both directions, choosing by the archive's mode, and leaves
 * the format of each element to StoreElement and LoadElement, which must stay mirror images of
 * each other.
 */
#pragma once
// CArray: the platform's growable array. An index outside the array raises CInvalidArgException.
// The elements' storage comes from the allocator, the standard one unless another is named.

#include "platform/mfc/Archive.h"
#include "platform/mfc/Exceptions.h"
#include "platform/win32/WinTypes.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&, class TAllocator = std::allocator<TYPE>>
class CArray {
public:
    CArray() = default;
    virtual ~CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // An empty array answers -1, so a loop running up to this bound does not start.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }

    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0)
            throw CInvalidArgException();
        // Shrinking destroys the elements at the end; growing adds value-initialised ones, so
        // numbers start at zero.
        m_items.resize(static_cast<std::size_t>(newSize));
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    const TYPE& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_items[Checked(index)]; }
    TYPE& ElementAt(INT_PTR index) { return m_items[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_items[Checked(index)] = element; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    // The pointer bypasses the index check and holds only until the storage is reallocated.
    const TYPE* GetData() const { return m_items.data(); }
    TYPE* GetData() { return m_items.data(); }

    // The element may be one of this array's own: it is copied before the array grows.
    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            throw CInvalidArgException();
        TYPE copy(element);
        // Setting index 7 in an array of 3 makes 8 elements, with 3 to 6 value-initialised.
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        m_items[static_cast<std::size_t>(index)] = std::move(copy);
    }
    INT_PTR Add(ARG_TYPE element)
    {
        // The first growth makes room for 4 at once, as the platform's arrays do; the element
        // may be one of this array's own, so it is copied first.
        if (m_items.size() == m_items.capacity() && m_items.size() < kFirstRoom) {
            TYPE copy(element);
            m_items.reserve(kFirstRoom);
            m_items.push_back(std::move(copy));
            return GetUpperBound();
        }
        m_items.push_back(element);
        return GetUpperBound();
    }
    INT_PTR Append(const CArray& other)
    {
        // The old size is the index of the first appended element: appending to 3 elements answers
        // 3.
        const INT_PTR first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }

    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            throw CInvalidArgException();
        // Both the resize and the insert can move or shift the elements, so a reference into this
        // array would no longer name the same value.
        const TYPE copy(element);
        // An index past the end is padded first: inserting one element at 5 into an array of 2
        // fills 2 to 4 with value-initialised elements and leaves a size of 6.
        if (index > GetSize())
            m_items.resize(static_cast<std::size_t>(index));
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), copy);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // With 5 elements, removing 2 at index 3 is accepted and removing 3 there throws. A count
        // of 0 is accepted even at the end.
        if (index < 0 || count < 0 || index + count > GetSize())
            throw CInvalidArgException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    // The count, then the elements: plain values as their bytes, others one by one.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar.WriteCount(m_items.size());
            for (const TYPE& item : m_items)
                StoreElement(ar, item);
            return;
        }
        const DWORD_PTR count = ar.ReadCount();
        // An element that is not plain bytes is taken to need at least one byte, as its real size
        // is unknown until it is read. A count of 1000 four-byte values requires 4000 bytes to
        // remain.
        ar.EnsureAvailable(count * (std::is_trivially_copyable_v<TYPE> ? sizeof(TYPE) : 1));
        // The elements gather in a local vector, so an exception halfway leaves the array's
        // previous contents in place.
        std::vector<TYPE, TAllocator> items;
        for (DWORD_PTR i = 0; i < count; ++i) {
            TYPE item{};
            LoadElement(ar, item);
            items.push_back(std::move(item));
        }
        m_items = std::move(items);
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static constexpr std::size_t kFirstRoom = 4;

    static void StoreElement(CArchive& ar, const TYPE& item)
    {
        // The bytes written are the in-memory layout, padding included, so changing the members of
        // a plain struct changes the stored format.
        if constexpr (std::is_trivially_copyable_v<TYPE>)
            ar.Write(&item, sizeof(TYPE));
        else
            ar << item;
    }
    static void LoadElement(CArchive& ar, TYPE& item)
    {
        if constexpr (std::is_trivially_copyable_v<TYPE>) {
            // Read may answer fewer bytes than asked for without throwing, so a partly filled
            // element has to be caught here.
            if (ar.Read(&item, sizeof(TYPE)) != sizeof(TYPE))
                throw CArchiveException(CArchiveException::endOfFile);
        } else {
            ar >> item;
        }
    }

    std::size_t Checked(INT_PTR index) const
    {
        // The test is made on the signed value; cast first, -1 would become a huge position.
        if (index < 0 || index >= GetSize())
            throw CInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE, TAllocator> m_items;
};
