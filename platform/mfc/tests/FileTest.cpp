/*
 * Checks that a path held in Windows-1252 names its file in UTF-8 on disk, both for files CFile
 * creates and for files made by other means. Each test has its own temporary folder; names are
 * listed through std::filesystem, independently of CFile, and contents are read back through
 * CFile.
 */
#include "platform/mfc/File.h"

#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// "café.vxl" as the program holds it (Windows-1252) and as the file system names it (UTF-8).
constexpr const char* kHeldName = "caf\xE9.vxl";
// The dot ends the hexadecimal escape; a digit or a letter from a to f in its place would become
// part of it.
constexpr const char* kDiskName = "caf\xC3\xA9.vxl";

std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string ReadBack(const CString& path)
{
    CFile file(path, CFile::modeRead);
    std::string text(static_cast<std::size_t>(file.GetLength()), '\0');
    EXPECT_EQ(file.Read(text.data(), static_cast<UINT>(text.size())), text.size());
    return text;
}

TEST(File, APathIsNamedOnDiskInUtf8)
{
    TemporaryFolder folder("zv-file");
    const CString path = CString(folder.path().c_str()) + "/" + kHeldName;
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("wall", 4);
        EXPECT_EQ(file.GetFilePath(), path);
    }
    // Comparing the whole listing also shows that no second file appeared under the unconverted
    // name.
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{kDiskName});
    EXPECT_EQ(ReadBack(path), "wall");

    // Opened without truncating, the file named in UTF-8 is the one kept and added to.
    {
        // Without modeNoTruncate, modeCreate would empty the file and only " 2" would be left.
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        file.SeekToEnd();
        file.Write(" 2", 2);
    }
    EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{kDiskName});
    EXPECT_EQ(ReadBack(path), "wall 2");
}

TEST(File, AFileTheSystemNamedOpensByItsHeldName)
{
    TemporaryFolder folder("zv-file");
    std::ofstream(folder.path() / kDiskName, std::ios::binary) << "stored";
    EXPECT_EQ(ReadBack(CString(folder.path().c_str()) + "/" + kHeldName), "stored");

    CFileException error(CFileException::none, 0, "");
    CFile file;
    // 0xE8 is a different accented letter from the 0xE9 in the stored name, so the lookup must
    // fail and not settle for a similar name.
    EXPECT_FALSE(file.Open(CString(folder.path().c_str()) + "/caf\xE8.vxl", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

} // namespace
