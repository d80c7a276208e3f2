#pragma once
// The steps every ACI 318 edition takes on a hooked bar's development length after its own
// factors: the reduction for excess reinforcement, then the least length.

class CEquation;

// ldh times the excess-reinforcement ratio where the reduction is allowed (not 0.0) and the
// ratio is below 1, noted with the clause that allows it; then at least the greater of 8·db and
// 6 in, with the 8·db line and the least value that controls. Each step is a note of the
// equation, worded when it is shown (the clause outlives it: a literal). A length that is not a
// number is left alone.
double HookLengthAfterExcessSteelAndMinimums(CEquation& equation, double ldh, double db, double reductionAllowed,
                                             double ratio, const char* clause);
