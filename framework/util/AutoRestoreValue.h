#pragma once
// Gives a variable a new value for the lifetime of the guard, then puts the old one back,
// however the scope ends.

#include <type_traits>

template <class T>
class CAutoRestoreValue {
public:
    CAutoRestoreValue(T& variable, std::type_identity_t<T> value) : m_variable(variable), m_saved(variable)
    {
        m_variable = value;
    }
    ~CAutoRestoreValue() { m_variable = m_saved; }
    CAutoRestoreValue(const CAutoRestoreValue&) = delete;
    CAutoRestoreValue& operator=(const CAutoRestoreValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};
