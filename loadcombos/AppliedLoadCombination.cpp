#include "loadcombos/AppliedLoadCombination.h"

#include "loadcombos/AppliedLoadCombinationCollection.h"
#include "loadcombos/LoadCombinationFormDropListProvider.h"

#include <cmath>

IMPLEMENT_SERIAL(CAppliedLoadCombination, CObject, 0)

CAppliedLoadCombination_::CAppliedLoadCombination_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CAppliedLoadCombination_::GetDescription() const
{
    using C = CAppliedLoadCombination_;
    static const CModelDescription description = [] {
        CDescriptionBuilder<C> builder;
        builder.Bool<&C::m_VerticalSeismicOn>("Vertical Seismic").NoItem().NoRegistry()
            .Double<&C::m_Sds>("Sds").NoItem().NoRegistry()
            .Bool<&C::m_VerticalSeismicPositive>("Vertical Seismic Positive").NoItem().NoRegistry()
            .Text<&C::m_Name>("Name").Help("The name of the load combination")
            .Enum<&C::m_Form>("Form", GetDropListProvider<CLoadCombinationFormDropListProvider>())
            .Help("(shouldn't see this)")
            .ValueId(VALUE_FORM);
        for (int source = 0; source < LS_COUNT; ++source) {
            const auto loadSource = static_cast<ETLoadSource>(source);
            builder.DoubleAt<&C::m_Factors>(static_cast<std::size_t>(source), GetLoadSourceLabel(loadSource))
                .Help(GetLoadSourceHelp(loadSource))
                .ValueId(VALUE_FIRST_FACTOR + source);
        }
        return builder.Build();
    }();
    return description;
}

CAppliedLoadCombination::CAppliedLoadCombination(const CAppliedLoadCombination& other) : CAppliedLoadCombination()
{
    *this = other;
}

CAppliedLoadCombination::CAppliedLoadCombination(const TAppliedLoadFactors& fields) : CAppliedLoadCombination()
{
    SetFields(fields);
}

CAppliedLoadCombination& CAppliedLoadCombination::operator=(const CAppliedLoadCombination& other)
{
    // The described fields directly: a recalculation copies combinations by the dozen.
    m_Name = other.m_Name;
    SetFields(other.GetFields());
    return *this;
}

void CAppliedLoadCombination::SetFields(const TAppliedLoadFactors& fields)
{
    m_VerticalSeismicOn = fields.verticalSeismicOn;
    m_Sds = fields.sds;
    m_VerticalSeismicPositive = fields.verticalSeismicPositive;
    m_Form = fields.form;
    m_Factors = fields.factors;
}

void CAppliedLoadCombination::SetForm(int form)
{
    m_Form = form;
    HandlePropertyChange(ITEM_FORM);
}

void CAppliedLoadCombination::GetPresentSources(CLoadSourceArray& sources) const
{
    for (int source = 0; source < LS_COUNT; ++source) {
        if (HasSource(source))
            sources.Add(static_cast<ETLoadSource>(source));
    }
}

int CAppliedLoadCombination::CountSourceDifferences(const CAppliedLoadCombination& other) const
{
    int differences = 0;
    for (int source = 0; source < LS_COUNT; ++source)
        differences += HasSource(source) != other.HasSource(source) ? 1 : 0;
    return differences;
}

double CAppliedLoadCombination::GetFactorDistance(const CAppliedLoadCombination& other) const
{
    double distance = 0.0;
    for (int source = 0; source < LS_COUNT; ++source)
        distance += std::fabs(GetFactor(source) - other.GetFactor(source));
    return distance;
}

double CAppliedLoadCombination::GetSeismicFactor() const
{
    for (int source = LS_SEISMIC; source <= LS_SEISMIC_NEG_Z; ++source) {
        if (GetFactor(source) > 0.0)
            return GetFactor(source);
    }
    return 0.0;
}

double CAppliedLoadCombination::GetDeadFactorWithVerticalSeismic() const
{
    const double dead = GetFactor(LS_DEAD);
    if (!IsVerticalSeismicOn())
        return dead;
    const double vertical = GetVerticalSeismicCoefficient() * m_Sds;
    return IsVerticalSeismicPositive() ? dead + vertical : dead - vertical;
}

double CAppliedLoadCombination::GetEffectiveFactor(int source) const
{
    if (source == LS_DEAD)
        return GetDeadFactorWithVerticalSeismic();
    if (IsEarthComponentSource(source) && !IsAashto())
        return GetFactor(LS_EARTH);
    return GetFactor(source);
}

CString CAppliedLoadCombination::GetTermText(int source, double factor) const
{
    CString term;
    if (source == LS_DEAD && GetFields().IsVerticalSeismicInEffect()) {
        term.Format("(%s %s %sSds)D", FormatLoadFactor(factor).GetString(), IsVerticalSeismicPositive() ? "+" : "-",
                    FormatLoadFactor(GetVerticalSeismicCoefficient()).GetString());
    } else if (factor > 0.0) {
        term = FormatLoadFactor(factor) + GetLoadSourceAbbreviation(static_cast<ETLoadSource>(source));
    }
    return term;
}

CString CAppliedLoadCombination::GetText() const
{
    CString text;
    for (int source = 0; source < LS_COUNT; ++source) {
        const CString term = GetTermText(source, GetFactor(source));
        if (term.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += " + ";
        text += term;
    }
    if (text.IsEmpty())
        text.Format("[%s]", m_Name.GetString());
    return text;
}

void CAppliedLoadCombination::SetFactorOnAll(CAppliedLoadCombinationCollection& combinations, int source,
                                             double factor)
{
    for (INT_PTR i = 0; i < combinations.GetSize(); ++i)
        combinations.GetAt(i)->SetFactor(source, factor);
}
