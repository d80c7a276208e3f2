/*
 * Holds the fixed texts of each product and spreads them over one map per kind of text when the
 * table is first requested. GetText then picks the map by the kind and the entry by the product.
 */
#include "app/base/OrlanexCommonConfig.h"

namespace {

struct TProductRow {
    ETFennaApp product;
    const char* texts[PRODUCT_TEXT_COUNT];
};

// In the order of ETProductText.
constexpr TProductRow kProducts[] = {
    {FENNA_RETAINING_WALL, {"{A2520BA6-D008-406A-B6B1-B3096A026E36}", "Zentrova\\5.0", "Zentrova 5.0", "ZENTROVA", "2009-2026",
                            "SOFTWARE\\Vantorell\\Zentrova\\5.0", "Zentrova", "Zentrova.chm", "5.0"}},
    {FENNA_FOOTING, {"{B9199E47-C5DF-4307-80D4-4E5D1D0D6871}", "Tamsodar\\5.0", "Tamsodar 5.0", "TAMSODAR", "2009-2026",
                     "SOFTWARE\\Vantorell\\Tamsodar\\5.0", "Tamsodar", "Tamsodar.chm", "5.0"}},
    {FENNA_MASONRY, {"{95EB0DDB-00CD-4245-9BF5-C1E84016299D}", "Brellisk\\5.0", "Brellisk 5.0", "BRELLISK", "2009-2026",
                     "SOFTWARE\\Vantorell\\Brellisk\\5.0", "Brellisk", "Brellisk.chm", "5.0"}},
    {FENNA_CONCRETE_WALL, {"{08333981-4E7B-4D5B-87CE-D1F7C6946965}", "Plavenor\\5.0", "Plavenor 5.0", "PLAVENOR", "2009-2026",
                           "SOFTWARE\\Vantorell\\Plavenor\\5.0", "Plavenor", "Plavenor.chm", "5.0"}},
};

} // namespace

COrlanexCommonConfig& COrlanexCommonConfig::GetInstance()
{
    static COrlanexCommonConfig table;
    return table;
}

COrlanexCommonConfig::COrlanexCommonConfig()
    : m_colors{RGB(230, 230, 230), RGB(0, 0, 128), RGB(200, 200, 200), RGB(220, 220, 220)}
{
    // Turns rows into columns: a row's text at position 2 goes into map 2 under that row's
    // product. A new kind of text therefore needs its enum value and its place in every row to
    // agree.
    for (const TProductRow& row : kProducts) {
        for (int text = 0; text < PRODUCT_TEXT_COUNT; ++text)
            m_maps[static_cast<std::size_t>(text)].SetAt(row.product, row.texts[text]);
    }
}

CString COrlanexCommonConfig::GetText(ETProductText text, ETFennaApp product) const
{
    CString value;
    // A product without a row, such as FENNA_NONE, leaves the value empty, while a kind outside
    // the nine maps makes at() throw.
    m_maps.at(static_cast<std::size_t>(text)).Lookup(product, value);
    return value;
}
