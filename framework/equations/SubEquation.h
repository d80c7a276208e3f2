#pragma once
// CSubEquation: a sub-equation that an equation holds as a member, made on first use and
// deleted with the equation. An equation calculates only the sub-equations of the path its
// inputs take, so most of the others are never made. One not yet made reads as a new one.

#include <memory>

template <class T>
class CSubEquation {
public:
    CSubEquation() = default;
    CSubEquation(const CSubEquation&) = delete;
    CSubEquation& operator=(const CSubEquation&) = delete;

    T* get() const
    {
        if (m_equation == nullptr)
            m_equation = std::make_unique<T>();
        return m_equation.get();
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    // Only a cache: a sub-equation not yet made is indistinguishable from a new one.
    mutable std::unique_ptr<T> m_equation;
};
