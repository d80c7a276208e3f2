#pragma once
// CInlineVector: an append-only list of plain records that keeps its first N in itself and
// moves to the heap only when it grows past them, so that the usual short list costs no
// allocation. Once on the heap, the inline room holds the heap's address, so the list is
// hardly larger than its inline records. Elements are copied bytewise; appending may move
// them all. The heap's allocator is the third parameter.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

template <class T, std::size_t N, class TAllocator = std::allocator<T>>
class CInlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
                      std::is_trivially_default_constructible_v<T>,
                  "only plain records are kept inline");
    static_assert(N > 0 && N <= UINT32_MAX / 2, "room for at least one record");

public:
    CInlineVector() = default;
    CInlineVector(const CInlineVector&) = delete;
    CInlineVector& operator=(const CInlineVector&) = delete;
    ~CInlineVector()
    {
        if (OnHeap())
            TAllocator().deallocate(m_heap, m_capacity);
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T* data() { return OnHeap() ? m_heap : m_inline; }
    const T* data() const { return OnHeap() ? m_heap : m_inline; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

    // Appends room for count more records, which the caller writes; the first of them.
    T* Append(std::size_t count)
    {
        while (m_size + count > m_capacity)
            Grow();
        T* first = data() + m_size;
        m_size += static_cast<std::uint32_t>(count);
        return first;
    }

    void push_back(const T& value)
    {
        // The value may be one of the records that growing moves.
        const T copy = value;
        if (m_size == m_capacity)
            Grow();
        data()[m_size++] = copy;
    }

private:
    bool OnHeap() const { return m_capacity > N; }

    // Out of line, so that an append that fits saves no registers for it.
    [[gnu::noinline]] void Grow()
    {
        const std::uint32_t capacity = 2 * m_capacity;
        T* heap = TAllocator().allocate(capacity);
        std::memcpy(static_cast<void*>(heap), static_cast<const void*>(data()), m_size * sizeof(T));
        if (OnHeap())
            TAllocator().deallocate(m_heap, m_capacity);
        m_heap = heap;
        m_capacity = capacity;
    }

    // Before the records, so that a list read only for its size, or deleted, is read in its
    // first bytes.
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
    union {
        T m_inline[N];
        T* m_heap;
    };
};
