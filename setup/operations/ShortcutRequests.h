#pragma once
// What "Create Shortcut" asks for beyond the link itself, in native and installer runs alike:
// p10 the pin flags ("7" taskbar, "8" Start screen, "X" Start menu), p11 the AppUserModel ID,
// p12 option letters (N no pin on install, P prevent pinning, A run as administrator, E
// exclude from new install), p13 the alternate path to pin when the link offers no verbs.
// They go into the run's shortcut setting lists and its pin request list, keyed by the
// expanded link path (p3 folder, "\", p2 name, ".lnk").

class StatementCall;

void NoteShortcutRequests(const StatementCall& call);
