#pragma once
// The archive work of the program's start: the archive engine's folder "DIRAD\" below the
// user data folder (made at the start, a leftover "7z.dll" in it deleted, removed at the end
// when this run made it and it is empty), the setup's own archive and the extraction worker.

// Lends them to the start-up (ArchiveHooks.h).
void InstallArchiveHooks();
