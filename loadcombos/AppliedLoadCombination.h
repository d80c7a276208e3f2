#pragma once
// A load combination as the analysis applies it: one factor for each of the 29 load sources,
// the form, and optionally a vertical seismic term 0.2 x seismic factor x Sds added to or
// taken from the dead factor.

#include "framework/model/ModelInputObject.h"
#include "loadcombos/AppliedLoadFactors.h"
#include "loadcombos/LoadSource.h"

#include <array>

class CAppliedLoadCombinationCollection;

class CAppliedLoadCombination_ : public CModelInputObject {
public:
    // Page items: the name, the form, then the factor of source k as item 2 + k.
    enum EItem : int { ITEM_NAME = 0, ITEM_FORM = 1, ITEM_FIRST_FACTOR = 2 };
    // Value identifiers: the form, then the factor of source k as 2 + k.
    enum EValue : int { VALUE_FORM = 1, VALUE_FIRST_FACTOR = 2 };

    CAppliedLoadCombination_();
    const CModelDescription& GetDescription() const override;

    BYTE m_VerticalSeismicOn = FALSE;
    double m_Sds = -1.0;
    BYTE m_VerticalSeismicPositive = TRUE;
    CString m_Name;
    int m_Form = LCF_NORMAL;
    std::array<double, LS_COUNT> m_Factors{};

protected:
    void* FieldOwner() override { return this; }
};

class CAppliedLoadCombination : public CAppliedLoadCombination_ {
    DECLARE_SERIAL(CAppliedLoadCombination)
public:
    CAppliedLoadCombination() = default;
    CAppliedLoadCombination(const CAppliedLoadCombination& other);
    explicit CAppliedLoadCombination(const TAppliedLoadFactors& fields);
    // The name, the form, the factors and the vertical seismic fields.
    CAppliedLoadCombination& operator=(const CAppliedLoadCombination& other);

    const CString& GetName() const { return m_Name; }
    int GetForm() const { return m_Form; }
    bool IsAashto() const { return m_Form == LCF_AASHTO; }

    // 0 outside 0 to 28.
    double GetFactor(int source) const
    {
        return IsLoadSource(source) ? m_Factors[static_cast<std::size_t>(source)] : 0.0;
    }
    // Ignores sources outside 0 to 28; reports nothing.
    void SetFactor(int source, double factor)
    {
        if (IsLoadSource(source))
            m_Factors[static_cast<std::size_t>(source)] = factor;
    }
    void SetAllFactors(double factor) { m_Factors.fill(factor); }
    void SetAllFactorsToOne() { SetAllFactors(1.0); }
    // Reports the form as changed.
    void SetForm(int form);
    void SetVerticalSeismicOn(bool on) { m_VerticalSeismicOn = on ? TRUE : FALSE; }
    void SetVerticalSeismicPositive(bool positive) { m_VerticalSeismicPositive = positive ? TRUE : FALSE; }
    void SetSds(double sds) { m_Sds = sds; }
    bool IsVerticalSeismicOn() const { return m_VerticalSeismicOn != FALSE; }
    bool IsVerticalSeismicPositive() const { return m_VerticalSeismicPositive != FALSE; }
    double GetSds() const { return m_Sds; }

    // The form, the factors and the vertical seismic fields: all but the name.
    TAppliedLoadFactors GetFields() const
    {
        return {m_VerticalSeismicOn, m_Sds, m_VerticalSeismicPositive, m_Form, m_Factors};
    }
    void SetFields(const TAppliedLoadFactors& fields);

    // The factor differs from 0 (a NaN factor counts as present).
    bool HasSource(int source) const { return GetFactor(source) != 0.0; }
    void GetPresentSources(CLoadSourceArray& sources) const;
    bool HasSeismicSource() const { return GetFields().HasSeismicSource(); }
    bool HasNoPositiveFactor() const { return GetFields().HasNoPositiveFactor(); }
    void RemoveSource(int source)
    {
        if (HasSource(source))
            SetFactor(source, 0.0);
    }
    // The sources present in exactly one of the two.
    int CountSourceDifferences(const CAppliedLoadCombination& other) const;
    // The sum of the absolute differences of the factors.
    double GetFactorDistance(const CAppliedLoadCombination& other) const;
    // The same factors exactly, and the same vertical seismic effect where it is in effect.
    bool IsEquivalent(const CAppliedLoadCombination& other) const
    {
        return GetFields().IsEquivalent(other.GetFields());
    }

    // The first positive factor of the seismic sources in source order, else 0.
    double GetSeismicFactor() const;
    double GetVerticalSeismicCoefficient() const { return 0.2 * GetSeismicFactor(); }
    double GetDeadFactorWithVerticalSeismic() const;
    // The factor by which the analysis multiplies the loads of the source.
    double GetEffectiveFactor(int source) const;

    // A source's term of the text, empty for a factor that is not positive.
    CString GetTermText(int source, double factor) const;
    // The terms joined by " + ", or the name in square brackets when there is none.
    CString GetText() const;

    static void SetFactorOnAll(CAppliedLoadCombinationCollection& combinations, int source, double factor);
};
