/*
 * Checks how CPath splits Windows paths into drive, directory, file title and extension, and how
 * AddPathSeparator ends a folder. One table gives all the parts expected for each path, and a
 * second test covers the parts put together again. The splitting is by text alone; none of the
 * paths needs to exist.
 */
#include "framework/util/Path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

// Relative and absolute are not opposites: a bare file name, a network path and an empty path are
// neither.
struct PathCase {
    const char* path;
    const char* drive;
    const char* directory;
    const char* title;
    const char* extension;
    bool relative;
    bool absolute;
    std::vector<std::string> folders;
};

// Slashes in the directory come out as backslashes and enclosing quotes are left out of the parts.
// The last dot of the file name starts the extension, so Job.tar.gz gives "Job.tar" and "gz",
// while the dot in the folder Work.old does not count.
const PathCase kPathCases[] = {
    {"C:\\Work\\Walls\\Job 1.vxl", "C:", "\\Work\\Walls\\", "Job 1", "vxl", false, true, {"Work", "Walls"}},
    {"Walls/Job.vxl", "", "Walls\\", "Job", "vxl", true, false, {"Walls"}},
    {"\"C:\\Work\\Job 1.vxl\"", "C:", "\\Work\\", "Job 1", "vxl", false, true, {"Work"}},
    {"C:/Work/Job.tar.gz", "C:", "\\Work\\", "Job.tar", "gz", false, true, {"Work"}},
    {"\\\\server\\share\\Job.vxl", "", "\\\\server\\share\\", "Job", "vxl", false, false, {"server", "share"}},
    {"C:\\Work.old\\Job", "C:", "\\Work.old\\", "Job", "", false, true, {"Work.old"}},
    {"C:\\Work\\", "C:", "\\Work\\", "", "", false, true, {"Work"}},
    {"C:\\Work\\.vxl", "C:", "\\Work\\", "", "vxl", false, true, {"Work"}},
    {"a\\b/c\\Job.vxl", "", "a\\b\\c\\", "Job", "vxl", true, false, {"a", "b", "c"}},
    {"Job.vxl", "", "", "Job", "vxl", false, false, {}},
    {"", "", "", "", "", false, false, {}},
};

// Reads the folders by count and index, so the two must agree for the lists to match.
std::vector<std::string> Folders(const CPath& path)
{
    std::vector<std::string> folders;
    for (int i = 0; i < path.GetDirectoryPartCount(); ++i)
        folders.push_back(path.GetDirectoryPart(i).str());
    return folders;
}

struct SeparatorCase {
    const char* text;
    bool slash;
    const char* result;
};

// The flag only picks the separator to add. One already there stays, of either kind, and an empty
// text stays empty instead of turning into the root.
const SeparatorCase kSeparatorCases[] = {
    {"C:\\Work", false, "C:\\Work\\"}, {"C:\\Work", true, "C:\\Work/"}, {"C:\\Work\\", true, "C:\\Work\\"},
    {"Work/", false, "Work/"},         {"", false, ""},                 {"", true, ""},
};

} // namespace

TEST(Path, SplitsWindowsPaths)
{
    for (const PathCase& c : kPathCases) {
        const CPath path(c.path);
        SCOPED_TRACE(c.path);
        // The path itself comes back as given, with its quotes and slashes.
        EXPECT_EQ(path.GetPath(), c.path);
        EXPECT_EQ(path.GetDrive(), c.drive);
        EXPECT_EQ(path.GetDirectory(), c.directory);
        EXPECT_EQ(path.GetFileTitle(), c.title);
        EXPECT_EQ(path.GetExtension(), c.extension);
        EXPECT_EQ(path.IsRelative(), c.relative);
        EXPECT_EQ(path.IsAbsolute(), c.absolute);
        EXPECT_THAT(Folders(path), ElementsAreArray(c.folders));
    }
}

TEST(Path, ComposedParts)
{
    const CPath path("C:\\Work\\Walls\\Job 1.vxl");
    EXPECT_EQ(path.GetFileName(), "Job 1.vxl");
    EXPECT_EQ(path.GetDriveAndDirectory(), "C:\\Work\\Walls\\");
    EXPECT_EQ(path.GetExtensionWithDot(), ".vxl");
    EXPECT_TRUE(path.HasFileTitle());
    // Index -1 stands for the whole directory, while 2, just past the two folders, gives an empty
    // text.
    EXPECT_EQ(path.GetDirectoryPart(-1), "\\Work\\Walls\\");
    EXPECT_EQ(path.GetDirectoryPart(2), "");

    const CPath folder("C:\\Work\\");
    EXPECT_EQ(folder.GetFileName(), "");
    // Without an extension there is no lone dot either.
    EXPECT_EQ(folder.GetExtensionWithDot(), "");
    EXPECT_FALSE(folder.HasFileTitle());

    // A name that is only an extension has an empty title but is still a file name.
    EXPECT_EQ(CPath("C:\\Work\\.vxl").GetFileName(), ".vxl");
    EXPECT_EQ(CPath("Job").GetFileName(), "Job");
}

TEST(Path, AddPathSeparator)
{
    for (const SeparatorCase& c : kSeparatorCases)
        EXPECT_EQ(AddPathSeparator(c.text, c.slash), c.result) << c.text << ' ' << c.slash;
}
