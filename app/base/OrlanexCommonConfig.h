#pragma once
// The family table: nine texts for every product of the family, looked up by the product, and
// the colour scheme of the checks summary windows. Made on first request and kept.

#include "app/base/ZvtAppConfig.h"
#include "platform/mfc/Map.h"

#include <array>

// The table's nine maps, in their order.
enum ETProductText {
    TEXT_PRODUCT_ID = 0,        // a braced GUID
    TEXT_REGISTRY_SUBPATH = 1,  // "Zentrova\\5.0"
    TEXT_TITLE = 2,             // "Zentrova 5.0"
    TEXT_UPPER_CASE_ID = 3,     // "ZENTROVA"
    TEXT_ABOUT_YEARS = 4,
    TEXT_REGISTRY_KEY = 5,      // "SOFTWARE\\Vantorell\\Zentrova\\5.0"
    TEXT_NAME = 6,              // "Zentrova"
    TEXT_HELP_FILE = 7,         // "Zentrova.chm"
    TEXT_VERSION = 8,           // "5.0"
    PRODUCT_TEXT_COUNT = 9,
};

class COrlanexCommonConfig {
public:
    static COrlanexCommonConfig& GetInstance();

    // Empty for a product the map lacks.
    CString GetText(ETProductText text, ETFennaApp product) const;
    // The registry subpath of the current product.
    void GetRegistrySubpath(CString& subpath) const { subpath = GetText(TEXT_REGISTRY_SUBPATH, GetCurrentProduct()); }
    // The four colours the window manager gives the checks summary windows, in order.
    const std::array<COLORREF, 4>& GetColorScheme() const { return m_colors; }

private:
    COrlanexCommonConfig();

    std::array<CMap<int, int, CString, const CString&>, PRODUCT_TEXT_COUNT> m_maps;
    std::array<COLORREF, 4> m_colors;
};
