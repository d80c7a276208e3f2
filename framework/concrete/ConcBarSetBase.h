#pragma once
// A set of equal bars at one spacing. The bar sets of a member and of a section derive from
// it; their records hold this record first, then a version and their own fields.

#include "framework/concrete/ConcRecord.h"
#include "framework/materials/RebarSize.h"

namespace NSConcrete {

class CConcBarSetBase : public CConcRecord {
    DECLARE_SERIAL(CConcBarSetBase)
public:
    const CModelDescription& GetDescription() const override;

    const CRebarSize& GetBar() const { return GetRebarSize(barSize); }
    // Spacing less the bar diameter, not below 0.
    double GetClearSpacing() const;
    // Bar area per inch of width; 0 for a spacing of 0.
    double GetAreaPerWidth() const;
    // The same bars: size, spacing, cover, stress and option, the numbers exactly.
    BOOL IsSameBars(const CConcBarSetBase& other) const;

    ETRebarSize barSize = 0;
    double spacing = 6.0;
    double cover = 2.0; // clear cover from the face on the bar set's side
    BYTE option = FALSE;
    int sequenceNumber = -1;
    CString name = "Unnamed bar set";
    double barStress = 24000.0; // yield or allowable stress, psi

protected:
    // A derived bar set's record: this class's fields, then the derived version and fields.
    BOOL StoreOverride(CArchive& ar) override;
    BOOL LoadOldVersion(CArchive& ar, int version) override;
    void* FieldOwner() override { return this; }

private:
    bool IsDerivedRecord() const;
};

} // namespace NSConcrete
