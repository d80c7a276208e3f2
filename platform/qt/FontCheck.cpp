/*
 * Passes the font mapping's messages on as standard strings, so callers need no Qt types.
 */
#include "platform/qt/FontCheck.h"

#include "platform/qt/FontMapping.h"

std::vector<std::string> MissingFontProblems()
{
    std::vector<std::string> problems;
    for (const QString& missing : MissingSubstituteFaces())
        problems.push_back(missing.toStdString());
    return problems;
}
