#pragma once
// CSet: values in the order they were added, each at most once.

#include "platform/mfc/Array.h"

template <class T>
class CSet {
public:
    // Appends the value unless it is there already.
    void Add(T value)
    {
        if (!Contains(value))
            m_values.Add(value);
    }
    bool Contains(T value) const
    {
        for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
            if (m_values[i] == value)
                return true;
        }
        return false;
    }
    void RemoveAll() { m_values.RemoveAll(); }
    INT_PTR GetSize() const { return m_values.GetSize(); }
    T GetAt(INT_PTR index) const { return m_values.GetAt(index); }

private:
    CArray<T, T> m_values;
};
