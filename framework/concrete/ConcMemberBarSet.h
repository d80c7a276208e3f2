#pragma once
// A bar set placed along a member, from its start (lower) end to its end (upper) end, with how
// each end is anchored.

#include "framework/concrete/ConcBarSetBase.h"

namespace NSConcrete {

class CConcMemberPiece;

// The face the bars lie on.
enum ETBarFace : int { FACE_TOE_SIDE = 0, FACE_CENTRED = 1, FACE_BACKFILL_SIDE = 2 };

class CConcMemberBarSet : public CConcBarSetBase {
    DECLARE_SERIAL(CConcMemberBarSet)
public:
    const CModelDescription& GetDescription() const override;

    // startPosition <= position <= endPosition.
    BOOL Contains(double position) const;
    // The other lies strictly inside this one.
    BOOL Encloses(const CConcMemberBarSet& other) const;
    // How far the other overlaps this one and at which of this set's ends; an overlap longer
    // than the other set is cut to its length and answers FALSE, as does no overlap (0).
    BOOL GetOverlap(const CConcMemberBarSet& other, double& length, BOOL& atStart) const;

    double startPosition = 0.0;
    double endPosition = 0.0;
    BYTE startHooked = FALSE;
    BYTE endHooked = FALSE;
    BYTE startHookOption = TRUE;
    BYTE endHookOption = TRUE;
    double startFactorA = 1.0;
    double startFactorB = 1.0;
    double endFactorA = 1.0;
    double endFactorB = 1.0;
    double startHookCover = 0.0;
    double endHookCover = 0.0;
    BYTE startDeveloped = FALSE;
    BYTE endDeveloped = FALSE;
    int startCondition = 0; // of an end outside the member
    int endCondition = 0;
    CConcMemberPiece* firstPiece = nullptr; // not owned
    CConcMemberPiece* lastPiece = nullptr;
    int face = FACE_BACKFILL_SIDE;

protected:
    void* FieldOwner() override { return this; }
};

} // namespace NSConcrete
