// The heel's load drawings as the detailed report prints them (3.25 x 1.5 in on a 600-dpi page,
// with real fonts): the load texts stand before the stem's face, and every text stays between
// the drawing's left and right edges.

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "platform/qt/ImageDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kPrinterDpi = 600;

struct TTextBox {
    std::string text;
    CRect box;
};

// A printer's page as an image that keeps the box of every text written on it.
class CTextBoxDC : public CImageDC {
public:
    CTextBoxDC(CSize size, int pixelsPerInch) : CImageDC(size, pixelsPerInch) {}

    BOOL IsPrinting() const override { return TRUE; }

    BOOL TextOut(int x, int y, const CString& text) override
    {
        m_boxes.push_back({std::string(text), CRect(CPoint(x, y), GetTextExtent(text))});
        return CImageDC::TextOut(x, y, text);
    }

    const std::vector<TTextBox>& Boxes() const { return m_boxes; }

private:
    std::vector<TTextBox> m_boxes;
};

class FootingLoadLabelsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_F(FootingLoadLabelsTest, TheHeelsTextsStayBetweenTheDrawingsEdges)
{
    // The frame sits an inch into a larger page, so that a text beyond either edge is seen.
    const CRect frame(kPrinterDpi, kPrinterDpi, kPrinterDpi + 3.25 * kPrinterDpi, kPrinterDpi + 1.5 * kPrinterDpi);
    for (const int id : {99, 100}) {
        CTextBoxDC dc(CSize(frame.right + kPrinterDpi, frame.bottom + kPrinterDpi), kPrinterDpi);
        m_drawer.Draw(&dc, frame, id, 0);
        int loadTexts = 0;
        for (const TTextBox& text : dc.Boxes()) {
            loadTexts += text.text.find(" psf (") != std::string::npos ? 1 : 0;
            EXPECT_GE(text.box.left, frame.left) << id << ": " << text.text;
            EXPECT_LE(text.box.right, frame.right) << id << ": " << text.text;
        }
        EXPECT_EQ(loadTexts, 2) << id << ": the concrete's and the soil's weight";
    }
}
