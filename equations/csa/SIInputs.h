#pragma once
// The SI inputs of the CSA editions. Their clause formulas take MPa, mm and N, while the groups
// give psi, in and lb: an SI identifier that the inputs do not hold with a value is derived from
// its imperial identifier by the edition's rounded factor, and a result goes back to internal
// units by dividing by the same factor. Clause limits in mm are held in inches.

#include "equations/common/ConcreteVariables.h"
#include "framework/units/Quantity.h"

#include <algorithm>
#include <span>

class CVariableValueProvider;

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kNewtonsPerPound = 4.448;
inline constexpr double kNewtonsPerMmPerPoundPerInch = 0.1751;

// A length that a clause gives in millimetres, in inches.
constexpr double MillimetresInInches(double mm)
{
    return mm / kMmPerInch;
}

// f'c as the development clauses (12.1.2) and Vc of CSA A23.3-04 (11.3.4) take it: their √f'c is
// at most 8 MPa.
inline double FcForRootAtMost8MPa(double fcMPa)
{
    return std::min(fcMPa, 64.0);
}

// SI value = imperial value × factor.
struct TSIInputRule {
    int siId;
    int imperialId;
    double factor;
};

inline constexpr TSIInputRule kCSA94SIInputs[] = {
    {VAR_FC_MPA, VAR_FC, kMPaPerPsi},
    {VAR_FY_MPA, VAR_FY, kMPaPerPsi},
    {VAR_DB_MM, VAR_DB, kMmPerInch},
    {VAR_LHB_MM, VAR_LHB, kMmPerInch},
    {VAR_VC_N, VAR_PHI_VC, kNewtonsPerPound},
    {VAR_VR_LIMIT_N, VAR_VR_LIMIT, kNewtonsPerPound},
    {VAR_VC_PER_LENGTH, VAR_VC_PER_LENGTH_LB, kNewtonsPerMmPerPoundPerInch},
    {VAR_H_OVERALL_MM, VAR_H_OVERALL, kMmPerInch},
    {VAR_D_MM, VAR_D, kMmPerInch},
    {VAR_BW_MM, VAR_BW, kMmPerInch},
};

// The SI inputs CSA A23.3-04 derives besides those of CSA A23.3-94.
inline constexpr TSIInputRule kCSA04SIInputs[] = {
    {VAR_F_TENS_ALLOWABLE_MPA, VAR_F_TENS_ALLOWABLE, kMPaPerPsi},
    {VAR_VR_PER_LENGTH_SI, VAR_PHI_VN_PER_LENGTH, kNewtonsPerMmPerPoundPerInch},
    {VAR_DV_MM, VAR_DV, kMmPerInch},
};

// The SI value of the identifier, when a rule names it and the inputs hold its imperial
// identifier with a value (asked once); false, leaving *value alone, otherwise.
bool DeriveSIInput(std::span<const TSIInputRule> rules, int id, double* value, const CVariableValueProvider* inputs);
