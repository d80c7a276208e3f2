#pragma once
// The capacity and demand a strength check is added with: a demand reversed against the
// capacity by at least its size counts as the capacity itself (ratio 1.0).

struct TCheckValuePair {
    double capacity = 0.0;
    double demand = 0.0;
};

TCheckValuePair PairCheckValues(double capacity, double demand);
