#pragma once
// The text form of a test dialog: a form of the client size holding the children given.

#include <string>

inline std::string DialogText(const std::string& children, int clientWidth = 497, int clientHeight = 360)
{
    return "object PoolTemplate: TPoolTemplate\n"
           "  Caption = 'Test'\n"
           "  ClientWidth = "
        + std::to_string(clientWidth) + "\n  ClientHeight = " + std::to_string(clientHeight) + "\n" + children + "end\n";
}

// A component of the class with the properties given as "Name = value" lines.
inline std::string Child(const std::string& name, const std::string& className, const std::string& properties)
{
    return "  object " + name + ": " + className + "\n" + properties + "  end\n";
}
