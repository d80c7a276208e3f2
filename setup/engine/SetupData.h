#pragma once
// The data appended to the setup program: the script, then optionally the setup's archive.
// The script ends with the line that closes its fifteenth section; when the next bytes are
// the 7z signature, the rest is the archive. Otherwise everything is the script.

#include <string>
#include <string_view>

struct SetupData {
    std::string script;
    std::string archive;
};

SetupData SplitSetupData(std::string_view data);
