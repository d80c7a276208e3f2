#pragma once
// The process-wide switch by which the ACI 318-14 equations apply the ACI 318-19 rules they
// know. The results calculation sets it at its start (on exactly for IBC 2021); it is on in
// a new process.

bool IsACI19ModeForACI14();
void SetACI19ModeForACI14(bool on);
// Back to the state of a new process; for tests.
void ResetACI19ModeForACI14();
