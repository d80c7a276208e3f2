/*
 * Checks three behaviours of titled display groups: rewriting code references in their titles,
 * what a collection does with its groups when it is emptied, and which title stands after several
 * have been given. The fixture owns one collection and fills it with heap-allocated groups that
 * the tests never delete, so their lifetime rests with the collection.
 */
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/SimpleNoteEquation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DisplayGroupedEquationCollectionTest : public testing::Test {
protected:
    // The pointer returned is only borrowed, since the group has already been handed to the
    // collection.
    CEquationDisplayGroup* AddTitled(const char* title)
    {
        auto* group = new CEquationDisplayGroup;
        group->SetTitle(title);
        m_collection.AddGroup(group);
        return group;
    }

    CDisplayGroupedEquationCollection m_collection;
};

struct RelabelCase {
    const char* title;
    const char* relabelled;
};

const RelabelCase kRelabelCases[] = {
    {"Flexure Check (TMS 402-13 8.1.6.3, 8.3.3)", "Flexure Check (TMS 402-16 6.1.5.1.1, 8.3.3)"},
    {"Lap Splice (TMS 402-13 8.1.6.7.1.1)", "Lap Splice (TMS 402-16 6.1.6.1.1.1)"},
    {"Shear Check (TMS 402-13 8.3.5)", "Shear Check (TMS 402-16 8.3.5)"},
    {"Shear Check (ACI 318-14 22.5)", "Shear Check (ACI 318-14 22.5)"},
};

} // namespace

TEST_F(DisplayGroupedEquationCollectionTest, Tms402_16ReferencesRewriteTheTms402_13Ones)
{
    for (const RelabelCase& c : kRelabelCases)
        AddTitled(c.title);

    ApplyTms402_16References(&m_collection);
    // A null collection has to be tolerated, and the titles are compared only after this call.
    ApplyTms402_16References(nullptr);
    for (int i = 0; i < m_collection.GetGroupCount(); ++i)
        EXPECT_EQ(m_collection.GetGroup(i)->GetTitle(), kRelabelCases[i].relabelled);
}

TEST_F(DisplayGroupedEquationCollectionTest, RemoveAllDeletesGroupsOnlyWhenAsked)
{
    auto kept = std::make_unique<CEquationDisplayGroup>();
    CSimpleNoteEquation note("a note");
    m_collection.AddGroup(kept.get());
    // Null entries are not stored, so one group and one equation remain and index 1 is already out
    // of range.
    m_collection.AddGroup(nullptr);
    m_collection.AddEquation(&note);
    m_collection.AddEquation(nullptr);
    EXPECT_EQ(m_collection.GetGroupCount(), 1);
    EXPECT_EQ(m_collection.GetEquationCount(), 1);
    EXPECT_EQ(m_collection.GetGroup(1), nullptr);
    EXPECT_EQ(m_collection.GetEquation(-1), nullptr);

    // Passing false drops the group without deleting it. A deletion here would leave kept pointing
    // at freed memory, which SetTitle would touch and the unique_ptr would free a second time.
    m_collection.RemoveAll(false);
    EXPECT_EQ(m_collection.GetGroupCount(), 0);
    EXPECT_EQ(m_collection.GetEquationCount(), 0);
    kept->SetTitle("still alive");

    AddTitled("deleted by the collection");
}

TEST(EquationDisplayGroup, TheLastTitleGivenStandsWhetherALiteralOrAMadeText)
{
    CEquationDisplayGroup group;
    EXPECT_EQ(group.GetTitle(), "");
    group.SetTitle(CString("made ") + "title");
    group.SetLiteralTitle("Literal");
    EXPECT_EQ(group.GetTitle(), "Literal");
    group.SetTitle("made");
    EXPECT_EQ(group.GetTitle(), "made");
    group.SetLiteralTitle("Literal");
    // Made text has to replace a literal as well as the reverse, so neither kind of title may take
    // precedence when read.
    group.SetTitle("made before the literal was asked for");
    EXPECT_EQ(group.GetTitle(), "made before the literal was asked for");
    // A null literal clears the title instead of leaving the previous one.
    group.SetLiteralTitle(nullptr);
    EXPECT_EQ(group.GetTitle(), "");
}
