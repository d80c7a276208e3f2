#pragma once
// A stored load combination: a named set of factors for the seventeen generic load sources,
// as the user edits it and as the registry, project files and the text form keep it.

#include "framework/model/ModelInputObject.h"
#include "loadcombos/AppliedLoadFactors.h"
#include "loadcombos/LoadSource.h"

#include <array>
#include <memory>
#include <vector>

class CAppliedLoadCombinationCollection;
class CLegacyLoadCombination;

class CPersistedLoadCombination_ : public CModelInputObject {
public:
    // The page item of each field; from 1 on also its value identifier.
    enum EField : int {
        FIELD_NAME = 0,
        FIELD_DEAD = 1,
        FIELD_FLUID = 2,
        FIELD_LIVE = 3,
        FIELD_WIND = 4,
        FIELD_SEISMIC = 5,
        FIELD_SNOW = 6,
        FIELD_RAIN = 7,
        FIELD_ROOF_LIVE = 8,
        FIELD_SELF_STRAIN = 9,
        FIELD_LIVE_PUBLIC_ASSEMBLY = 10,
        FIELD_SNOW_NON_SHEDDING = 11,
        FIELD_FLOOD = 12,
        FIELD_OTHER = 13,
        FIELD_EARTH = 14,
        FIELD_EARTH_VERTICAL = 15,
        FIELD_EARTH_HORIZONTAL = 16,
        FIELD_EARTH_SURCHARGE = 17,
        FIELD_FORM = 18,
    };
    static constexpr int kFactorCount = FIELD_EARTH_SURCHARGE;

    CPersistedLoadCombination_();
    const CModelDescription& GetDescription() const override;

    CString m_Name;
    std::array<double, kFactorCount> m_Factors{}; // in the order of the fields, Dead first
    int m_Form = LCF_NORMAL;

protected:
    void* FieldOwner() override { return this; }
};

class CPersistedLoadCombination : public CPersistedLoadCombination_ {
    DECLARE_SERIAL(CPersistedLoadCombination)
public:
    CPersistedLoadCombination() = default;
    CPersistedLoadCombination(const CPersistedLoadCombination& other);
    // The name, the factors and the form.
    CPersistedLoadCombination& operator=(const CPersistedLoadCombination& other);

    // The field that stores the factor of a generic source; -1 for a directional source or a
    // value outside 0 to 28.
    static int FieldOf(int source);
    // The source whose factor the field stores.
    static ETLoadSource SourceOf(EField factorField);

    const CString& GetName() const { return m_Name; }
    int GetForm() const { return m_Form; }
    bool IsAashto() const { return m_Form == LCF_AASHTO; }

    // Each stores its field and reports it as changed.
    void SetName(const CString& name);
    void SetDead(double factor) { SetStoredFactor(FIELD_DEAD, factor); }
    void SetFluid(double factor) { SetStoredFactor(FIELD_FLUID, factor); }
    void SetLive(double factor) { SetStoredFactor(FIELD_LIVE, factor); }
    void SetWind(double factor) { SetStoredFactor(FIELD_WIND, factor); }
    void SetSeismic(double factor) { SetStoredFactor(FIELD_SEISMIC, factor); }
    void SetSnow(double factor) { SetStoredFactor(FIELD_SNOW, factor); }
    void SetRain(double factor) { SetStoredFactor(FIELD_RAIN, factor); }
    void SetRoofLive(double factor) { SetStoredFactor(FIELD_ROOF_LIVE, factor); }
    void SetSelfStrain(double factor) { SetStoredFactor(FIELD_SELF_STRAIN, factor); }
    void SetLivePublicAssembly(double factor) { SetStoredFactor(FIELD_LIVE_PUBLIC_ASSEMBLY, factor); }
    void SetSnowNonShedding(double factor) { SetStoredFactor(FIELD_SNOW_NON_SHEDDING, factor); }
    void SetFlood(double factor) { SetStoredFactor(FIELD_FLOOD, factor); }
    void SetOther(double factor) { SetStoredFactor(FIELD_OTHER, factor); }
    void SetEarth(double factor) { SetStoredFactor(FIELD_EARTH, factor); }
    void SetEarthVertical(double factor) { SetStoredFactor(FIELD_EARTH_VERTICAL, factor); }
    void SetEarthHorizontal(double factor) { SetStoredFactor(FIELD_EARTH_HORIZONTAL, factor); }
    void SetEarthSurcharge(double factor) { SetStoredFactor(FIELD_EARTH_SURCHARGE, factor); }
    void SetForm(int form);

    // The stored factor of the source; the three earth components answer the Earth factor
    // unless the form is AASHTO; directional sources and values above 28 answer 0.
    double GetFactor(int source) const;
    // Stores the factor without a change report. Earth, unless the form is AASHTO, also sets
    // the three components through their setters; directional sources are ignored.
    void SetFactor(int source, double factor);
    void SetAllFactors(double factor);
    void SetAllFactorsToOne() { SetAllFactors(1.0); }
    // The factor differs from 0 (a NaN factor counts as present).
    bool HasSource(int source) const { return GetFactor(source) != 0.0; }
    // Appends the present sources in ascending order.
    void GetPresentSources(CLoadSourceArray& sources) const;

    // Factors within 1e-5, the same form, names equal without regard to case and to blanks
    // at either end.
    bool IsEqual(const CPersistedLoadCombination& other) const;
    // The positive factors with their abbreviations joined by " + ", or the name in square
    // brackets when there is none.
    CString GetAutoName() const;

    // Earth (Vertical), (Horizontal) or (Surcharge) stores a factor other than Earth's.
    bool EarthComponentsDiffer() const;

    // The line of the text form: each non-zero factor as "D=1.2, ", then five blanks, the name
    // as Name="..." and CR LF.
    CString GetTextLine() const;
    // A Normal-form combination read from a line of the text form; named automatically when
    // the line gives no name. Nothing in a line is an error.
    static std::unique_ptr<CPersistedLoadCombination> FromTextLine(const CString& line);

    // Read one combination of an older format and take its factors, name and form.
    void LoadFromOldArchive(CArchive& ar);
    void LoadFromAashtoEnabledArchive(CArchive& ar);
    void ConvertFrom(const CLegacyLoadCombination& legacy);

    // One applied combination per directional case of the wind and seismic factors, and with
    // the vertical seismic effect a negative and a positive one of each seismic combination.
    // The collection should be empty.
    void ExpandToAppliedCombinations(CAppliedLoadCombinationCollection& applied, bool verticalSeismic,
                                     double sds) const;
    // The same as plain values, appended.
    void ExpandToAppliedFactors(std::vector<TAppliedLoadFactors>& applied, bool verticalSeismic, double sds) const;

private:
    // A source that names and text lines show: a generic one, the earth components only in
    // the AASHTO form.
    bool IsNamedSource(int source) const;
    void SetStoredFactor(EField field, double factor);
    double& StoredFactor(int field) { return m_Factors[static_cast<std::size_t>(field - FIELD_DEAD)]; }
    double StoredFactor(int field) const { return m_Factors[static_cast<std::size_t>(field - FIELD_DEAD)]; }
};
