#pragma once
// What the DXF tests share: a writer on a file in a folder of its own, the text of a written
// file, and the entities of that text read back group by group.

#include "graphics/dxf/DxfWriter.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One entity's groups: the values of each code in the order written.
struct TDxfEntity {
    std::string type;
    std::multimap<int, std::string> groups;

    std::string Text(int code) const
    {
        const auto found = groups.find(code);
        return found != groups.end() ? found->second : std::string();
    }
    double Number(int code) const { return std::stod(Text(code)); }
    bool Has(int code) const { return groups.count(code) != 0; }
};

// The entities between the first "0 ENTITIES" head and its "0 ENDSEC"; each line must end in
// CR LF.
inline std::vector<TDxfEntity> ReadEntities(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << start;
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    std::vector<TDxfEntity> entities;
    bool inEntities = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        const std::string& value = lines[i + 1];
        if (!inEntities) {
            inEntities = code == 2 && value == "ENTITIES";
            continue;
        }
        if (code == 0 && value == "ENDSEC")
            break;
        if (code == 0)
            entities.push_back({value, {}});
        else if (!entities.empty())
            entities.back().groups.emplace(code, value);
    }
    return entities;
}

inline const std::string kEntitiesHead = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
inline const std::string kSectionEnd = "0\r\nENDSEC\r\n";
inline const std::string kEof = "0\r\nEOF\r\n";
// A writer on a file of its own, closed when the test ends.
class DxfFileTest : public ::testing::Test {
protected:
    void TearDown() override { Close(); }

    std::filesystem::path Path() const { return m_folder.path() / "drawing.dxf"; }

    DxfHandle Open()
    {
        m_handle = DxfOpen(Path().c_str());
        return m_handle;
    }

    // Ends what is open, closes the file and answers its whole text.
    std::string CloseAndRead()
    {
        Close();
        return ReadWholeFile(Path());
    }

    // What the body wrote inside ENTITIES; the body's own checks run on the open handle.
    std::string WrittenInEntities(const std::function<void(DxfHandle)>& body)
    {
        Open();
        EXPECT_EQ(DxfBeginSection(m_handle, DXF_SECTION_ENTITIES), 1);
        body(m_handle);
        const std::string text = CloseAndRead();
        const std::string expectedEnd = kSectionEnd + kEof;
        EXPECT_EQ(text.substr(0, kEntitiesHead.size()), kEntitiesHead);
        EXPECT_GE(text.size(), kEntitiesHead.size() + expectedEnd.size());
        if (text.size() < kEntitiesHead.size() + expectedEnd.size())
            return text;
        EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
        return text.substr(kEntitiesHead.size(), text.size() - kEntitiesHead.size() - expectedEnd.size());
    }

    // A dimension style as the tests use it: colours 5 (line) and 6 (extension lines), 2
    // (text), ClosedFilled arrows.
    static DxfDimensionStyleRecord DimensionStyle(double textHeight, double arrowSize, int placement, double gap)
    {
        DxfDimensionStyleRecord style;
        style.name = "DIM1";
        style.dimensionLineColor = 5;
        style.extensionLineColor = 6;
        style.extension = 0.18;
        style.extensionOffset = 0.0625;
        style.firstArrowBlock = "ClosedFilled";
        style.secondArrowBlock = "ClosedFilled";
        style.arrowSize = arrowSize;
        style.textStyle = "Style1";
        style.textColor = 2;
        style.textHeight = textHeight;
        style.textPlacement = placement;
        style.textGap = gap;
        return style;
    }

    // The tables section with that dimension style kept, then ENTITIES with DIM1 selected.
    void OpenWithDimensionStyle(const DxfDimensionStyleRecord& style)
    {
        Open();
        ASSERT_EQ(DxfBeginSection(m_handle, DXF_SECTION_TABLES), 1);
        ASSERT_EQ(DxfBeginTable(m_handle, DXF_TABLE_DIMSTYLE), 1);
        ASSERT_EQ(DxfAddDimensionStyle(m_handle, &style), 1);
        ASSERT_EQ(DxfEndTable(m_handle), 1);
        ASSERT_EQ(DxfEndSection(m_handle), 1);
        ASSERT_EQ(DxfBeginSection(m_handle, DXF_SECTION_ENTITIES), 1);
        ASSERT_EQ(DxfSelectLayer(m_handle, "Dimensions", nullptr), 1);
        ASSERT_EQ(DxfSelectDimensionStyle(m_handle, "DIM1"), 1);
    }

    void Close()
    {
        if (m_handle == nullptr)
            return;
        DxfEndTable(m_handle);
        DxfEndSection(m_handle);
        DxfClose(m_handle);
    }

    TemporaryFolder m_folder{"zv-dxf"};
    DxfHandle m_handle = nullptr;
};
