/*
 * Tests how the project manager keeps one set of common criteria beside its projects, in files and
 * in the registry defaults. The helpers give projects criteria of their own, spell out the stored
 * record byte by byte and cut a document back to the older form without common data. With these
 * the tests cover who takes whose criteria on loading, the exact end of a stored document, and
 * saving defaults with and without a current project. Managers in a test share one configuration
 * on a test registry key, so a later manager sees the defaults an earlier one saved.
 */
#include "model/project/TzqProjectManager.h"

#include "framework/core/RegistryKey.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "model/criteria/CommonCriteria.h"
#include "model/project/DefaultsToSetCIP.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"
#include "testsupport/ArchiveBytes.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char* const kProductKey = "SOFTWARE\\ZvTest\\Walls";
// The common data at a document's end: a 32-bit 1 and the 30-byte common-criteria record.
constexpr std::size_t kCommonDataSize = 4 + 30;

// The basic criteria a project was given, away from every default.
struct TBasic {
    // The values differ from the registry's IBC 2009 and from the 0.1 that the common criteria
    // start with for m_Sds, so a copy that did not happen shows up in the comparison.
    int code = BUILDING_CODE_CSA_A23_3_94;
    BYTE useAsd = FALSE;
    int concrete = 3;
    int masonry = 2;
    int stability = 1;
    BYTE applySds = TRUE;
    double sds = 0.45;
};

// The common-criteria record of version 3, field by field.
Bytes CommonRecord(const TBasic& b)
{
    // The sizes add up to 4 + 2 + 2 + 3 * 4 + 2 + 8 = 30 bytes, the 30 in kCommonDataSize.
    Bytes bytes;
    AppendBytes(bytes, DWORD(3));
    AppendBytes(bytes, static_cast<WORD>(b.code));
    // The flags are single bytes in memory but take 16 bits each in the record.
    AppendBytes(bytes, static_cast<WORD>(b.useAsd));
    for (int set : {b.concrete, b.masonry, b.stability})
        AppendBytes(bytes, static_cast<DWORD>(set));
    AppendBytes(bytes, static_cast<WORD>(b.applySds));
    AppendBytes(bytes, b.sds);
    return bytes;
}

// Works on a project's criteria and on the common ones, which are different types with the same
// field names. It assigns the fields directly and sends no change notice, so projects that follow
// the common criteria are not told.
template <class T>
void SetBasic(T& criteria, const TBasic& b)
{
    criteria.m_BuildingCode = b.code;
    criteria.m_UseAsdForMasonry = b.useAsd;
    criteria.m_ConcreteLoadCombSet = b.concrete;
    criteria.m_MasonryLoadCombSet = b.masonry;
    criteria.m_StabilityLoadCombSet = b.stability;
    criteria.m_ApplySdsForEv = b.applySds;
    criteria.m_Sds = b.sds;
}

// The counterpart of SetBasic: it must compare the same seven fields, or a value could be set and
// not checked.
template <class T>
void ExpectBasic(const T& criteria, const TBasic& b)
{
    EXPECT_EQ(criteria.m_BuildingCode, b.code);
    EXPECT_EQ(criteria.m_UseAsdForMasonry, b.useAsd);
    EXPECT_EQ(criteria.m_ConcreteLoadCombSet, b.concrete);
    EXPECT_EQ(criteria.m_MasonryLoadCombSet, b.masonry);
    EXPECT_EQ(criteria.m_StabilityLoadCombSet, b.stability);
    EXPECT_EQ(criteria.m_ApplySdsForEv, b.applySds);
    EXPECT_EQ(criteria.m_Sds, b.sds);
}

// Reads the state a user would see: the building code's drop list is read-only while the project
// follows the common criteria (1) and editable when it does not (0).
BYTE BuildingCodeReadOnly(CCriteria& criteria)
{
    return static_cast<CDropListPropertyItem2*>(criteria.GetPropertyPage()->GetFieldItem(CCriteria::ITEM_BUILDING_CODE))
        ->m_readOnly;
}

class TzqProjectManagerTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        // The common criteria's registry defaults: IBC 2009.
        CRegistryKey key;
        ASSERT_EQ(key.Create(kProductKey, HKEY_CURRENT_USER), ERROR_SUCCESS);
        // No other test value in these tests is IBC 2009, so finding it means that the criteria
        // came from this key.
        key.SetInt("Building Code", BUILDING_CODE_IBC_2009);
    }

    // A project whose criteria go their own way with the given basic criteria.
    CTzqProjectCIP& AddProject(CTzqProjectManager& manager, int type, const char* name, const TBasic& b)
    {
        // The type must be one for which the configuration makes a CTzqProjectCIP, since the
        // result of the cast is used at once.
        auto* project = dynamic_cast<CTzqProjectCIP*>(manager.AddNewProject(type, name));
        CCriteria& criteria = project->GetInputs().m_Criteria;
        // Cleared before the values are set, so that they count as the project's own and not as
        // followed ones.
        criteria.m_UseCommonCriteria = FALSE;
        SetBasic(criteria, b);
        return *project;
    }

    // The document as a file of version 1 writes it: no common data after the project list.
    static Bytes WithoutCommonData(Bytes document)
    {
        // Drops the last 34 bytes. That works because the common data is stored last and has a
        // fixed size; the document is a copy, so the caller's bytes stay as they were.
        document.resize(document.size() - kCommonDataSize);
        const DWORD version = 1;
        // The version is the first 32-bit number of the document and has to match the shortened
        // content, or the reader would still look for common data.
        std::memcpy(document.data(), &version, sizeof version);
        return document;
    }

    // Returns the criteria inside the manager's project, so the reference is good as long as the
    // manager lives.
    CCriteria& CriteriaOf(CTzqProjectManager& manager, int type, int index)
    {
        return dynamic_cast<CTzqProjectCIP*>(manager.GetProject(type, index))->GetInputs().m_Criteria;
    }

    // Built with the fixture, before SetUp writes the key. The managers are built in the tests,
    // after it, and so start from the value written there.
    CTzqProjectConfig m_config{HKEY_CURRENT_USER, kProductKey};
};

// Covers both ends of the link: the manager takes its start from the registry, and a project it
// adds points to its common criteria and shows their values.
TEST_F(TzqProjectManagerTest, TheCommonCriteriaStartFromTheirRegistryDefaultsAndBindNewProjects)
{
    CTzqProjectManager manager(m_config);
    EXPECT_EQ(manager.GetCommonCriteriaObject().m_BuildingCode, BUILDING_CODE_IBC_2009);
    EXPECT_EQ(manager.GetCommonCriteria(), manager.GetCommonCriteriaObject().GetPropertyPage());

    auto* project = dynamic_cast<CTzqProjectCIP*>(manager.AddNewProject(CTzqProjectConfig::GRAVITY_WALL, "G"));
    ASSERT_NE(project, nullptr);
    CCriteria& criteria = project->GetInputs().m_Criteria;
    EXPECT_EQ(criteria.GetCommonCriteria(), &manager.GetCommonCriteriaObject());
    EXPECT_EQ(criteria.m_BuildingCode, BUILDING_CODE_IBC_2009) << "a new project follows the common criteria";
    // A null project must be tolerated; the call just has to return.
    manager.OnProjectAdded(nullptr);
}

// With a single project in a file that has no common criteria, nothing conflicts, so the project's
// values become the common ones and the project follows them from then on.
TEST_F(TzqProjectManagerTest, TheOnlyProjectOfAnOlderFileGivesItsCriteriaToTheCommonOnes)
{
    const TBasic own;
    CTzqProjectManager written(m_config);
    AddProject(written, CTzqProjectConfig::RESTRAINED_WALL, "R", own);
    const Bytes older = WithoutCommonData(StoreBytes(written));

    CTzqProjectManager read(m_config);
    LoadBytes(read, older);
    // Without the copy this would still be IBC 2009 from the registry.
    ExpectBasic(read.GetCommonCriteriaObject(), own);
    CCriteria& criteria = CriteriaOf(read, CTzqProjectConfig::RESTRAINED_WALL, 0);
    EXPECT_TRUE(criteria.m_UseCommonCriteria);
    ExpectBasic(criteria, own);
    EXPECT_EQ(BuildingCodeReadOnly(criteria), 1) << "the project follows the common criteria";

    read.GetCommonCriteriaObject().m_Sds = 0.2;
    // The assignment alone changes one object; this notice carries the 0.2 on to the project,
    // whose value was 0.45.
    read.GetCommonCriteriaObject().HandlePropertyChange(CCommonCriteria::ITEM_SDS);
    EXPECT_EQ(criteria.m_Sds, 0.2);
}

// Two projects with different codes give no single answer, so the common criteria keep their
// defaults and each project keeps its own values.
TEST_F(TzqProjectManagerTest, SeveralProjectsOfAnOlderFileLeaveTheCommonCriteriaAlone)
{
    TBasic second;
    second.code = BUILDING_CODE_IBC_2015;
    CTzqProjectManager written(m_config);
    AddProject(written, CTzqProjectConfig::CANTILEVER_WALL, "C", TBasic());
    AddProject(written, CTzqProjectConfig::GRAVITY_WALL, "G", second);

    CTzqProjectManager read(m_config);
    LoadBytes(read, WithoutCommonData(StoreBytes(written)));
    EXPECT_EQ(read.GetCommonCriteriaObject().m_BuildingCode, BUILDING_CODE_IBC_2009);
    // SetUp stores just the building code, so 0.1 is the value used when the registry has none.
    EXPECT_EQ(read.GetCommonCriteriaObject().m_Sds, 0.1);
    ExpectBasic(CriteriaOf(read, CTzqProjectConfig::CANTILEVER_WALL, 0), TBasic());
    ExpectBasic(CriteriaOf(read, CTzqProjectConfig::GRAVITY_WALL, 0), second);
    // The building code can still be edited, which shows that the project was not bound.
    EXPECT_EQ(BuildingCodeReadOnly(CriteriaOf(read, CTzqProjectConfig::GRAVITY_WALL, 0)), 0);
}

// There is one project here too, but the file brings common criteria, so the copying done for
// older files must not happen.
TEST_F(TzqProjectManagerTest, AFileWithCommonCriteriaKeepsThemAndCopiesNothing)
{
    TBasic common;
    common.code = BUILDING_CODE_IBC_2018;
    common.sds = 0.3;
    CTzqProjectManager written(m_config);
    AddProject(written, CTzqProjectConfig::CANTILEVER_WALL, "C", TBasic());
    // The common criteria differ from the project's in code and m_Sds, so a copy in either
    // direction would be noticed.
    SetBasic(written.GetCommonCriteriaObject(), common);

    CTzqProjectManager read(m_config);
    LoadBytes(read, StoreBytes(written));
    ExpectBasic(read.GetCommonCriteriaObject(), common);
    CCriteria& criteria = CriteriaOf(read, CTzqProjectConfig::CANTILEVER_WALL, 0);
    EXPECT_FALSE(criteria.m_UseCommonCriteria);
    ExpectBasic(criteria, TBasic());
}

// Compares the end of the document with bytes built by hand, then loads it and stores it again.
// The first part fixes the format itself; a round trip alone would accept a matching mistake in
// reading and writing.
TEST_F(TzqProjectManagerTest, ADocumentRoundTripsWithItsCommonDataLast)
{
    TBasic common;
    common.code = BUILDING_CODE_IBC_2012;
    CTzqProjectManager written(m_config);
    AddProject(written, CTzqProjectConfig::CANTILEVER_WALL, "C", TBasic());
    AddProject(written, CTzqProjectConfig::RESTRAINED_WALL, "R", TBasic());
    SetBasic(written.GetCommonCriteriaObject(), common);
    const Bytes document = StoreBytes(written);

    Bytes commonData;
    // The common data has a version number of its own, apart from the version 3 of the record
    // inside it.
    AppendBytes(commonData, DWORD(1));
    const Bytes record = CommonRecord(common);
    commonData.insert(commonData.end(), record.begin(), record.end());
    ASSERT_EQ(commonData.size(), kCommonDataSize);
    EXPECT_EQ(Bytes(document.end() - static_cast<std::ptrdiff_t>(kCommonDataSize), document.end()), commonData);

    CTzqProjectManager read(m_config);
    LoadBytes(read, document);
    EXPECT_EQ(read.GetProjectCount(CTzqProjectConfig::CANTILEVER_WALL), 1);
    EXPECT_EQ(read.GetProjectCount(CTzqProjectConfig::RESTRAINED_WALL), 1);
    // Equal bytes after a second store mean that the load lost nothing the document contains.
    EXPECT_EQ(StoreBytes(read), document);
}

TEST_F(TzqProjectManagerTest, CommonDataOfAnotherVersionFailsTheLoad)
{
    CTzqProjectManager written(m_config);
    AddProject(written, CTzqProjectConfig::CANTILEVER_WALL, "C", TBasic());
    Bytes document = StoreBytes(written);
    // The common data starts 34 bytes before the end, and its first byte is the low byte of its
    // version, so 1 becomes 2.
    document[document.size() - kCommonDataSize] = 2;
    CTzqProjectManager read(m_config);
    EXPECT_EQ(LoadCause(read, document), CArchiveException::badSchema);
}

// SaveDefaults writes the common criteria when no project is current. A second manager reads them
// back from the registry; IBC 2021 instead of the IBC 2009 from SetUp proves that the save took
// place.
TEST_F(TzqProjectManagerTest, WithoutACurrentProjectTheCommonCriteriaBecomeTheDefaults)
{
    CTzqProjectManager manager(m_config);
    manager.GetCommonCriteriaObject().m_BuildingCode = BUILDING_CODE_IBC_2021;
    manager.SaveDefaults();
    CTzqProjectManager next(m_config);
    EXPECT_EQ(next.GetCommonCriteriaObject().m_BuildingCode, BUILDING_CODE_IBC_2021);
}

// Makes the settings impossible to write and checks both kinds of save: each returns the error and
// shows one message, and the settings saved earlier survive.
TEST_F(TzqProjectManagerTest, DefaultsThatCannotBeWrittenAreShownAndTheOldOnesStay)
{
    const std::string store = (RegistryFolder() / "HKEY_CURRENT_USER.reg").string();
    // A directory now occupies the path with .tmp added, so writing the settings fails while the
    // stored file itself is untouched.
    std::filesystem::create_directories(store + ".tmp");
    CScopedHeadlessUserInterface ui;
    // Holds back what the failed writes print, so it does not clutter the test's output; the
    // capture ends after the second save.
    testing::internal::CaptureStderr();

    CTzqProjectManager manager(m_config);
    manager.GetCommonCriteriaObject().m_BuildingCode = BUILDING_CODE_IBC_2021;
    // No project is current yet, so this save concerns the common criteria.
    EXPECT_EQ(manager.SaveDefaults(), ERROR_CANTWRITE);

    CTzqProjectCIP& project = AddProject(manager, CTzqProjectConfig::CANTILEVER_WALL, "P", TBasic{});
    // From here on a project is current, and SaveDefaults turns to that project's defaults.
    manager.SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, &project);
    CDefaultsToSetCIP choices;
    choices.m_Wall = TRUE;
    // The inputs hold a pointer to this local object, so it has to be alive during the save that
    // reads the choices.
    project.GetInputs().m_DefaultsToSet = &choices;
    project.GetInputs().m_Wall.m_ToeLength = 40.0;
    EXPECT_EQ(manager.SaveDefaults(), ERROR_CANTWRITE);
    testing::internal::GetCapturedStderr();

    ASSERT_EQ(ui.Messages().size(), 2u);
    // 1013 is the Windows number of ERROR_CANTWRITE, the value SaveDefaults returned.
    EXPECT_EQ(std::string(ui.Messages()[0].text), "The common criteria defaults were not saved: the settings could not be written "
                                                  "(error 1013). The settings saved before are kept.");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONERROR);
    // A search limited to position 0 finds the text just when the message begins with it.
    EXPECT_EQ(std::string(ui.Messages()[1].text).rfind("The project's defaults were not saved: ", 0), 0u);
    // The obstacle goes before the new manager is made, so what it reads is the stored settings
    // without the failure in the way.
    std::filesystem::remove(store + ".tmp");
    CTzqProjectManager next(m_config);
    EXPECT_EQ(next.GetCommonCriteriaObject().m_BuildingCode, BUILDING_CODE_IBC_2009);
    CRegistryKey wall;
    // The failed save must not leave the wall's key behind, so opening it has to fail.
    EXPECT_NE(wall.Open(project.GetInputs().m_Wall.GetDefaultsKey(), HKEY_CURRENT_USER), ERROR_SUCCESS);
}

// Goes through the configuration directly, without a manager, to check the name, the registry key
// and the choice of defaults for each wall type.
TEST_F(TzqProjectManagerTest, EachTypeMakesAProjectWithItsOwnDefaultsAndSelection)
{
    struct TCase {
        int type;
        const char* name;
        const char* defaultsKey;
    };
    const TCase cases[] = {
        {CTzqProjectConfig::CANTILEVER_WALL, "Cantilever Wall", "SOFTWARE\\ZvTest\\Walls\\Defaults\\Cantilever"},
        {CTzqProjectConfig::RESTRAINED_WALL, "Restrained Wall", "SOFTWARE\\ZvTest\\Walls\\Defaults\\Restrained"},
        {CTzqProjectConfig::GRAVITY_WALL, "Gravity Wall", "SOFTWARE\\ZvTest\\Walls\\Defaults\\Gravity"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(m_config.GetProjectTypeName(c.type), c.name);
        std::unique_ptr<CProject> project = m_config.CreateProject(c.type);
        auto* wallProject = dynamic_cast<CTzqProjectCIP*>(project.get());
        ASSERT_NE(wallProject, nullptr) << c.name;
        // The criteria keep their defaults in a subkey of the type's key, for example
        // Defaults\Gravity\Criteria, so the types do not overwrite one another.
        EXPECT_EQ(wallProject->GetInputs().m_Criteria.GetDefaultsKey(), CString(c.defaultsKey) + "\\Criteria");
        // The project points to the selection held by the configuration rather than to one of its
        // own. Both sides are compared as CObject pointers, since their declared types differ.
        EXPECT_EQ(static_cast<CObject*>(wallProject->GetInputs().m_DefaultsToSet), m_config.GetDefaultsToSet(c.type));
    }
    // An index that is no wall type gets a fixed text instead of a read outside the known types.
    EXPECT_EQ(m_config.GetProjectTypeName(3), "Error");
}

} // namespace
