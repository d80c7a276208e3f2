#pragma once
// The load set's enumerated choices, as stored, and the earth-pressure method codes that the
// equation managers read.

enum ETBackfillDepthMeasurementType : int {
    BACKFILL_FROM_LOWER_GRADE = 0,
    BACKFILL_FROM_FOOTING_TOP = 1,
    BACKFILL_FROM_FOOTING_BOTTOM = 2,
};
enum ETBackfillAnalysisType : int {
    BACKFILL_RANKINE_ACTIVE = 0,
    BACKFILL_COULOMB_ACTIVE = 1,
    BACKFILL_AT_REST = 2,
    BACKFILL_EQUIV_FLUID = 3,
};
enum ETPassiveSoilAnalysisType : int {
    PASSIVE_RANKINE = 0,
    PASSIVE_COULOMB = 1,
    PASSIVE_AT_REST = 2,
    PASSIVE_EQUIV_FLUID = 3,
    PASSIVE_NEGLECT = 4,
};
enum ETSurchargeType : int { SURCHARGE_NONE = 0, SURCHARGE_PRESSURE = 1, SURCHARGE_ADDED_DEPTH = 2 };
enum ETLineStripSurchargeType : int { LINE_STRIP_NONE = 0, LINE_STRIP_LINE = 1, LINE_STRIP_STRIP = 2 };
enum ETLateralLoadSource : int {
    LATERAL_DEAD = 0,
    LATERAL_LIVE = 1,
    LATERAL_FLUID = 2,
    LATERAL_EARTH = 3,
    LATERAL_WIND = 4,
    LATERAL_SEISMIC = 5,
};

// One numbering for the backfill and the soil in front of the toe.
enum ETEarthPressureMethod : int {
    EARTH_PRESSURE_NONE = -1,
    EARTH_PRESSURE_RANKINE_ACTIVE = 0,
    EARTH_PRESSURE_RANKINE_PASSIVE = 1,
    EARTH_PRESSURE_COULOMB_ACTIVE = 2,
    EARTH_PRESSURE_COULOMB_PASSIVE = 3,
    EARTH_PRESSURE_AT_REST = 4,
    EARTH_PRESSURE_EQUIV_FLUID = 5,
};
