/*
 * Checks how delayed actions are queued and weighed. SpoolNativeAction stores each action as four
 * lines of text in the engine's state and adds its weight to a running total. The weight of local
 * files depends on the files on disk at that moment, so the tests create these first.
 */
#include "setup/base/CommaText.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/NativeActionRecord.h"
#include "setup/operations/NativeSpoolWeight.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class NativeSpoolTest : public OperationsFixture { };

TEST_F(NativeSpoolTest, DelayedActionsAddUpTheirWeights)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\src\\sub"));
    ASSERT_TRUE(WriteFileContents("C:\\src\\a.bin", std::string(1000, 'a')));
    ASSERT_TRUE(WriteFileContents("C:\\src\\b.bin", std::string(2500, 'b')));
    ASSERT_TRUE(WriteFileContents("C:\\src\\sub\\c.bin", std::string(7, 'c')));
    SpoolNativeAction("Write Registry", 1, "FALSE,2|,SOFTWARE\\Acme,Path,C:\\Acme,STRING");
    SpoolNativeAction("Edit INI File", 2, "C:\\acme.ini,Main,Mode,fast,0");
    // Set after two actions: the first two entries carry Win32 and the later ones x64, since each
    // entry takes the bitness in force when it is queued.
    TheEngineState().scriptBitness = "x64";
    SpoolNativeAction("Set Environment", 3, "PATH,;C:\\B,0,1,TRUE,TRUE");
    SpoolNativeAction("Create Folder", 4, "C:\\Acme");
    SpoolNativeAction("Control Service", 5, "Acme,,1,TRUE,2");
    SpoolNativeAction("Copy/Move Local Files", 6, WriteCommaText({"C:\\src", "*.bin", "C:\\dst", "TRUE", "FALSE", ""}));

    const NativeSpool& spool = TheEngineState().nativeSpool;
    // Six actions of four lines each: kind, statement number, data and bitness.
    EXPECT_EQ(spool.lines().size(), 24u);
    // The two matching files account for 1000 + 2500 = 3500 and the five other actions for
    // 2109952. The file in the subfolder is left out, as subfolders are not asked for.
    EXPECT_EQ(TheEngineState().nativeSpoolWeight, 2113452);
    EXPECT_THAT(std::vector<std::string>(spool.lines().begin(), spool.lines().begin() + 4),
        ElementsAre("Write Registry", "1", "FALSE,2|,SOFTWARE\\Acme,Path,C:\\Acme,STRING", "Win32"));
    EXPECT_EQ(spool.entry(2).bitness, "x64");
    EXPECT_EQ(spool.entry(5).statementIndex, "6");
}

TEST_F(NativeSpoolTest, LocalFilesWeighWhatTheyWouldCopy)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\src\\sub"));
    ASSERT_TRUE(WriteFileContents("C:\\src\\a.bin", std::string(1000, 'a')));
    ASSERT_TRUE(WriteFileContents("C:\\src\\sub\\c.bin", std::string(7, 'c')));
    ASSERT_TRUE(WriteFileContents("C:\\src\\d.txt", std::string(50, 'd')));
    const auto weight = [](const std::vector<std::string>& fields) {
        return NativeSpoolWeightOf("Copy/Move Local Files", NativeActionRecord{fields});
    };
    // The fifth field decides about subfolders: without them only a.bin counts, with them the 7
    // bytes of c.bin are added. The text file does not match the pattern in either case.
    EXPECT_EQ(weight({"C:\\src", "*.bin", "C:\\dst", "TRUE", "FALSE", ""}), 1000);
    EXPECT_EQ(weight({"C:\\src\\", "*.bin", "C:\\dst", "TRUE", "TRUE", ""}), 1007);
    // A folder that is not there weighs nothing and is no error.
    EXPECT_EQ(weight({"C:\\missing", "*.*", "C:\\dst", "TRUE", "TRUE", ""}), 0);
    EXPECT_EQ(NativeSpoolWeightOf("Install Files", NativeActionRecord{}), 0);
}

}
