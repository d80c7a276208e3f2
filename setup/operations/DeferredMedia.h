#pragma once
// Deferred media: the archive named by "/m=" on the command line, extracted once into the
// setup program's folder before anything needs the sources.

// True when nothing is left to extract or the extraction succeeded. With `reportCancel` a
// cancelled interactive run shows "Setup cancelled"; with `handleFailure` a failure rolls
// back (ABORTONERROR) or sets ABORTEDONERROR.
bool ExtractDeferredMedia(bool reportCancel, bool handleFailure);
// The deferred media are named and not yet extracted.
bool DeferredMediaPending();
// Tests: forgets that the media were extracted.
void ResetDeferredMedia();
