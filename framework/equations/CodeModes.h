#pragma once
// The modes a calculation reads its code in, beyond the edition of its equations: the values an
// equation group calculates against give them, each equation keeps those it was calculated with
// and hands them to its sub-equations, so that a line worded later follows its own calculation.

struct TCodeModes {
    // The ACI 318-14 classes apply the ACI 318-19 rules they know.
    bool aci19ForAci14 = false;
};
