#pragma once
// The bar sizes of the catalogue as drop-list entries: all 35, the chosen bar system's run
// first. An entry stores its catalogue index.

#include "framework/materials/RebarSize.h"
#include "framework/properties/DropListInfoProvider.h"

enum ETBarSystem : int {
    BAR_SYSTEM_INCH_POUND = 0,
    BAR_SYSTEM_CANADIAN_METRIC = 1,
    BAR_SYSTEM_MILLIMETRE = 2,
};

class CRebarDropListProvider : public CDropListInfoProvider {
public:
    CRebarDropListProvider();

    // Any other system leaves the list empty.
    void SetBarSystem(int system);
    int GetBarSystem() const { return m_barSystem; }

    int GetCount() const override { return static_cast<int>(m_sizes.GetSize()); }
    CString& GetString(CString& out, int index) const override;
    int GetItemData(int index) const override;

private:
    int m_barSystem = BAR_SYSTEM_INCH_POUND;
    TETRebarSizeArray m_sizes;
};

// The one list the property pages bind to, inch-pound first.
CRebarDropListProvider& GetRebarDropListProvider();
