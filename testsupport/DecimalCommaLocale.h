#pragma once
// Switches the process to a locale whose decimal separator is a comma, as a user's
// locale may be, generating one into a temporary folder when none is installed.
// Answers false when that is impossible here; the caller skips then.

bool SwitchToDecimalCommaLocale();
void SwitchBackToCLocale();
