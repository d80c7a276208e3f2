#pragma once
// CGuardedDouble: the value cell of every equation input and result, a double that knows
// whether it was ever given a value. Reading it gives the value, set or not.

class CGuardedDouble {
public:
    CGuardedDouble() = default;
    CGuardedDouble(const CGuardedDouble&) = default;

    CGuardedDouble& operator=(double value)
    {
        Set(value);
        return *this;
    }
    // An unset source leaves this cell as it was.
    CGuardedDouble& operator=(const CGuardedDouble& other)
    {
        if (other.m_isSet)
            Set(other.m_value);
        return *this;
    }

    void Set(double value)
    {
        m_value = value;
        m_isSet = true;
    }
    void SetIfUnset(double value)
    {
        if (!m_isSet)
            Set(value);
    }
    bool IsSet() const { return m_isSet; }
    operator double() const { return m_value; }

private:
    double m_value = 0.0;
    bool m_isSet = false;
};
