#pragma once
// The two older class families in which project files kept the criteria's load combinations:
// the oldest family and the AASHTO-enabled one, each a combination, a set and a set manager.
// They are only read, straight into the current classes (see the LoadFrom...Archive readers
// of CPersistedLoadCombination and CPersistedLoadCombinationSet); nothing writes them.

#include "framework/model/DescribedObject.h"
#include "framework/model/TypedObPtrArrayEx.h"
#include "loadcombos/PersistedLoadCombination.h"

#include <array>
#include <memory>
#include <vector>

// An owned object array as the older formats store it: the count, then one object record of
// class T per element. Reading replaces the elements, all of them or none.
template <class T>
class CLegacyObjectArray {
public:
    void Serialize(CArchive& ar);
    const std::vector<std::unique_ptr<T>>& Elements() const { return m_elements; }

private:
    std::vector<std::unique_ptr<T>> m_elements;
};

// Reads the record of a legacy object; nothing writes the older formats.
void ReadLegacyRecord(CDescribedObject& object, CArchive& ar);

// A name and fourteen factors, whose meaning and order depend on the family.
class CLegacyLoadCombination : public CObject, public CDescribedObject {
public:
    static constexpr int kFactorCount = 14;

    void Serialize(CArchive& ar) override;
    // The factor the current combination takes for one of its factor fields.
    double GetConvertedFactor(CPersistedLoadCombination::EField field) const;

    CString m_Name = "Unnamed Combination";
    std::array<double, kFactorCount> m_Factors{};

protected:
    // The stored position (from 1) of the factor each field of the current combination takes,
    // in field order from Dead; 0 where the family has none.
    using CFieldPositions = std::array<int, CPersistedLoadCombination::kFactorCount>;
    virtual const CFieldPositions& GetFieldPositions() const = 0;
    // The name, then the factors; the factor at each position is stored from the version given.
    static CModelDescription Describe(const std::array<int, kFactorCount>& sinceVersions);
    void* FieldOwner() override { return this; }
};

// The combinations it holds, read as an object array; then its name.
template <class Combination>
class CLegacyLoadCombinationSet : public CObject, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override;
    const CModelDescription& GetDescription() const override;

    CString m_Name = "New Combinations";
    CLegacyObjectArray<Combination> m_Combinations;

protected:
    void* FieldOwner() override { return this; }
};

// The sets it holds, read as an object array.
template <class Set>
class CLegacyLoadCombinationSetMgr : public CObject, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override;
    const CModelDescription& GetDescription() const override;

    CLegacyObjectArray<Set> m_Sets;

protected:
    void* FieldOwner() override { return this; }
};

namespace NSOldLoadCombinations {

// Dead, Live, Earth, Fluid, Wind, Seismic, Snow, Rain, Roof Live, Self Strain, Live Public
// Assembly, Snow No Shed, Flood, Other; versions 1 to 3.
class CLoadCombination : public CLegacyLoadCombination {
    DECLARE_SERIAL(CLoadCombination)
public:
    const CModelDescription& GetDescription() const override;
    int GetVersion() const override { return 3; }

protected:
    const CFieldPositions& GetFieldPositions() const override;
};

class CLoadCombinationSet : public CLegacyLoadCombinationSet<CLoadCombination> {
    DECLARE_SERIAL(CLoadCombinationSet)
};

class CLoadCombinationSetMgr : public CLegacyLoadCombinationSetMgr<CLoadCombinationSet> {
    DECLARE_SERIAL(CLoadCombinationSetMgr)
};

} // namespace NSOldLoadCombinations

// Dead, Live, Earth (Vertical), Earth (Horizontal), Earth (Surcharge), Fluid, Wind, Seismic,
// Snow, Rain, Roof Live, Self Strain, Live Public Assembly, Snow No Shed; versions 1 and 2.
class CAashtoEnabledLoadCombination : public CLegacyLoadCombination {
    DECLARE_SERIAL(CAashtoEnabledLoadCombination)
public:
    const CModelDescription& GetDescription() const override;
    int GetVersion() const override { return 2; }

protected:
    const CFieldPositions& GetFieldPositions() const override;
};

class CAashtoEnabledLoadCombinationSet : public CLegacyLoadCombinationSet<CAashtoEnabledLoadCombination> {
    DECLARE_SERIAL(CAashtoEnabledLoadCombinationSet)
};

class CAashtoEnabledLoadCombinationSetMgr : public CLegacyLoadCombinationSetMgr<CAashtoEnabledLoadCombinationSet> {
    DECLARE_SERIAL(CAashtoEnabledLoadCombinationSetMgr)
};

template <class T>
void CLegacyObjectArray<T>::Serialize(CArchive& ar)
{
    assert(ar.IsLoading() && "nothing writes the older formats");
    m_elements = ReadNewObjects<T>(ar);
}

template <class Combination>
void CLegacyLoadCombinationSet<Combination>::Serialize(CArchive& ar)
{
    ReadLegacyRecord(*this, ar);
}

template <class Combination>
const CModelDescription& CLegacyLoadCombinationSet<Combination>::GetDescription() const
{
    using C = CLegacyLoadCombinationSet;
    static const CModelDescription description =
        CDescriptionBuilder<C>().template Object<&C::m_Combinations>().template Text<&C::m_Name>("Name").Build();
    return description;
}

template <class Set>
void CLegacyLoadCombinationSetMgr<Set>::Serialize(CArchive& ar)
{
    ReadLegacyRecord(*this, ar);
}

template <class Set>
const CModelDescription& CLegacyLoadCombinationSetMgr<Set>::GetDescription() const
{
    using C = CLegacyLoadCombinationSetMgr;
    static const CModelDescription description = CDescriptionBuilder<C>().template Object<&C::m_Sets>().Build();
    return description;
}
