#pragma once
// Value limits of a property item: a bound that an entered number must respect, fixed or
// taken from another item, or a rule of the caller's own. A refusal comes with the message
// the grid shows.

#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

#include <functional>
#include <memory>

class CPropertyItem2;

class CPropertyItemValueLimit {
public:
    // A fixed bound: isMaximum nonzero for an upper bound; mayEqual zero refuses the bound itself.
    CPropertyItemValueLimit(double limit, int isMaximum, int mayEqual) : m_isMaximum(isMaximum), m_mayEqual(mayEqual), m_limit(limit) {}
    // A bound that follows the reference item's current number.
    CPropertyItemValueLimit(CPropertyItem2* reference, int isMaximum, int mayEqual) : m_reference(reference), m_isMaximum(isMaximum), m_mayEqual(mayEqual) {}
    virtual ~CPropertyItemValueLimit() = default;
    CPropertyItemValueLimit(const CPropertyItemValueLimit&) = delete;
    CPropertyItemValueLimit& operator=(const CPropertyItemValueLimit&) = delete;

    virtual void Assign(const CPropertyItemValueLimit& other);
    // label is the label of the item that owns the limit. The message (empty when the value is
    // accepted) is written only when a message is given.
    virtual bool Check(double value, const CString& label, CString* message) const;
    // "%0.3lf" of the bound.
    virtual CString GetLimitText() const;

protected:
    CPropertyItemValueLimit() = default;
    double GetLimit() const { return m_limit; }

private:
    enum class EBreach { Equal, Above, Below, None };

    EBreach FindBreach(double value, double limit) const;
    CString CheckFixed(double value, const CString& label) const;
    CString CheckReference(double value, const CString& label) const;

    CPropertyItem2* m_reference = nullptr;
    int m_isMaximum = 0;
    int m_mayEqual = 0;
    double m_limit = 0.0;
};

// A limit whose rule is a callable: it gets the value and a message to fill, and answers acceptance.
class CCustomPropertyItemValueLimit : public CPropertyItemValueLimit {
public:
    using TRule = std::function<bool(double value, CString& message)>;

    explicit CCustomPropertyItemValueLimit(TRule rule) : m_rule(std::move(rule)) {}

    // The message is written only on refusal.
    bool Check(double value, const CString& label, CString* message) const override;

private:
    TRule m_rule;
};

// The limits of an item, which it owns: emptying or destroying the list deletes them, the last first.
class TPropItemValueLimitArray {
public:
    // Takes the limit over.
    void Add(std::unique_ptr<CPropertyItemValueLimit> limit) { m_limits.Add(std::move(limit)); }
    void RemoveAll() { m_limits.DeleteAll(); }
    INT_PTR GetSize() const { return m_limits.GetSize(); }
    CPropertyItemValueLimit* operator[](INT_PTR index) const { return m_limits[index]; }

private:
    COwningPtrArray<CPropertyItemValueLimit> m_limits;
};
