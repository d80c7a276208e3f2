/*
 * Stores a load combination as a name, a form and an array of factors, and describes these fields
 * to the property framework. Two tables translate between a load source and the field of its
 * factor; directional sources have no field and read as 0. GetFactor applies the form, so in the
 * Normal form the earth components read as Earth whatever is stored for them. The text line and
 * the automatic name are built on that view, while IsEqual and EarthComponentsDiffer look at the
 * stored values.
 */
#include "loadcombos/PersistedLoadCombination.h"

#include "loadcombos/LoadCombinationFormDropListProvider.h"

#include <cmath>

IMPLEMENT_SERIAL(CPersistedLoadCombination, CObject, 0)

namespace {

using C = CPersistedLoadCombination_;

// The source of each stored factor, in field order.
constexpr std::array<ETLoadSource, C::kFactorCount> kFieldSources{
    LS_DEAD,       LS_FLUID,       LS_LIVE,  LS_WIND,  LS_SEISMIC,           LS_SNOW,
    LS_RAIN,       LS_ROOF_LIVE,   LS_SELF_STRAIN,     LS_LIVE_PUBLIC_ASSEMBLY, LS_SNOW_NON_SHEDDING,
    LS_FLOOD,      LS_OTHER,       LS_EARTH, LS_EARTH_VERTICAL,              LS_EARTH_HORIZONTAL,
    LS_EARTH_SURCHARGE,
};

// The field of each source, -1 for the directional ones.
constexpr std::array<int, LS_COUNT> kSourceFields = [] {
    // Derived from kFieldSources so that the two tables cannot disagree. Wind is entry 3 there, so
    // its element 15 here becomes FIELD_DEAD + 3; sources that are not listed keep the -1.
    std::array<int, LS_COUNT> fields{};
    fields.fill(-1);
    for (std::size_t i = 0; i < kFieldSources.size(); ++i)
        fields[static_cast<std::size_t>(kFieldSources[i])] = C::FIELD_DEAD + static_cast<int>(i);
    return fields;
}();

// 1e-5, plus what the binary form of a factor of five decimals adds to it: 1.00001 and 1.0
// are equal, 1.0001 and 1.0 are not.
constexpr double kFactorTolerance = 1e-5 + 1e-12;

} // namespace

CPersistedLoadCombination_::CPersistedLoadCombination_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CPersistedLoadCombination_::GetDescription() const
{
    // Built on the first call and shared by all combinations afterwards.
    static const CModelDescription description = [] {
        CDescriptionBuilder<C> builder;
        builder.Text<&C::m_Name>("Name").Help("The name of the load combination");
        // The value id of factor i is FIELD_DEAD + i, the same number kSourceFields gives. The
        // factor fields must therefore stay consecutive and in the order of kFieldSources.
        for (std::size_t i = 0; i < kFieldSources.size(); ++i) {
            const ETLoadSource source = kFieldSources[i];
            builder.DoubleAt<&C::m_Factors>(i, GetLoadSourceLabel(source))
                .Help(GetLoadSourceHelp(source))
                .ValueId(FIELD_DEAD + static_cast<int>(i));
        }
        builder.Enum<&C::m_Form>("Form", GetDropListProvider<CLoadCombinationFormDropListProvider>())
            .Help("(shouldn't see this)")
            .ValueId(FIELD_FORM);
        return builder.Build();
    }();
    return description;
}

// The default constructor runs first, so the copy builds its own property page before it takes
// over the other's values.
CPersistedLoadCombination::CPersistedLoadCombination(const CPersistedLoadCombination& other)
    : CPersistedLoadCombination()
{
    *this = other;
}

CPersistedLoadCombination& CPersistedLoadCombination::operator=(const CPersistedLoadCombination& other)
{
    CopyFieldsFrom(other);
    return *this;
}

// Gives -1 both for a directional source and for a number out of range, so callers need one test
// for the two cases.
int CPersistedLoadCombination::FieldOf(int source)
{
    return source >= 0 && source < LS_COUNT ? kSourceFields[static_cast<std::size_t>(source)] : -1;
}

// The reverse of FieldOf, for factor fields only: the name and form fields have no source and must
// not be passed.
ETLoadSource CPersistedLoadCombination::SourceOf(EField factorField)
{
    assert(factorField >= FIELD_DEAD && factorField <= FIELD_EARTH_SURCHARGE && "a factor's field");
    return kFieldSources[static_cast<std::size_t>(factorField - FIELD_DEAD)];
}

// The value is stored before HandlePropertyChange is called, so whatever reacts to the change
// already finds the new name. The other setters that report a change keep this order.
void CPersistedLoadCombination::SetName(const CString& name)
{
    m_Name = name;
    HandlePropertyChange(FIELD_NAME);
}

void CPersistedLoadCombination::SetForm(int form)
{
    m_Form = form;
    HandlePropertyChange(FIELD_FORM);
}

void CPersistedLoadCombination::SetStoredFactor(EField field, double factor)
{
    StoredFactor(field) = factor;
    HandlePropertyChange(field);
}

double CPersistedLoadCombination::GetFactor(int source) const
{
    // The source is swapped before its field is looked up. With 1.6 stored for Earth and 0.9 for
    // Earth (Vertical), the vertical source gives 1.6 in the Normal form and 0.9 in the AASHTO
    // form.
    if (IsEarthComponentSource(source) && !IsAashto())
        source = LS_EARTH;
    const int field = FieldOf(source);
    return field >= 0 ? StoredFactor(field) : 0.0;
}

// A source without a field is ignored. The factor itself is stored without a call to
// HandlePropertyChange, unlike in SetStoredFactor.
void CPersistedLoadCombination::SetFactor(int source, double factor)
{
    const int field = FieldOf(source);
    if (field < 0)
        return;
    StoredFactor(field) = factor;
    if (source != LS_EARTH || IsAashto())
        return;
    // In the Normal form the components follow Earth in storage too, so after a change to the
    // AASHTO form they start from Earth's factor.
    SetEarthVertical(factor);
    SetEarthHorizontal(factor);
    SetEarthSurcharge(factor);
}

// Covers the earth components in either form and does not call HandlePropertyChange.
void CPersistedLoadCombination::SetAllFactors(double factor)
{
    m_Factors.fill(factor);
}

// The sources that appear in the text line and the automatic name. Leaving out the components in
// the Normal form keeps Earth's factor from being listed four times.
bool CPersistedLoadCombination::IsNamedSource(int source) const
{
    return IsGenericLoadSource(source) && (!IsEarthComponentSource(source) || IsAashto());
}

bool CPersistedLoadCombination::EarthComponentsDiffer() const
{
    // Reads the stored values, because GetFactor would return Earth's factor for all of them in
    // the Normal form. The negated comparison makes a NaN count as different.
    const double earth = StoredFactor(FIELD_EARTH);
    for (int field : {FIELD_EARTH_VERTICAL, FIELD_EARTH_HORIZONTAL, FIELD_EARTH_SURCHARGE}) {
        if (!(StoredFactor(field) == earth))
            return true;
    }
    return false;
}

void CPersistedLoadCombination::GetPresentSources(CLoadSourceArray& sources) const
{
    for (int source = 0; source < LS_COUNT; ++source) {
        if (HasSource(source))
            sources.Add(static_cast<ETLoadSource>(source));
    }
}

bool CPersistedLoadCombination::IsEqual(const CPersistedLoadCombination& other) const
{
    // All stored factors count, even earth components that the Normal form hides. The test is
    // written as "not below the tolerance" so that a NaN makes the combinations unequal.
    for (std::size_t i = 0; i < m_Factors.size(); ++i) {
        if (!(std::fabs(m_Factors[i] - other.m_Factors[i]) < kFactorTolerance))
            return false;
    }
    if (m_Form != other.m_Form)
        return false;
    // Trim changes the string it is called on, so copies are compared; case and outer spaces do
    // not matter.
    CString name = m_Name;
    CString otherName = other.m_Name;
    return name.Trim().CompareNoCase(otherName.Trim()) == 0;
}

CString CPersistedLoadCombination::GetAutoName() const
{
    CString name;
    for (int source = 0; source < LS_COUNT; ++source) {
        const double factor = GetFactor(source);
        if (!IsNamedSource(source) || !(factor > 0.0))
            continue;
        if (!name.IsEmpty())
            name += " + ";
        name += FormatLoadFactor(factor) + GetLoadSourceAbbreviation(static_cast<ETLoadSource>(source));
    }
    // Without a positive factor the present name is put in brackets, which gives "[]" when that is
    // empty as well.
    if (name.IsEmpty())
        name.Format("[%s]", m_Name.GetString());
    return name;
}
