/*
 * Runs the IIS functions and setup statements against a simulated machine whose settings text
 * names the IIS version. Version 6.0 goes straight to the metabase, while 7.5 goes through helper
 * DLLs placed in the support folder. Results are checked both through the query functions and by
 * reading the metabase objects back. Each test opens its machine first, because site numbers and
 * states build up from there.
 */
#include "setup/base/SetupErrors.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/IisMetabase.h"
#include "setup/operations/IisAdministration.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/StatementRunner.h"
#include "setup/operations/tests/TestFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class IisAdministrationTest : public OperationsFixture {
protected:
    // Can be called again within a test to start over with another version. The support folder and
    // its variable must exist before IIS is used, since the helper DLLs are written there.
    void openIis(const std::string& version)
    {
        openMachine("IIS.Version=" + version + "\nMachine.Name=WEB1\n");
        SetVariable("SUPPORTDIR", "C:\\support\\", "test");
        CreateDirectoryTree("C:\\support");
        SetVariable("IISHOST", "localhost", "test");
        SetIisHost("localhost");
    }

    // Two different texts tell a missing property from a missing object, so a test can prove that
    // an object exists without the property.
    static std::string property(const std::string& path, const std::string& name)
    {
        for (const IisObject& object : ReadIisMetabase()) {
            if (object.path == path) {
                const std::string* value = object.find(name);
                return value ? *value : "(none)";
            }
        }
        return "(no object)";
    }

    static IisSiteSettings site(const std::string& description, const std::string& number)
    {
        IisSiteSettings settings;
        settings.description = description;
        settings.number = number;
        settings.port = "8080";
        return settings;
    }
};

TEST_F(IisAdministrationTest, TheVersionChoosesTheRoadAndNoIisHasNone)
{
    openIis("7.5");
    EXPECT_TRUE(UseIisAdminHelper());
    EXPECT_TRUE(IsExistingFile("C:\\support\\ahadmin_wrapper.dll"));
    EXPECT_TRUE(IsExistingFile("C:\\support\\ahadmin_wrapper_ex.dll"));
    openIis("6.0");
    EXPECT_FALSE(UseIisAdminHelper());
    EXPECT_FALSE(IsExistingFile("C:\\support\\ahadmin_wrapper.dll"));
    EXPECT_EQ(GetIisSiteList(), "Default Web Site");
    // A support folder that cannot take the helpers is the statement's error.
    openIis("7.5");
    // Done on a newly opened machine, before a statement has put the DLLs into the folder.
    RemoveDirectory("C:\\support");
    EXPECT_THROW(RunStatements({{"Get IIS Site List", {"SITES"}}, {"Get IIS Property", {"1", "TRUE", "", "ServerComment", "NAME", "FALSE"}}}),
        OperatingSystemError);
    openMachine();
    EXPECT_FALSE(UseIisAdminHelper());
    EXPECT_FALSE(CreateIisSite(site("Shop", "2")));
    EXPECT_EQ(GetIisSiteList(), "");
    // Without IIS there is no index to offer, so the answer is -1, and none of these calls may
    // leave a metabase file behind.
    EXPECT_EQ(GetFreeSiteIndex(), -1);
    EXPECT_FALSE(IsExistingFile(root().string() + "/meta/iis.txt"));
}

TEST_F(IisAdministrationTest, SitesTakeTheFirstFreeIndexAndFollowTheirControls)
{
    openIis("6.0");
    ASSERT_TRUE(CreateIisSite(site("Shop", "2")));
    ASSERT_TRUE(CreateIisSite(site("Blog", "4")));
    ASSERT_TRUE(CreateIisSite(site("Wiki", "abc")));
    // Sites 1, 2 and 4 are taken and "abc" is no number, so Wiki gets the first gap, 3.
    EXPECT_EQ(property("w3svc/3", "ServerComment"), "Wiki");
    EXPECT_EQ(property("w3svc/3", "ServerBindings"), ":8080:");
    EXPECT_EQ(GetIisSiteList(), "Default Web Site$NEWLINE$Shop$NEWLINE$Blog$NEWLINE$Wiki");
    EXPECT_EQ(GetIisSiteIndex("Blog"), 4);
    // Descriptions are matched with case; 0 means that no site was found.
    EXPECT_EQ(GetIisSiteIndex("blog"), 0);
    // Action, state before, state after (2 started, 4 stopped, 6 paused).
    const int cases[][3] = {{2, 4, 6}, {3, 6, 2}, {1, 2, 4}, {0, 4, 2}};
    // The rows form a chain: each starts in the state the row before left, going 4, 6, 2, 4 and
    // ending at 2. Reordering them breaks the first assertion in the loop. A new site starts out
    // stopped.
    for (const auto& c : cases) {
        ASSERT_EQ(GetIisSiteState(2), c[1]) << c[0];
        EXPECT_TRUE(ControlIisSite(2, c[0])) << c[0];
        EXPECT_EQ(GetIisSiteState(2), c[2]) << c[0];
    }
    EXPECT_FALSE(ControlIisSite(9, 0));
    EXPECT_TRUE(DeleteIisSite(4));
    EXPECT_EQ(GetIisSiteState(4), -1);
    // Sites 1 to 3 remain, so the deleted number is free again.
    EXPECT_EQ(GetFreeSiteIndex(), 4);
    // With another host set, the local sites are no longer listed and creation fails.
    SetIisHost("otherserver");
    EXPECT_EQ(GetIisSiteList(), "");
    EXPECT_FALSE(CreateIisSite(site("Remote", "5")));
}

TEST_F(IisAdministrationTest, FoldersPropertiesAndMimeMaps)
{
    openIis("6.0");
    IisFolderSettings folder;
    folder.virtualPath = "app";
    folder.site = 1;
    folder.physicalFolder = "C:\\Web\\App";
    folder.executePermissions = 1;
    folder.mimeTypes = ".log=text/plain,x,.log=text/x-log";
    folder.applicationPool = "Shop";
    ASSERT_TRUE(CreateIisVirtualFolder(folder));
    IisObject created;
    for (const IisObject& object : ReadIisMetabase()) {
        if (object.path == "w3svc/1/Root/app")
            created = object;
    }
    std::vector<std::string> mime;
    // MimeMap occurs several times under one name, so the pairs are walked instead of asking for a
    // single value.
    for (const auto& [name, value] : created.properties) {
        if (name == "MimeMap")
            mime.push_back(value);
    }
    // The list is split at commas. An entry without "=" gets an empty type, and a repeated
    // extension is kept in its place rather than merged.
    EXPECT_THAT(mime, ElementsAre(".log=text/plain", "x=", ".log=text/x-log"));
    EXPECT_EQ(property("w3svc/1/Root/app", "AccessScript"), "TRUE");
    EXPECT_EQ(property("w3svc/1/Root/app", "AccessExecute"), "FALSE");
    EXPECT_EQ(property("w3svc/1/Root/app", "AppPoolId"), "Shop");
    // Asking for an empty property name yields "(none)" when the object is there, which shows that
    // the pool was created along with the folder.
    EXPECT_EQ(property("w3svc/AppPools/Shop", ""), "(none)");

    std::string value;
    EXPECT_TRUE(GetIisProperty(1, false, "app", "Path", value, false));
    EXPECT_EQ(value, "C:\\Web\\App");
    EXPECT_TRUE(GetIisProperty(1, false, "app", "AnonymousUserName", value, false));
    // The name is IUSR_ followed by the machine name given in openIis.
    EXPECT_EQ(value, "IUSR_WEB1");
    EXPECT_FALSE(GetIisProperty(1, true, "", "NoSuchProperty", value, false));
    EXPECT_EQ(value, "!ERROR!");
    EXPECT_TRUE(SetIisProperty(1, false, "app", "DefaultDoc", "index.htm", false));
    EXPECT_EQ(property("w3svc/1/Root/app", "DefaultDoc"), "index.htm");

    // A path that climbs out of the site's root names no object: it fails and changes nothing.
    const std::string before = ReadFileContents(root().string() + "/meta/iis.txt").value_or("");
    folder.virtualPath = "..\\..\\w3svc";
    EXPECT_FALSE(CreateIisVirtualFolder(folder));
    // The first ".." leads from app back to the root and the second one leaves it.
    EXPECT_FALSE(DeleteIisVirtualFolder(1, "app/../.."));
    EXPECT_EQ(ReadFileContents(root().string() + "/meta/iis.txt").value_or(""), before);
    EXPECT_TRUE(DeleteIisVirtualFolder(1, "app"));
    EXPECT_EQ(property("w3svc/1/Root/app", "Path"), "(no object)");
}

TEST_F(IisAdministrationTest, CommandsRegisterAspNetOnTheMetabaseRoadAndAnswerTheAnonymousUser)
{
    openIis("6.0");
    // One run covers several statements, so later ones see what earlier ones wrote. The site
    // number "abc" becomes 2 here, as only site 1 exists. The unknown property puts the error text
    // into its variable and the run goes on.
    RunStatements({
        {"Create Virtual Folder", {"app", "1", "C:\\Web\\App", "FALSE", "TRUE", "FALSE", "FALSE", "TRUE", "FALSE", "2", "1", "TRUE", "default.aspx", "",
                                      "TRUE", "FALSE", "FALSE", "", "", "4"}},
        {"Get IIS Property", {"1", "FALSE", "app", "AspNetRegistration", "ASPNET", "FALSE"}},
        {"Get IIS Property", {"1", "TRUE", "", "Bogus", "BOGUS", "FALSE"}},
        {"Get System Settings", {"59", "ANONYMOUS"}},
        {"Create IIS Site", {"Shop", "abc", "", "", "81", "", "120", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "10", "1"}},
        {"Get IIS Site List", {"SITES"}},
    });
    EXPECT_EQ(GetVariable("ASPNET"), "C:\\Windows\\Microsoft.NET\\Framework\\v4.0.30319\\");
    EXPECT_EQ(property("w3svc/1/Root/app", "AppIsolated"), "2");
    EXPECT_EQ(GetVariable("BOGUS"), "!ERROR!");
    EXPECT_EQ(GetVariable("ANONYMOUS"), "IUSR_WEB1");
    EXPECT_EQ(GetVariable("SITES"), "Default Web Site$NEWLINE$Shop");
    EXPECT_EQ(property("w3svc/2", "ConnectionTimeout"), "120");

    // The helper road registers nothing itself.
    openIis("7.5");
    RunStatements({{"Create Virtual Folder", {"app", "1", "C:\\Web\\App", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "4"}}});
    // "(none)" rather than "(no object)" means the folder itself was created.
    EXPECT_EQ(property("w3svc/1/Root/app", "AspNetRegistration"), "(none)");
}

}
