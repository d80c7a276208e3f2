#include "framework/concrete/ConcMember.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NSConcrete;

namespace {

constexpr ETRebarSize kNo4 = 1;
constexpr ETRebarSize kNo5 = 2;

CConcMemberPiece* AddPiece(CConcMember& member, double length, double startThickness, double endThickness)
{
    auto piece = std::make_unique<CConcMemberPiece>();
    piece->length = length;
    piece->startThickness = startThickness;
    piece->endThickness = endThickness;
    return member.AddPiece(std::move(piece));
}

CConcMemberBarSet* AddBars(CConcMember& member, double start, double end, int face = FACE_BACKFILL_SIDE)
{
    auto barSet = std::make_unique<CConcMemberBarSet>();
    barSet->barSize = kNo5;
    barSet->spacing = 12.0;
    barSet->startPosition = start;
    barSet->endPosition = end;
    barSet->face = face;
    return member.AddBarSet(std::move(barSet));
}

} // namespace

TEST(ConcMember, PiecesAreFoundByPositionWithTheJointRule)
{
    CConcMember member;
    CConcMemberPiece* lower = AddPiece(member, 60.0, 12.0, 12.0);
    CConcMemberPiece* upper = AddPiece(member, 40.0, 12.0, 8.0);
    const struct {
        double position;
        BOOL preferUpper;
        const CConcMemberPiece* piece;
        double offset;
    } cases[] = {
        {60.0, FALSE, lower, 60.0}, {60.0, TRUE, upper, 0.0}, {100.0, TRUE, upper, 40.0},
        {0.0, FALSE, lower, 0.0},   {-0.1, FALSE, nullptr, 0.0}, {100.1, TRUE, nullptr, 0.0},
    };
    for (const auto& row : cases) {
        double offset = -7.0;
        EXPECT_EQ(member.GetPieceAt(row.position, row.preferUpper, offset), row.piece) << row.position;
        if (row.piece != nullptr) {
            EXPECT_EQ(offset, row.offset) << row.position;
        }
    }
    EXPECT_EQ(member.GetLength(), 100.0);
    EXPECT_EQ(member.GetPieceStart(upper), 60.0);
    EXPECT_EQ(member.GetThicknessAt(80.0, FALSE), 10.0); // 12 + (8 - 12) x 20 / 40
    EXPECT_EQ(member.GetPiece(2), nullptr);
    EXPECT_EQ(member.GetBarLap(0), TBarLap{});
}

TEST(ConcMember, ASectionAtTheStartSeesBarsReachingBeyondIt)
{
    CConcMember member;
    AddPiece(member, 100.0, 12.0, 12.0);
    AddBars(member, -12.0, 100.0);
    const auto section = member.CreateSectionAt(0.0, FALSE, JOINT_LOWER_PIECE, nullptr, nullptr);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetBarSetCount(), 1);
    const CConcSectionBarSet& bars = *section->GetBarSet(0);
    EXPECT_EQ(bars.GetStartDevelopment().GetKind(), DEVELOPMENT_BEYOND_MEMBER);
    EXPECT_EQ(bars.GetStartDevelopment().GetLength(), 12.0);
    EXPECT_EQ(bars.GetEndDevelopment().GetKind(), DEVELOPMENT_STRAIGHT);
    EXPECT_EQ(bars.GetEndDevelopment().GetLength(), 100.0);
    EXPECT_EQ(member.CreateSectionAt(100.5, FALSE, JOINT_LOWER_PIECE, nullptr, nullptr), nullptr);
}

TEST(ConcMember, FullyDevelopedRangeTakesTheMissingLengthFromEachEnd)
{
    CConcMember member;
    AddPiece(member, 100.0, 12.0, 12.0);
    const CConcMemberBarSet& bars = *AddBars(member, -12.0, 100.0);
    std::array<double, 4> range{};
    // Start: 12 of 20 in beyond the member, so 8 in more inside it; end: 20 in inside it.
    member.GetFullyDevelopedRange(bars, 20.0, 20.0, range);
    EXPECT_EQ(range, (std::array<double, 4>{0.0, 8.0, 80.0, 100.0}));
    // Needing more than the bars give: the middle of the two limits, 54 + (46 - 54) / 2.
    member.GetFullyDevelopedRange(bars, 66.0, 54.0, range);
    EXPECT_EQ(range, (std::array<double, 4>{0.0, 50.0, 50.0, 100.0}));
    std::array<double, 4> untouched{1.0, 2.0, 3.0, 4.0};
    member.GetFullyDevelopedRange(bars, 0.0, 20.0, untouched);
    EXPECT_EQ(untouched, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
}

TEST(ConcMember, LapsOfTwentyInchesOnTheBackfillFace)
{
    CConcMember member;
    AddPiece(member, 100.0, 12.0, 12.0);
    CConcMemberBarSet* lowerBars = AddBars(member, 0.0, 60.0);
    CConcMemberBarSet* upperBars = AddBars(member, 40.0, 100.0);
    member.AddBarLap(lowerBars, upperBars);
    member.AddBarLap(lowerBars, lowerBars);
    EXPECT_EQ(member.GetBarLapCount(), 1);

    // Halfway through the 20 in lap each set carries half its force.
    EXPECT_DOUBLE_EQ(member.GetLapRatioAt(*lowerBars, 50.0, FALSE), 0.5);
    EXPECT_DOUBLE_EQ(member.GetLapRatioAt(*upperBars, 45.0, FALSE), 0.25);
    EXPECT_EQ(member.GetLapRatioAt(*lowerBars, 30.0, FALSE), 1.0) << "the other set is not there";
    EXPECT_EQ(member.GetLapMidpoint(*lowerBars, *upperBars), 50.0);

    BOOL differentSize = TRUE, differentCover = TRUE, differentSpacing = TRUE;
    int kind = -1;
    EXPECT_TRUE(member.GetLapInfo(*lowerBars, FALSE, differentSize, differentCover, kind, differentSpacing));
    EXPECT_EQ(kind, LAP_BACKFILL_FACE);
    EXPECT_FALSE(differentSize || differentCover || differentSpacing);
    EXPECT_FALSE(member.GetLapInfo(*lowerBars, TRUE, differentSize, differentCover, kind, differentSpacing));

    upperBars->face = FACE_TOE_SIDE;
    EXPECT_FALSE(member.GetLapInfo(*lowerBars, FALSE, differentSize, differentCover, kind, differentSpacing))
        << "bars on opposite faces do not lap";
}

// A 16 in piece under a 10 in one, their toe faces in line; the upper piece's #5 bars lap
// 30 in down into the lower piece's, the middle of the lap 45 in up, in the lower piece. The
// bars lie apart by their offsets from the face both sets measure from.
TEST(ConcMember, LappedBarsLieApartByTheirOffsetsFromTheFaceTheyShare)
{
    const double half = GetRebarSize(kNo5).GetDiameter() / 2.0;
    const struct {
        const char* name;
        int lowerFace;
        int upperFace;
        double distance;
    } cases[] = {
        // From the backfill face: 1.5 + (16 - 10) against 2.
        {"both on the backfill face", FACE_BACKFILL_SIDE, FACE_BACKFILL_SIDE, 7.5 - 2.0},
        // From the toe face: 1.5 against 2.
        {"both on the toe face", FACE_TOE_SIDE, FACE_TOE_SIDE, 0.5},
        // The centred bars' near side lies 5 - db/2 from the upper piece's back face, 6 in more
        // from the lower one's.
        {"centred over the backfill face", FACE_BACKFILL_SIDE, FACE_CENTRED, 5.0 - half + 6.0 - 2.0},
        {"centred over the toe face", FACE_TOE_SIDE, FACE_CENTRED, 5.0 - half - 2.0},
    };
    for (const auto& c : cases) {
        CConcMember member;
        CConcMemberPiece* lowerPiece = AddPiece(member, 60.0, 16.0, 16.0);
        CConcMemberPiece* upperPiece = AddPiece(member, 40.0, 10.0, 10.0);
        CConcMemberBarSet* lowerBars = AddBars(member, 0.0, 60.0, c.lowerFace);
        lowerBars->cover = 2.0;
        lowerBars->firstPiece = lowerBars->lastPiece = lowerPiece;
        CConcMemberBarSet* upperBars = AddBars(member, 30.0, 100.0, c.upperFace);
        upperBars->cover = 1.5;
        upperBars->firstPiece = upperBars->lastPiece = upperPiece;
        member.AddBarLap(lowerBars, upperBars);
        ASSERT_EQ(member.GetLapMidpoint(*lowerBars, *upperBars), 45.0);
        EXPECT_DOUBLE_EQ(member.GetLapDepthDifference(*lowerBars, *upperBars), c.distance) << c.name;
        EXPECT_DOUBLE_EQ(member.GetLapDepthDifference(*upperBars, *lowerBars), c.distance) << c.name;
    }
}

TEST(ConcMember, ALapOfTheBendingsKindMakesTheSectionSeeALappedEnd)
{
    CConcMember member;
    AddPiece(member, 100.0, 12.0, 12.0);
    CConcMemberBarSet* lowerBars = AddBars(member, 0.0, 60.0, FACE_TOE_SIDE);
    CConcMemberBarSet* upperBars = AddBars(member, 40.0, 100.0, FACE_TOE_SIDE);
    member.AddBarLap(lowerBars, upperBars);
    const auto section = member.CreateSectionAt(50.0, FALSE, JOINT_LOWER_PIECE, nullptr, nullptr);
    ASSERT_EQ(section->GetBarSetCount(), 2);
    EXPECT_EQ(section->GetBarSet(0)->GetEndDevelopment().GetKind(), DEVELOPMENT_LAPPED);
    EXPECT_EQ(section->GetBarSet(0)->GetStartDevelopment().GetKind(), DEVELOPMENT_STRAIGHT);
    EXPECT_EQ(section->GetBarSet(1)->GetStartDevelopment().GetKind(), DEVELOPMENT_LAPPED);
    EXPECT_DOUBLE_EQ(section->GetBarSet(0)->lapFactor1, 0.5);
}

TEST(ConcMember, CentredBarsPlacedInATaperedSecondPiece)
{
    CConcMember member;
    AddPiece(member, 60.0, 12.0, 12.0);
    CConcMemberPiece* upper = AddPiece(member, 40.0, 12.0, 8.0);
    CConcMemberBarSet* bars = AddBars(member, 60.0, 100.0, FACE_CENTRED);
    bars->firstPiece = bars->lastPiece = upper;
    const double diameter = GetRebarSize(kNo5).GetDiameter();
    // The piece is 10 in thick 20 in into it.
    EXPECT_DOUBLE_EQ(member.GetBarOffsetAt(*bars, 80.0, *upper, FALSE), (10.0 - diameter) / 2.0);
}

TEST(ConcSection, EffectiveDepthIsTheAreaWeightedMeanOfTheTensionBars)
{
    CConcSection section;
    section.thickness = 12.0;
    EXPECT_EQ(section.GetEffectiveDepth(TRUE), 12.0);
    for (auto [size, cover] : {std::pair{kNo5, 2.0}, std::pair{kNo4, 3.0}}) {
        auto bars = std::make_unique<CConcSectionBarSet>();
        bars->barSize = size;
        bars->spacing = 12.0;
        bars->cover = cover;
        section.AddBarSet(std::move(bars));
    }
    // #5 (0.31 in2, 0.625 in): d = 12 - 2 - 0.3125; #4 (0.20 in2, 0.5 in): d = 12 - 3 - 0.25.
    EXPECT_DOUBLE_EQ(section.GetEffectiveDepth(TRUE), (0.31 * 9.6875 + 0.20 * 8.75) / 0.51);
    EXPECT_DOUBLE_EQ(section.GetTotalBarArea(FALSE), 0.51 / 12.0);
}

TEST(ConcSection, IdenticalBarSetsCombineIntoOneAtHalfTheSpacing)
{
    CConcSection section;
    for (int i = 0; i < 2; ++i) {
        auto bars = std::make_unique<CConcSectionBarSet>();
        bars->spacing = 12.0;
        section.AddBarSet(std::move(bars));
    }
    section.CombineIdenticalBarSets(FALSE);
    ASSERT_EQ(section.GetBarSetCount(), 1);
    EXPECT_EQ(section.GetBarSet(0)->spacing, 6.0);
    EXPECT_FALSE(section.RemoveBarSet(nullptr));
}

namespace {

// The record of a new object of the class.
template <class T>
Bytes DefaultRecord()
{
    T object;
    return StoreBytes(object);
}

Bytes MemberRecord(DWORD version, WORD option1)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendBytes(bytes, 3000.0);
    AppendBytes(bytes, 60000.0);
    AppendBytes(bytes, option1);
    AppendBytes(bytes, WORD(1));
    AppendBytes(bytes, WORD(0));
    return bytes;
}

} // namespace

TEST(ConcMemberArchive, RecordsHaveTheFormatsWidthsAndFlags)
{
    CConcMember member;
    member.fc = 3000.0;
    member.option2 = TRUE;
    member.option3 = FALSE;
    AddPiece(member, 100.0, 12.0, 12.0);
    EXPECT_EQ(StoreBytes(member), MemberRecord(1, 0));
    EXPECT_EQ(StoreBytes(member).size(), 26u);

    CConcMember read;
    LoadBytes(read, MemberRecord(1, 2));
    EXPECT_EQ(read.option1, FALSE) << "a member flag is TRUE only when it is 1";
    EXPECT_EQ(read.option2, TRUE);
    EXPECT_EQ(read.fc, 3000.0);
    EXPECT_EQ(read.GetPieceCount(), 0);

    CConcMemberBarSet bars;
    Bytes barBytes = StoreBytes(bars);
    EXPECT_EQ(barBytes.size(), 90u) << "24 of the base record, then a version and 62 of its own";
    constexpr std::size_t kStartHooked = 24 + 4 + 16;
    barBytes[kStartHooked] = 2;
    CConcMemberBarSet readBars;
    LoadBytes(readBars, barBytes);
    EXPECT_EQ(readBars.startHooked, TRUE) << "a bar set flag is TRUE when it is not 0";
    EXPECT_EQ(DefaultRecord<CConcSectionBarSet>().size(), 96u);
    EXPECT_EQ(DefaultRecord<CConcMemberPiece>().size(), 44u);
    EXPECT_EQ(DefaultRecord<CConcSection>().size(), 30u);
}

TEST(ConcMemberArchive, UnknownVersionsAreShownThenBadSchema)
{
    const struct {
        const char* className;
        std::function<Bytes()> record;
        std::function<CArchiveException::Cause(const Bytes&)> load;
    } records[] = {
        {"CConcMember", [] { return MemberRecord(2, 0); }, [](const Bytes& b) { CConcMember m; return LoadCause(m, b); }},
        {"CConcMemberPiece", [] { Bytes b = DefaultRecord<CConcMemberPiece>(); b[0] = 0; return b; },
         [](const Bytes& b) { CConcMemberPiece p; return LoadCause(p, b); }},
        // The nested version of a member bar set, after its 24-byte base record.
        {"CConcMemberBarSet", [] { Bytes b = DefaultRecord<CConcMemberBarSet>(); b[24] = 3; return b; },
         [](const Bytes& b) { CConcMemberBarSet s; return LoadCause(s, b); }},
        {"CConcSectionBarSet", [] { Bytes b = DefaultRecord<CConcSectionBarSet>(); b[0] = 2; return b; },
         [](const Bytes& b) { CConcSectionBarSet s; return LoadCause(s, b); }},
        {"CConcSection", [] { Bytes b = DefaultRecord<CConcSection>(); b[0] = 2; return b; },
         [](const Bytes& b) { CConcSection s; return LoadCause(s, b); }},
    };
    for (const auto& row : records) {
        CScopedHeadlessUserInterface ui;
        EXPECT_EQ(row.load(row.record()), CArchiveException::badSchema) << row.className;
        ASSERT_EQ(ui.Messages().size(), 1u) << row.className;
        EXPECT_EQ(ui.Messages()[0].text,
                  CString("Warning:  Unknown version of ") + row.className + " encountered in file");
    }
    Bytes cut = MemberRecord(1, 0);
    cut.pop_back();
    CConcMember member;
    EXPECT_EQ(LoadCause(member, cut), CArchiveException::endOfFile);
}
