#pragma once
// CMap: the platform's hash map. Iteration runs bucket by bucket (0 upward) and, within a
// bucket, from the most recently added key; the hash functions are the platform's, so the
// order in which a map hands out its keys is the order users of the platform saw.

#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

struct __POSITION;
using POSITION = __POSITION*;
inline POSITION const BEFORE_START_POSITION = reinterpret_cast<POSITION>(-1);

// Integral keys and pointers: the platform's multiplicative (Park-Miller) hash.
template <class KEY>
UINT HashKey(KEY key)
    requires(std::is_integral_v<KEY> || std::is_enum_v<KEY> || std::is_pointer_v<KEY>)
{
    std::int32_t value = 0;
    if constexpr (std::is_pointer_v<KEY>)
        value = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(key));
    else
        value = static_cast<std::int32_t>(key);
    const std::ldiv_t parts = std::ldiv(value, 127773);
    long remainder = 16807 * parts.rem - 2836 * parts.quot;
    if (remainder < 0)
        remainder += 2147483647;
    return static_cast<UINT>(remainder);
}

// Text keys: the platform's hash over the (signed) characters.
UINT HashKey(const char* key);
inline UINT HashKey(const CString& key) { return HashKey(key.GetString()); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    explicit CMap(INT_PTR blockSize = 10) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    virtual ~CMap() { RemoveAll(); }

    // Sets the number of buckets; only takes effect while the map is empty, and never to 0.
    void InitHashTable(UINT hashSize)
    {
        if (m_count != 0 || hashSize == 0)
            return;
        m_buckets.clear();
        m_hashSize = hashSize;
    }
    UINT GetHashTableSize() const { return m_hashSize; }
    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const Association* found = Find(key);
        if (found == nullptr)
            return FALSE;
        value = found->value;
        return TRUE;
    }

    VALUE& operator[](ARG_KEY key)
    {
        if (Association* found = Find(key))
            return found->value;
        if (m_buckets.empty())
            m_buckets.resize(m_hashSize);
        const UINT hash = HashKey(key);
        std::unique_ptr<Association>& head = m_buckets[hash % m_hashSize];
        // Braced: clang before 16 cannot make_unique an aggregate.
        head = std::unique_ptr<Association>(new Association{std::move(head), hash, KEY(key), VALUE()});
        ++m_count;
        return head->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        for (std::unique_ptr<Association>* link = &m_buckets[HashKey(key) % m_hashSize]; *link; link = &(*link)->next) {
            if ((*link)->key == key) {
                *link = std::move((*link)->next);
                --m_count;
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll()
    {
        // Unlinked one by one: a long chain must not unwind as deep recursion.
        for (std::unique_ptr<Association>& head : m_buckets) {
            while (head)
                head = std::move(head->next);
        }
        m_buckets.clear();
        m_count = 0;
    }

    POSITION GetStartPosition() const { return m_count == 0 ? nullptr : BEFORE_START_POSITION; }

    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        const Association* current = reinterpret_cast<const Association*>(position);
        if (position == BEFORE_START_POSITION)
            current = FirstFrom(0);
        key = current->key;
        value = current->value;
        const Association* next = current->next ? current->next.get() : FirstFrom(current->hash % m_hashSize + 1);
        position = reinterpret_cast<POSITION>(const_cast<Association*>(next));
    }

private:
    struct Association {
        std::unique_ptr<Association> next;
        UINT hash;
        KEY key;
        VALUE value;
    };

    Association* Find(ARG_KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (Association* a = m_buckets[HashKey(key) % m_hashSize].get(); a != nullptr; a = a->next.get()) {
            if (a->key == key)
                return a;
        }
        return nullptr;
    }

    const Association* FirstFrom(UINT bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket])
                return m_buckets[bucket].get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Association>> m_buckets;
    UINT m_hashSize = 17;
    INT_PTR m_count = 0;
};
