#pragma once
// Whether every face of the substitution table resolves to its substitute: one message per
// face that does not, naming the Debian package to install.

#include <string>
#include <vector>

std::vector<std::string> MissingFontProblems();
