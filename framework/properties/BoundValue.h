#pragma once
// A value a property item keeps for itself and, while bound, in a model field as well: reads
// come from the field, writes go to both.

template <class T>
class TBoundValue {
public:
    TBoundValue() = default;
    explicit TBoundValue(const T& initial) : m_own(initial) {}

    const T& Get() const { return m_field != nullptr ? *m_field : m_own; }
    void Set(const T& value)
    {
        m_own = value;
        if (m_field != nullptr)
            *m_field = value;
    }
    // NULL unbinds.
    void Bind(T* field) { m_field = field; }

private:
    T m_own{};
    T* m_field = nullptr;
};
