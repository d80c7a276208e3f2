#pragma once
// What the writer keeps for one open file; shared by the writer's sources only.

#include "graphics/dxf/DxfWriter.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

struct DxfWriterState {
    // What the entities are written with; a dimension changes the colour for its parts.
    struct TSettings {
        std::string layer = "0";
        std::string lineType;
        std::string dimensionStyle = "ClosedFilled";
        int color = DXF_COLOR_BYLAYER;
    };

    std::FILE* file = nullptr;
    TSettings settings;
    int sectionsWritten = 0;
    int currentSection = 0;
    int tablesWritten = 0;
    int currentTable = 0;
    std::vector<DxfDimensionStyleRecord> dimensionStyles;
};

// NaN and infinities would be printed as words that no reader takes for numbers.
bool DxfAllFinite(std::initializer_list<double> values);
