#pragma once
// Where the units stand in the lists of their kinds (CUnitTable), by name.

enum { IN, FT, CM, M, MM };
enum { LB, KIP, N, KN };
enum { RAD, DEG };
enum { PSI, PSF, KSI, KSF, PA, KPA, MPA };
