#include "framework/concrete/BarDevelopment.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>

using NSConcrete::CBarDevelopment;

namespace {

// Version 1: kind, length, hook option off, hook values A and B.
Bytes Record(DWORD version, WORD kind, WORD hookOptionOff)
{
    Bytes bytes;
    AppendBytes(bytes, version);
    AppendBytes(bytes, kind);
    AppendBytes(bytes, 14.5);
    AppendBytes(bytes, hookOptionOff);
    AppendBytes(bytes, 0.35);
    AppendBytes(bytes, 1.2);
    return bytes;
}

} // namespace

TEST(BarDevelopment, RecordHasTheFormatsWidths)
{
    CBarDevelopment development;
    development.SetKind(NSConcrete::DEVELOPMENT_LAPPED);
    development.SetLength(14.5);
    development.hookOptionOff = 0xFFFF;
    development.hookValueA = 0.35;
    development.hookValueB = 1.2;
    const Bytes bytes = StoreBytes(development);
    EXPECT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes, Record(1, 7, 0xFFFF));
}

TEST(BarDevelopment, ReadBackKeepsTheKindAndForgetsTheMasonryEnd)
{
    CBarDevelopment development;
    development.SetEndInMasonry(TRUE);
    LoadBytes(development, Record(1, 7, 0xFFFF));
    EXPECT_EQ(development.GetKind(), 7);
    EXPECT_EQ(development.GetLength(), 14.5);
    EXPECT_EQ(development.hookOptionOff, -1) << "a signed 16-bit value";
    EXPECT_EQ(development.hookValueA, 0.35);
    EXPECT_EQ(development.hookValueB, 1.2);
    EXPECT_EQ(development.IsEndInMasonry(), FALSE);
}

TEST(BarDevelopment, UnknownVersionIsShownThenBadSchema)
{
    for (DWORD version : {0u, 2u}) {
        CScopedHeadlessUserInterface ui;
        CBarDevelopment development;
        EXPECT_EQ(LoadCause(development, Record(version, 1, 0)), CArchiveException::badSchema);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "Warning:  Unknown version of CBarDevelopment encountered in file");
    }
    Bytes cut = Record(1, 1, 0);
    cut.pop_back();
    CBarDevelopment development;
    EXPECT_EQ(LoadCause(development, cut), CArchiveException::endOfFile);
}

TEST(BarDevelopment, EqualityTakesEveryFieldExactly)
{
    const CBarDevelopment plain;
    EXPECT_EQ(plain.GetKind(), NSConcrete::DEVELOPMENT_STRAIGHT);
    EXPECT_EQ(plain.GetLength(), 0.0);
    const std::function<void(CBarDevelopment&)> changes[] = {
        [](CBarDevelopment& d) { d.SetKind(0); },
        [](CBarDevelopment& d) { d.SetLength(1e-12); },
        [](CBarDevelopment& d) { d.hookOptionOff = 1; },
        [](CBarDevelopment& d) { d.hookValueA = 0.5; },
        [](CBarDevelopment& d) { d.hookValueB = 0.5; },
        [](CBarDevelopment& d) { d.SetEndInMasonry(TRUE); },
    };
    EXPECT_TRUE(plain.IsSameDevelopment(CBarDevelopment()));
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        CBarDevelopment changed;
        changes[i](changed);
        EXPECT_FALSE(plain.IsSameDevelopment(changed)) << "change " << i;
    }
}
