#pragma once
// The setup language chosen at start-up. With "#LANGUAGE_DIALOG#" true and two or more named
// blocks in the translation data appended to the engine, the user picks one of their names
// (the language the precedence leads to, else the setup's own, else the first, selected
// first); a silent run takes that preselected language without asking. LANGUAGE and the
// interface texts follow the choice.

#include <string>

// False when the user cancelled the choice.
bool ChooseStartLanguage(const std::string& translation);
