/*
 * Tests a single project and the array that holds projects of one wall type. A project with inputs
 * hands its name and defaults over to them, and it listens to them to learn whether it is still
 * untouched. The array is compared with records built by hand in ArrayRecord and then read back;
 * AddProject fills it and gives it ownership of the projects.
 */
#include "framework/core/Hints.h"
#include "framework/project/ProjectArray.h"

#include "ProjectFixtures.h"
#include "testsupport/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace project_test;

TEST(Project, WithoutInputsKeepsItsOwnName)
{
    CPlainProject project;
    project.SetName("Wall A");
    EXPECT_EQ(project.GetName(), "Wall A");
    // Nothing is left to check afterwards: without inputs both calls have to return without doing
    // harm.
    project.LoadInputDefaults();
    project.SaveInputDefaults();
}

TEST(Project, WithInputsTheNameIsTheirTitleAndDefaultsAreTheirs)
{
    CCountingProject project;
    project.SetName("Wall A");
    // The name is not kept twice. Setting it writes the title of the inputs, and a title changed
    // directly shows up as the project's name.
    EXPECT_EQ(project.Inputs().m_title, "Wall A");
    project.Inputs().m_title = "Wall B";
    EXPECT_EQ(project.GetName(), "Wall B");

    project.LoadInputDefaults();
    project.SaveInputDefaults();
    project.SaveInputDefaults();
    EXPECT_EQ(project.Inputs().m_defaultsLoads, 1);
    EXPECT_EQ(project.Inputs().m_defaultsSaves, 2);
}

TEST(Project, OnlyInputChangesClearTheUntouchedMark)
{
    struct TCase {
        int hint;
        BOOL untouchedAfter;
    };
    // The first three hints clear the mark. Recalculated results, a changed item value and edited
    // load combinations leave it set.
    const TCase cases[] = {
        {HINT_PROPERTY_CHANGED, FALSE},     {HINT_INPUT_MODIFIED, FALSE},
        {HINT_TITLE_BLOCK_CHANGED, FALSE},  {HINT_RESULTS_RECALCULATED, TRUE},
        {HINT_ITEM_VALUE_CHANGED, TRUE},    {HINT_LOAD_COMBINATIONS_EDITED, TRUE},
    };
    for (const TCase& c : cases) {
        CPlainProject project;
        project.SetUntouched(TRUE);
        // A bare subject plays the part of the inputs: once the project is attached to it, a hint
        // sent here reaches the project as an observer.
        CSubject inputs;
        inputs.Attach(&project);
        inputs.Notify(c.hint, 3, 0);
        EXPECT_EQ(project.IsUntouched(), c.untouchedAfter) << "hint " << c.hint;
    }
}

namespace {

// The record of a project array: version, type id, the count, each project (its class record
// the first time, a reference to it after), the count again and the keys 1, 2, ...
Bytes ArrayRecord(LONG typeId, const std::vector<const char*>& titles)
{
    Bytes bytes;
    AppendBytes(bytes, DWORD(1));
    AppendBytes(bytes, typeId);
    AppendBytes(bytes, static_cast<WORD>(titles.size()));
    // The array is stored directly here, not as an object, so CCountingProject is the first class
    // in the archive and has the number 1. For "North" and "South" the projects are: class record,
    // "North", reference 1, "South".
    for (size_t i = 0; i < titles.size(); ++i) {
        if (i == 0)
            AppendNewClass(bytes, "CCountingProject");
        else
            AppendClassReference(bytes, 1);
        AppendShortString(bytes, titles[i]);
    }
    AppendBytes(bytes, static_cast<WORD>(titles.size()));
    for (size_t i = 0; i < titles.size(); ++i)
        AppendBytes(bytes, static_cast<DWORD>(i + 1));
    return bytes;
}

void AddProject(CProjectArray& array, const char* title)
{
    auto project = std::make_unique<CCountingProject>();
    project->SetName(title);
    // The array takes over ownership; the local pointer is empty after this line.
    array.Add(std::move(project));
}

} // namespace

TEST(ProjectArray, RecordsTheTypeAndItsProjects)
{
    CProjectArray empty(GRAVITY_WALL);
    // An empty array still writes 12 bytes: version, type id and two counts of 0.
    EXPECT_EQ(StoreBytes(empty), ArrayRecord(GRAVITY_WALL, {}));

    CProjectArray array(RESTRAINED_WALL);
    AddProject(array, "North");
    AddProject(array, "South");
    const Bytes bytes = StoreBytes(array);
    EXPECT_EQ(bytes, ArrayRecord(RESTRAINED_WALL, {"North", "South"}));

    CProjectArray read;
    EXPECT_EQ(read.GetTypeId(), CProjectArray::kUnreadTypeId);
    // This project must be gone after the load, which replaces the contents instead of appending
    // to them.
    AddProject(read, "Replaced");
    LoadBytes(read, bytes);
    EXPECT_EQ(read.GetTypeId(), RESTRAINED_WALL);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0]->GetName(), "North");
    EXPECT_EQ(read[1]->GetName(), "South");
}

TEST(ProjectArray, RefusesOtherVersionsBeforeReadingProjects)
{
    for (DWORD version : {0u, 2u}) {
        Bytes bytes;
        // The data ends right after the version. A reader that went on before checking it would
        // fail with endOfFile, so badSchema proves that the check comes first.
        AppendBytes(bytes, version);
        CProjectArray array;
        EXPECT_EQ(LoadCause(array, bytes), CArchiveException::badSchema) << "version " << version;
        EXPECT_EQ(array.GetSize(), 0);
    }
}

TEST(ProjectArray, DeleteAtClosesTheGap)
{
    CProjectArray array(CANTILEVER_WALL);
    for (const char* title : {"A", "B", "C"})
        AddProject(array, title);
    array.DeleteAt(0);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0]->GetName(), "B");
    EXPECT_EQ(array[1]->GetName(), "C");
    // Two projects remain, so the last valid index is 1.
    EXPECT_THROW(array.DeleteAt(2), CInvalidArgException);
}
