#pragma once
// The quantity kinds and their units. A unit is a product of one base unit per dimension
// (length, force, angle, time) raised to the kind's exponent of that dimension; its factor
// is the number of internal units (inch, pound, radian, second) in one of it.

enum ETQuantityKind : int {
    QK_LENGTH = 0,
    QK_FORCE = 1,
    QK_ANGLE = 2,
    QK_UNIT_WEIGHT = 3,
    QK_PRESSURE = 4,
    QK_FORCE_PER_LENGTH = 5,
    QK_MOMENT_PER_LENGTH = 6,
    QK_AREA = 7,
    QK_AREA_PER_LENGTH = 8,
    QK_MOMENT = 9,
    QK_SECOND_MOMENT_OF_AREA = 10,
    QK_VOLUME = 11,
    QK_SECTION_MODULUS_PER_LENGTH = 12,
    QK_FLEXURAL_STIFFNESS = 13,
    QK_SPEED = 14,
    QK_NO_UNIT = 15,
    QK_COUNT = 16,
};

class CUnitTable {
public:
    // 0 for a kind outside the table.
    static int GetUnitCount(int kind);
    // Windows-1252 text; empty for a unit outside the kind's list.
    static const char* GetUnitName(int kind, int unit);
    // Internal units per one of the unit; 1 for a unit outside the kind's list.
    static double GetUnitFactor(int kind, int unit);
};
