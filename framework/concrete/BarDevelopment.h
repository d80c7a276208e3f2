#pragma once
// How the bars of a section bar set are anchored toward one of their ends: they end at the
// section, run on straight, run beyond the member, end in a hook, are lapped or are declared
// developed. The development checks read it.

#include "framework/concrete/ConcRecord.h"

namespace NSConcrete {

enum ETBarDevelopmentKind : int {
    DEVELOPMENT_ENDS_HERE = 0,
    DEVELOPMENT_STRAIGHT = 1,
    DEVELOPMENT_BEYOND_MEMBER = 2,
    DEVELOPMENT_STRAIGHT_SUBJECT = 3, // as straight, for the bar set the check is about
    DEVELOPMENT_HOOKED = 4,
    DEVELOPMENT_DEVELOPED = 6,
    DEVELOPMENT_LAPPED = 7,
};

class CBarDevelopment : public CConcRecord {
    DECLARE_SERIAL(CBarDevelopment)
public:
    const CModelDescription& GetDescription() const override;
    // The end's place is not stored: a record read back says concrete.
    void AfterLoad(int) override { m_endInMasonry = FALSE; }

    // Equal in every field, the numbers exactly.
    BOOL IsSameDevelopment(const CBarDevelopment& other) const;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    // The straight length available beyond the section on that side, inches.
    double GetLength() const { return m_length; }
    void SetLength(double length) { m_length = length; }
    BYTE IsEndInMasonry() const { return m_endInMasonry; }
    void SetEndInMasonry(BYTE inMasonry) { m_endInMasonry = inMasonry; }

    // From the member bar set's hook at that end.
    int hookOptionOff = 0;
    double hookValueA = 0.0;
    double hookValueB = 0.0;

protected:
    void* FieldOwner() override { return this; }

private:
    int m_kind = DEVELOPMENT_STRAIGHT;
    double m_length = 0.0;
    BYTE m_endInMasonry = FALSE;
};

} // namespace NSConcrete
