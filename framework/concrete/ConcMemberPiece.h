#pragma once
// One piece of a reinforced member: a length of concrete (or masonry) whose thickness varies
// linearly from its start to its end, with its reference face line.

#include "framework/concrete/ConcRecord.h"

namespace NSConcrete {

class CConcMemberPiece : public CConcRecord {
    DECLARE_SERIAL(CConcMemberPiece)
public:
    const CModelDescription& GetDescription() const override;

    // At an offset from the piece's start; -1 for a piece of length 0.
    double GetThicknessAt(double offset) const;
    // Where the reference face lies at an offset from the piece's start; 0 without a length.
    double GetFaceLineAt(double offset) const;

    double length = 0.0;
    double startThickness = 0.0;
    double endThickness = 0.0;
    double faceShift = 0.0;  // change of the face line over the piece
    double faceOffset = 0.0; // the face line at the piece's start
    int isMasonry = FALSE;
    int blockSizeIndex = 1;
    int unused = 0; // neither stored nor read
    double masonryStrength = 1500.0;

protected:
    void* FieldOwner() override { return this; }
};

} // namespace NSConcrete
