/*
 * Joins four version components with dots, replacing the build's unspecified marker by a question
 * mark.
 */
#include "app/base/ZvtVersionInfo.h"

#include <cstring>

namespace {

// The program's file version, as its version resource states it.
constexpr const char* kVersionComponents[] = {"1", "5", "106", "2269"};

const char* Shown(const char* component)
{
    // The characters are compared, not the pointers, so a marker from any source matches; 1, 5,
    // 106 and the marker give "1.5.106.?".
    return std::strcmp(component, CZvtVersionInfo::kUnspecified) == 0 ? "?" : component;
}

} // namespace

CString CZvtVersionInfo::GetFileVersionText()
{
    return FormatFileVersion(kVersionComponents[0], kVersionComponents[1], kVersionComponents[2], kVersionComponents[3]);
}

CString CZvtVersionInfo::FormatFileVersion(const char* major, const char* minor, const char* build, const char* revision)
{
    CString text;
    text.Format("%s.%s.%s.%s", Shown(major), Shown(minor), Shown(build), Shown(revision));
    return text;
}
