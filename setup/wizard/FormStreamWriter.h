#pragma once
// Writes a form as the binary form stream, and as a dialog file: that stream as the one
// RCDATA resource of a 32-bit resource file.

#include "setup/wizard/FormObject.h"

#include <string>

std::string WriteFormStream(const FormObject& form);
std::string WriteDialogFile(const FormObject& form);
