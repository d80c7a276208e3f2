#pragma once
// The original sources of a maintenance run: before an installing command runs at once, the
// data folder must hold the marker file (the product code). In a maintenance run without it
// the user is asked for the folder of the sources (a folder holding the marker, or holding
// "data\" with it), until one holds them or the picker is cancelled; a silent run asks nobody
// and looks in no folder. On failure LASTERROR holds UI text 18.

bool AcquireNativeSource();
