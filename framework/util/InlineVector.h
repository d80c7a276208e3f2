#pragma once
// CInlineVector: an append-only list of plain records that keeps its first N in itself and
// moves to the heap only when it grows past them, so that the usual short list costs no
// allocation. Elements are copied bytewise; appending may move them all. The heap's
// allocator is the third parameter.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

template <class T, std::size_t N, class TAllocator = std::allocator<T>>
class CInlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "only plain records are kept inline");

public:
    CInlineVector() = default;
    CInlineVector(const CInlineVector&) = delete;
    CInlineVector& operator=(const CInlineVector&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T* data() { return m_size <= N ? m_inline : m_heap.data(); }
    const T* data() const { return m_size <= N ? m_inline : m_heap.data(); }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

    void push_back(const T& value)
    {
        if (m_size < N) {
            m_inline[m_size++] = value;
            return;
        }
        if (m_size == N) {
            m_heap.reserve(2 * N);
            m_heap.assign(m_inline, m_inline + N);
        }
        m_heap.push_back(value);
        ++m_size;
    }

private:
    T m_inline[N];
    std::vector<T, TAllocator> m_heap;
    std::size_t m_size = 0;
};
