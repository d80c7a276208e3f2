#pragma once
// What an independent reader (Debian's python3 with ezdxf) finds in a DXF file, through the
// listing script kept with the drawing stream's tests (data/list_dxf.py).

#include "testsupport/CommandOutput.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// An entity or table entry as the reader lists it.
struct TListedDxf {
    std::string kind;
    std::string layer; // a table entry's name
    int color = 0;
    std::vector<double> numbers;
    std::string text;
};

// Debian's own interpreter, where python3-ezdxf installs the module.
inline constexpr const char* kDxfReaderPython = "/usr/bin/python3";

inline bool HasIndependentDxfReader()
{
    static const bool has = CommandOutput(std::string(kDxfReaderPython) + " -c 'import ezdxf; print(1)' 2>/dev/null") == "1\n";
    return has;
}

inline std::vector<TListedDxf> ListWithIndependentDxfReader(const std::filesystem::path& file)
{
    const std::string script = std::string(zvSourceRoot) + "/graphics/dxf/tests/data/list_dxf.py";
    const std::string output = CommandOutput(std::string(kDxfReaderPython) + " '" + script + "' '" + file.string() + "' 2>&1");
    std::istringstream lines(output);
    std::vector<TListedDxf> listed;
    std::string line;
    while (std::getline(lines, line)) {
        TListedDxf entry;
        const std::size_t bar = line.find('|');
        if (bar != std::string::npos) {
            entry.text = line.substr(bar + 1);
            line.resize(bar);
        }
        std::istringstream fields(line);
        fields >> entry.kind >> entry.layer;
        if (entry.kind == "STYLE") {
            fields >> entry.text;
        } else if (entry.kind == "LAYER") {
            fields >> entry.color >> entry.text;
        } else if (entry.kind != "LTYPE") {
            fields >> entry.color;
            for (double number = 0; fields >> number;)
                entry.numbers.push_back(number);
        }
        listed.push_back(entry);
    }
    EXPECT_FALSE(listed.empty()) << output;
    return listed;
}

inline std::vector<TListedDxf> SelectDxf(const std::vector<TListedDxf>& listed, const std::string& kind, const std::string& layer)
{
    std::vector<TListedDxf> selected;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(selected),
                 [&](const TListedDxf& e) { return e.kind == kind && e.layer == layer; });
    return selected;
}
