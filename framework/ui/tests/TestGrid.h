#pragma once
// A grid of numbers for the editable grid's tests: rows x columns of texts held here, the
// column headers "C0", "C1", ..., the row headers "R0", "R1", ..., "0" dimmed, one row in blue
// when asked. It records every
// SetCellText and refuses a text that is not a number with "Please type a number.".

#include "framework/ui/SimpleGridBase.h"

#include <cstdlib>
#include <string>
#include <vector>

class CTestGrid : public CSimpleGridBase {
public:
    struct TStored {
        int row;
        int column;
        CString text;
        bool operator==(const TStored&) const = default;
    };

    CTestGrid(int rows = 3, int columns = 3) : m_rows(rows), m_columns(columns)
    {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                m_texts.push_back(CString(std::to_string(10 * (r + 1) + c).c_str()));
        }
    }

    int GetHeaderRowCount() override { return m_headerRows; }
    int HasRowHeaders() override { return m_rowHeaders; }
    int GetRowCount() override { return m_rows; }
    int GetColumnCount() override { return m_columns; }
    bool GetFixedColumnWidth(int column, double& inches) override
    {
        if (column != 0 || m_firstColumnInches <= 0.0)
            return false;
        inches = m_firstColumnInches;
        return true;
    }
    void GetRowHeaderText(int row, CString& text) override { text = ("R" + std::to_string(row)).c_str(); }
    void GetColumnHeaderText(int column, CString& text) override { text = ("C" + std::to_string(column)).c_str(); }
    void GetCellText(int row, int column, CString& text) override { text = Text(row, column); }
    void GetCellTextColor(int row, int, COLORREF& color) override
    {
        if (row == m_blueRow)
            color = RGB(0, 0, 255);
    }
    bool IsDimmedText(const CString& text) override { return text == "0"; }
    bool SetCellText(int row, int column, const CString& text, CString& message) override
    {
        stored.push_back({row, column, text});
        char* end = nullptr;
        std::strtod(text, &end);
        if (text.IsEmpty() || *end != '\0') {
            message = "Please type a number.";
            return false;
        }
        m_texts[Index(row, column)] = text;
        return true;
    }

    CString& Text(int row, int column) { return m_texts[Index(row, column)]; }

    int m_rows;
    int m_columns;
    int m_headerRows = 1;
    int m_rowHeaders = 1;
    double m_firstColumnInches = 0.0;
    int m_blueRow = -1;
    std::vector<TStored> stored;

private:
    std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row * m_columns + column); }

    std::vector<CString> m_texts;
};
