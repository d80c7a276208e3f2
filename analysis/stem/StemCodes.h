#pragma once
// The design codes the stem's strength is calculated with: the concrete code index for a
// concrete place, the masonry code (-1 without allowable-stress masonry design) for a masonry
// place. An unreinforced single stem to either CSA edition takes the CSA A23.3-04 groups.

class CCriteria;
class CRetWall;

struct TStemCodes {
    int concrete;
    int masonry;

    int For(bool isMasonry) const { return isMasonry ? masonry : concrete; }
};

TStemCodes GetStemCodes(const CRetWall& wall, const CCriteria& criteria);

// The concrete code index of a wall part; an unreinforced part to either CSA edition takes
// the CSA A23.3-04 plain-concrete groups.
int GetPartConcreteCodeIndex(const CCriteria& criteria, bool reinforced);
