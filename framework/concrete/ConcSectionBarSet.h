#pragma once
// A bar set as a section meets it: its cover is the bars' clear distance from their face at
// the section, and it knows how the bars are anchored toward each end.

#include "framework/concrete/BarDevelopment.h"
#include "framework/concrete/ConcBarSetBase.h"

namespace NSConcrete {

class CConcSectionBarSet : public CConcBarSetBase {
    DECLARE_SERIAL(CConcSectionBarSet)
public:
    const CModelDescription& GetDescription() const override;

    CBarDevelopment& GetStartDevelopment() { return startDevelopment; }
    CBarDevelopment& GetEndDevelopment() { return endDevelopment; }
    const CBarDevelopment& GetStartDevelopment() const { return startDevelopment; }
    const CBarDevelopment& GetEndDevelopment() const { return endDevelopment; }
    void SetModificationFactor(double factor) { modificationFactor1 = modificationFactor2 = factor; }
    void SetLapFactor(double factor) { lapFactor1 = lapFactor2 = factor; }
    // The same bars, top-bar flag, developments, factors and face.
    BOOL IsIdentical(const CConcSectionBarSet& other) const;

    BYTE isTopBar = FALSE; // more than 12 in of concrete below the bars
    CBarDevelopment startDevelopment;
    CBarDevelopment endDevelopment;
    BYTE onCompressionFace = FALSE;
    double modificationFactor1 = 1.0;
    double modificationFactor2 = 1.0;
    double lapFactor1 = 1.0;
    double lapFactor2 = 1.0;

protected:
    void* FieldOwner() override { return this; }
};

} // namespace NSConcrete
