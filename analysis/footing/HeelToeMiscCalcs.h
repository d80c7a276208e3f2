#pragma once
// CHeelToeMiscCalcs: section values of the toe or heel that its equation groups take as
// inputs: the CSA strain-compatibility capacity and its neutral axis, and the stem base moment
// that may limit the footing's design moment.

#include "analysis/footing/FootingValues.h"

class CRetWall;
class CStemForces;

class CHeelToeMiscCalcs : public CFootingValues {
    DECLARE_DYNCREATE(CHeelToeMiscCalcs)
public:
    // 0.0 before a calculation and after an edit of the page.
    enum EValue {
        VALUE_MR = 0,              // the CSA editions only, else 0
        VALUE_C = 1,               // 0 when Mr is not calculated
        VALUE_STEM_BASE_MOMENT = 2 // negated: positive when the backfill face is in tension
    };

    // code: the concrete code index the footing part is designed with.
    void Calculate(const CRetWall& wall, const CStemForces& stemForces, int code, bool heel);
};
