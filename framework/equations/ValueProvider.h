#pragma once
// The interfaces through which input and result objects serve their values by integer
// identifier. An identifier that an object does not serve gives 0.0.

class CValueProvider {
public:
    virtual ~CValueProvider() = default;
    virtual double GetValue(int id) const = 0;
};

// Every input object and result object, and every equation group, is one of these.
class CEquationInputProvider : public CValueProvider {};
