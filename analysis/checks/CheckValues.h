#pragma once
// The values one check shows, shared by a design check and a governing check.

#include "framework/model/ModelResultObject.h"
#include "platform/mfc/String.h"

class CCheckValues : public CModelResultObject {
public:
    // Every value of the other check.
    void CopyValuesFrom(const CCheckValues& other);

    CString name = "Unnamed Check";
    BYTE passed = FALSE;
    // Required over capacity.
    double ratio = 1.0;
    CString capacityDescription;
    CString requiredDescription;
    int checkId = 0;
    int groupId = 0;
    // The text of the check's load combination.
    CString label;
    CString extraText;
    // Among the results of its kind (stability or strength); -1 for none.
    int combinationIndex = 0;

protected:
    CCheckValues() : CModelResultObject(0) {}
};
