#pragma once
// The process-wide switch by which the ACI 318-14 equations apply the ACI 318-19 rules they
// know, where no equation group gives them a mode: the concrete groups of ACI 318-14 and -19
// give theirs with the values they calculate against (TCodeModes), so a calculation never sets
// it. It is on in a new process.

bool IsACI19ModeForACI14();
void SetACI19ModeForACI14(bool on);
// Back to the state of a new process; for tests.
void ResetACI19ModeForACI14();
