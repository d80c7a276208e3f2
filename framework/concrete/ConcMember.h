#pragma once
// A straight reinforced member: pieces stacked along its axis from its start, bar sets that
// run between two positions along it, and the laps between bar sets. It owns its pieces and
// bar sets. Positions are inches from the member's start; a negative one lies beyond it.
// The strength checks cut sections from it.

#include "framework/concrete/ConcMemberBarSet.h"
#include "framework/concrete/ConcMemberPiece.h"
#include "framework/concrete/ConcSection.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace NSConcrete {

// Two bar sets that lap each other; not owned.
using TBarLap = std::pair<CConcMemberBarSet*, CConcMemberBarSet*>;
using TBarSetList = std::vector<CConcMemberBarSet*>;

// Which piece a section at a joint between two pieces belongs to.
enum ETJointRule : int {
    JOINT_LOWER_PIECE = 0,
    JOINT_UPPER_PIECE = 1,
    JOINT_LONGER_REACH = 2, // the piece whose bar sets reach further past the joint
};

// The kinds of lap GetLapInfo finds.
enum ETLapKind : int { LAP_NONE = 0, LAP_BACKFILL_FACE = 1, LAP_TOE_FACE = 2, LAP_CENTRED = 3, LAP_MIXED = 4 };

class CConcMember : public CConcRecord {
    DECLARE_SERIAL(CConcMember)
public:
    const CModelDescription& GetDescription() const override;

    CConcMemberPiece* AddPiece(std::unique_ptr<CConcMemberPiece> piece);
    CConcMemberBarSet* AddBarSet(std::unique_ptr<CConcMemberBarSet> barSet);
    // Only two different bar sets lap.
    void AddBarLap(CConcMemberBarSet* a, CConcMemberBarSet* b);
    int GetPieceCount() const { return static_cast<int>(m_pieces.size()); }
    int GetBarSetCount() const { return static_cast<int>(m_barSets.size()); }
    int GetBarLapCount() const { return static_cast<int>(m_barLaps.size()); }
    // NULL, or an empty lap, out of range.
    CConcMemberPiece* GetPiece(int index) const;
    CConcMemberBarSet* GetBarSet(int index) const;
    TBarLap GetBarLap(int index) const;

    double GetLength() const;
    // The piece at a position and the offset into it; at a joint the lower piece unless
    // preferUpper, the last piece at the member's end; NULL outside the member.
    CConcMemberPiece* GetPieceAt(double position, BOOL preferUpper, double& offset) const;
    // The lengths before the piece; 0 for a piece not in the member.
    double GetPieceStart(const CConcMemberPiece* piece) const;
    // 0 outside the member; -1 in a piece of length 0.
    double GetThicknessAt(double position, BOOL preferUpper) const;
    // Whether the piece at the position is masonry.
    BOOL GetPieceFlagAt(double position, BOOL preferUpper) const;
    // 1 for an end in concrete, 2 in masonry; an end outside the member answers its own.
    int GetEndCondition(const CConcMemberBarSet& barSet, BOOL atStart) const;
    // The concrete on the backfill-face side of the bars; -1 outside the bar set or when no bar
    // counts as a top bar.
    double GetBarDepthAt(const CConcMemberBarSet& barSet, double position, BOOL preferUpper) const;
    // Not more than 12 in of concrete below the bars; FALSE outside the bar set.
    BOOL IsNotTopBar(const CConcMemberBarSet& barSet, double position, BOOL preferUpper) const;

    // The partner of every lap that holds the bar set, in lap order.
    TBarSetList GetLappedBarSets(const CConcMemberBarSet& barSet) const;
    BOOL IsLappedWith(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const;
    // Every bar set whose range meets (from, to), ends included.
    TBarSetList GetBarSetsInRange(double from, double to) const;
    // The middle of the overlap of two lapped bar sets; 0 when they do not lap.
    double GetLapMidpoint(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const;
    // How far apart across the member two lapped bar sets lie at the middle of their lap; 0
    // when they do not lap.
    double GetLapDepthDifference(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const;
    // TRUE when the bar set laps another at that end; the kind (ETLapKind) and what differs.
    BOOL GetLapInfo(const CConcMemberBarSet& barSet, BOOL atStart, BOOL& differentSize, BOOL& differentCover,
                    int& lapKind, BOOL& differentSpacing) const;
    // The spacing of the bars at an end, halved by the bar sets on the same face there.
    double GetSpacingAtBarEnd(const CConcMemberBarSet& barSet, BOOL atStart, BOOL sameEndsOnly) const;
    // (bars' start within the member, fully developed from, to, bars' end within the member),
    // when both required lengths are positive; else the range is left alone.
    void GetFullyDevelopedRange(const CConcMemberBarSet& barSet, double requiredStart, double requiredEnd,
                                std::array<double, 4>& range) const;
    // The share of the bars' force a lap lets them carry at the position.
    double GetLapRatioAt(const CConcMemberBarSet& barSet, double position, BOOL forCompression) const;

    // A new section at the position (the caller owns it), NULL outside the member. The joint
    // rule is an ETJointRule; the subjects' developments toward that end are of the subject kind.
    std::unique_ptr<CConcSection> CreateSectionAt(double position, BOOL negativeBending, int jointRule,
                                                  const CConcMemberBarSet* startSubject,
                                                  const CConcMemberBarSet* endSubject) const;
    // The bars' clear distance from their face in the piece at the position; see the source.
    double GetBarOffsetAt(const CConcMemberBarSet& barSet, double position, const CConcMemberPiece& piece,
                          BOOL compressionSide) const;

    double fc = 4000.0;
    double fy = 60000.0;
    BYTE option1 = FALSE; // copied into every section
    BYTE option2 = FALSE; // no bar counts as a top bar
    BYTE option3 = TRUE;  // stored, read by nothing

protected:
    void* FieldOwner() override { return this; }

private:
    BOOL ChoosesUpperPiece(double position, int jointRule) const;
    std::unique_ptr<CConcSectionBarSet> CreateSectionBarSet(const CConcMemberBarSet& barSet, double position,
                                                            const CConcMemberPiece& piece, BOOL preferUpper,
                                                            BOOL negativeBending, const CConcMemberBarSet* startSubject,
                                                            const CConcMemberBarSet* endSubject) const;
    void SetDevelopmentKinds(const CConcMemberBarSet& barSet, double position, BOOL negativeBending,
                             const CConcMemberBarSet* startSubject, const CConcMemberBarSet* endSubject,
                             CConcSectionBarSet& sectionBarSet) const;

    std::vector<std::unique_ptr<CConcMemberPiece>> m_pieces;
    std::vector<std::unique_ptr<CConcMemberBarSet>> m_barSets;
    std::vector<TBarLap> m_barLaps;
};

} // namespace NSConcrete
