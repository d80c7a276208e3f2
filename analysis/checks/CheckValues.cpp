/*
 * Copies the shown values from one check to another field by field; a value added to the class has
 * to be added here too, or a governing check keeps its default.
 */
#include "analysis/checks/CheckValues.h"

void CCheckValues::CopyValuesFrom(const CCheckValues& other)
{
    name = other.name;
    passed = other.passed;
    ratio = other.ratio;
    capacityDescription = other.capacityDescription;
    requiredDescription = other.requiredDescription;
    checkId = other.checkId;
    groupId = other.groupId;
    label = other.label;
    extraText = other.extraText;
    combinationIndex = other.combinationIndex;
}
