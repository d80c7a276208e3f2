#pragma once
// The factors of 12.5.3 a standard hook's length takes in both CSA editions, each with the line
// that names it, and the least hook length of 12.5.1: 8·db and 150 mm.

#include "platform/mfc/String.h"

#include <vector>

struct THookModifiers {
    double factor = 1.0;
    std::vector<CString> lines;

    // (a) fy/400 MPa, fy in psi; none at exactly 400 MPa, above or below it otherwise
    void ApplyYieldStrength(double fy);
    // (b) 0.7 for bars up to 35 mm, exactly 35 mm included
    void ApplyBarSize(double db);
    // (f) 1.2 for epoxy-coated bars
    void ApplyCoating(bool epoxyCoated);
};

struct THookLeastLength {
    double length;
    const char* note; // the minimum that controls; nullptr when none does
};

// ldh at least 8·db and 150 mm; a length that is not finite is not raised.
THookLeastLength HookLengthAtLeast(double ldh, double db);
