#pragma once
// The described object of the model tests: a bolt with one field of every kind, a field that
// came with version 2, a registry name of its own with an older shared one, a field without
// an item, a hidden one, and items and a group shown only while the bolt has a plate.

#include "framework/model/ModelInputObject.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/units/QuantityManager.h"
#include "framework/units/UnitTable.h"

#include <vector>

namespace test_bolt {

constexpr UINT kLengthQuantity = 7;

inline const char* const kFinishes[] = {"Plain", "Galvanized", "Painted"};
inline const CTextListDropListProvider kFinishChoices(kFinishes);

// Lengths in inches.
class CTestQuantities : public CQuantityManager {
public:
    CTestQuantities() { AddQuantity(kLengthQuantity, "Length", QK_LENGTH, 0); }
    void SetMetricDefaults() override {}
};

// Version 2; version 1 had no "Plate Width".
class CBolt_ : public CModelInputObject {
public:
    double m_Weight = 2.0;
    CString m_Name = "New Bolt";
    double m_Length = 4.0;
    BYTE m_HasPlate = FALSE;
    double m_PlateWidth = 6.0;
    int m_Finish = 1;
    int m_Grade = 5;
    double m_Secret = 1.0;

    const CModelDescription& GetDescription() const override
    {
        using C = CBolt_;
        static const CModelDescription description = CDescriptionBuilder<C>()
            .Double<&C::m_Weight>("Weight").NoItem().ValueId(1)
            .Text<&C::m_Name>("Name").Help("The bolt's name.")
            .Group("Geometry").Icon(2)
            .Double<&C::m_Length>("Length").Quantity(kLengthQuantity, ETItemLimit::AboveZero).ValueId(6)
                .RegistryName("Bolt Length", "Weight")
            .Bool<&C::m_HasPlate>("Has Plate").ValueId(2)
            .Double<&C::m_PlateWidth>("Plate Width").Quantity(kLengthQuantity, ETItemLimit::NotBelowZero)
                .ShownWhen<&C::m_HasPlate>({TRUE}).Indented().Since(2).ValueId(3)
            .Group("Finish").ShownWhen<&C::m_HasPlate>({TRUE})
            .Enum<&C::m_Finish>("Finish", kFinishChoices).ValueId(4)
            .Int<&C::m_Grade>("Grade").ValueId(5)
            .Double<&C::m_Secret>("Secret").Hidden()
            .Build();
        return description;
    }
    int GetVersion() const override { return 2; }

protected:
    void* FieldOwner() override { return this; }
};

// Logs what reaches it; has a page only when made with quantities.
class CBolt : public CBolt_ {
    DECLARE_SERIAL(CBolt)
public:
    CBolt() = default;
    explicit CBolt(CQuantityManager* quantities) { BuildPropertyPage(quantities); }

    void AfterLoad(int version) override { m_afterLoads.push_back(version); }
    void OnPropertyChanged(int index) override { m_changes.push_back(index); }

    std::vector<int> m_afterLoads;
    std::vector<int> m_changes;
};

} // namespace test_bolt
