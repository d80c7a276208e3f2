/*
 * Checks how paths are taken apart, how backslashes and quotes are added or removed, and which
 * file names pass as valid. The inputs are plain strings, with edge cases such as empty paths,
 * drive-relative names and network paths.
 */
#include "setup/base/PathText.h"

#include <gtest/gtest.h>

TEST(PathText, FileNamesAndExtensions)
{
    struct Row {
        const char* path;
        const char* extension;
        const char* nameWithoutExtension;
    };
    // For "a.bc.b" the extension is ".b"; it is taken out where it first occurs, which leaves "a"
    // and "c.b". A dot in a folder name makes no extension.
    const Row rows[] = {
        {"C:\\a\\report.txt", "txt", "report"},
        {"C:\\a\\a.bc.b", "b", "ac.b"}, // the extension text goes where it first occurs
        {"archive.tar.gz", "gz", "archive.tar"},
        {"C:\\dir.d\\noext", "", "noext"},
        {"C:name.ini", "ini", "name"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ExtractExtNoDot(row.path), row.extension) << row.path;
        EXPECT_EQ(FileNameWithoutExt(row.path), row.nameWithoutExtension) << row.path;
    }
    EXPECT_EQ(PathOrFileName("C:\\a\\b.txt", true), "b.txt");
    EXPECT_EQ(PathOrFileName("C:\\a\\b.txt", false), "C:\\a\\b.txt");
}

TEST(PathText, BackslashesAndQuotes)
{
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(IncludeTrailingBackslash(""), "");
    // Only one backslash goes, even when two stand at the end.
    EXPECT_EQ(ExcludeTrailingBackslash("C:\\a\\\\"), "C:\\a\\");
    EXPECT_EQ(ExcludeTrailingBackslash(""), "");
    EXPECT_EQ(StripPathQuotes("\"C:\\a b\\\""), "C:\\a b");
    EXPECT_EQ(CollapseBackslashes("C:\\\\Program Files\\\\App"), "C:\\Program Files\\App");
    // The leading pair of a network path stays; later each pair becomes one, so three become two.
    EXPECT_EQ(CollapseBackslashes("\\\\server\\\\share\\\\\\x"), "\\\\server\\share\\\\x");
    EXPECT_EQ(SubstitutePath("C:\\x", true), "C:\\x");
}

TEST(PathText, ValidFileNamesLookOnlyAtTheLastComponent)
{
    EXPECT_FALSE(IsValidFileName("C:\\dir\\x?.txt"));
    EXPECT_TRUE(IsValidFileName("C:\\dir\\ok.txt"));
    EXPECT_TRUE(IsValidFileName("C:\\di?r\\ok.txt"));
    // A slash does not separate components here; it counts as a character that a name may not
    // hold.
    EXPECT_FALSE(IsValidFileName("a/b"));
    EXPECT_TRUE(IsValidFileName(""));
}
