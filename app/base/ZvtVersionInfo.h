#pragma once
// The application's version text, "major.minor.build.revision" of the program's version
// resource; a component the build left unspecified shows as "?".

#include "platform/mfc/String.h"

class CZvtVersionInfo {
public:
    // What the build writes for a component it does not know.
    static constexpr char kUnspecified[] = "___ZVT_UNSPECIFIED_NUMBER___";

    // "1.5.106.2269" for this program.
    static CString GetFileVersionText();
    static CString FormatFileVersion(const char* major, const char* minor, const char* build, const char* revision);
};
