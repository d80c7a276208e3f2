#pragma once
// The comparison lines that check equations of every edition show: left part, sign, right
// part, with four blanks on each side of the sign. Like the tests, they read the calling
// equation's cells by declared position (cK counted from 1). The sign shows `holds`: the
// line's own comparison as the check concluded it (CEquation::ConcludeCheck), so a check that
// cannot trust its values shows the failing sign. Values are shown in the product's
// quantities (unit shown, at most 2 decimals) or as bare numbers with 4 decimals; "INF" for a
// value that is not finite.

#include "framework/equations/ValueFormat.h"
#include "platform/mfc/String.h"

class CEquation;

enum class EComparisonSense {
    AT_LEAST, // "    §³    " when it holds, else "    <    "
    AT_MOST,  // "    §£    " when it holds, else "    >    "
};

// The generic forms.
CString ComparisonText(const CString& left, EComparisonSense sense, bool holds, const CString& right);
// label followed by cK in its format: "l»d = 12 in"
CString CellText(const CEquation& check, const char* label, int k, const CValueFormat& format);
// A formula with two "%s": cK in its format, then factor·cK in the product's format.
CString ScaledCellText(const CEquation& check, const char* formula, int k, const CValueFormat& format, double factor,
                       const CValueFormat& productFormat);

// The lines, with the cells they show.
CString MomentCheckText(const CEquation& check, bool holds);                     // c1 ≥ c2
CString MomentPerLengthCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString CompressionCheckText(const CEquation& check, bool holds);                // c1 ≥ c2
CString TensionCheckText(const CEquation& check, bool holds);                    // c1 ≥ c2
CString ShearCheckText(const CEquation& check, bool holds);                      // c1 ≥ c2
CString BearingCheckText(const CEquation& check, bool holds);                    // c1 ≥ c2
CString InterfaceSteelCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString SBEWebBarAnchorageCheckText(const CEquation& check, bool holds);        // c1·c2/c3 ≤ c4·c5/c6
CString PunchingStressCheckText(const CEquation& check, bool holds);             // c1 ≥ c2
CString ShearPerLengthCheckText(const CEquation& check, bool holds);             // c1 ≥ c2
CString MinRhoSTCheckText(const CEquation& check, bool holds);                   // c2 ≥ c1
CString CompressionBarClearSpacingCheckText(const CEquation& check, bool holds); // c2 ≥ c1
CString StraightDevelopmentCheckText(const CEquation& check, bool holds);        // c1 ≥ c2
CString HookDevelopmentCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString DowelDevelopmentCheckText(const CEquation& check, bool holds);           // c1 ≥ c2
CString TensionLapSpliceCheckText(const CEquation& check, bool holds);           // c14 ≥ c11
CString LapFifthVersusSixText(const CEquation& check, bool holds);               // 0.2·c3 ≤ 6
CString LapTransverseSpacingVersusFifthText(const CEquation& check, bool holds); // c2 ≤ 0.2·c3
CString LapTransverseSpacingVersusSixText(const CEquation& check, bool holds);   // c2 ≤ 6
CString TieClearSpacingCheckText(const CEquation& check, bool holds);            // c1 ≥ c2·4/3
CString TieSpacingCheckText(const CEquation& check, bool holds);                 // c2 ≤ c1
CString MinStrainCheckText(const CEquation& check, double limit, bool holds);    // c4 ≥ limit
CString MinStrainSimpleCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString CutoffDepthVersusTwelveDbText(const CEquation& check, bool holds);       // c2 ≥ 12·c4
CString CutoffExtensionVersusTwelveDbText(const CEquation& check, bool holds);   // c3 ≥ 12·c4
CString CutoffExtensionVersusDepthText(const CEquation& check, bool holds);      // c3 ≥ c2
CString CutoffShearCheckText(const CEquation& check, bool holds);                // c2·2/3 ≥ c1
CString CutoffSectionShearCheckText(const CEquation& check, bool holds);         // c2·2/3 ≥ c1
CString MinFlexuralReinfCheckText(const CEquation& check, bool holds);           // c2 ≥ c1
CString FourThirdsMuWaiverText(const CEquation& check, bool holds);              // c3 ≥ c6·4/3
CString MaxSTSpacingCheckText(const CEquation& check, bool holds);               // c2 ≤ c1
CString RhoLVersusRhoTText(const CEquation& check, bool holds);                  // c1 ≥ c2
CString AshCheckText(const CEquation& check, bool holds);                        // c3 ≥ c1
CString WebBarDevelopmentCheckText(const CEquation& check, bool holds);          // c18 ≥ c1
CString EightDbVersusEightInchesText(const CEquation& check, bool holds);        // 8·c3 ≤ 8
CString SbeTransverseSpacingCheckText(const CEquation& check, bool holds);       // c2 ≤ c1
CString InteriorWallCoverCheckText(const CEquation& check, bool holds);          // c2 ≥ c1
CString InteriorColumnCoverCheckText(const CEquation& check, bool holds);        // c2 ≥ c1
CString HorzRhoCheckText(const CEquation& check, bool holds);                    // c1 ≥ c2
CString VertRhoCheckText(const CEquation& check, bool holds);                    // c1 ≥ c2
CString HorzSpacingCheckText(const CEquation& check, bool holds);                // c1 ≤ c2
CString VertSpacingCheckText(const CEquation& check, bool holds);                // c1 ≤ c2
CString SeismicShearVersusLambdaAcvText(const CEquation& check, bool holds);     // c9 ≤ c8·c10·√c11
CString TensileStrengthCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString ClearSpacingCheckText(const CEquation& check, bool holds);               // c1 ≥ c2
CString WallCoverCheckText(const CEquation& check, bool holds);                  // c1 ≥ c2
CString ColumnCoverCheckText(const CEquation& check, bool holds);                // c1 ≥ c2
CString MaxTieSpacingCheckText(const CEquation& check, bool holds);              // c1 ≤ c2
CString HorizontalRatioCheckText(const CEquation& check, bool holds);            // c1 ≥ c2
CString VerticalRatioCheckText(const CEquation& check, bool holds);              // c1 ≥ c2
CString HorizontalShearBarSpacingCheckText(const CEquation& check, bool holds);  // c1 ≤ c2
CString VerticalShearBarSpacingCheckText(const CEquation& check, bool holds);    // c1 ≤ c2
CString HorzSpacingAgainstFirstCheckText(const CEquation& check, bool holds);    // c3 ≤ c1
CString RhoNVersusRhoHText(const CEquation& check, bool holds);                  // c1 ≥ c2
CString BoundaryHeightCheckText(const CEquation& check, bool holds);             // c1 ≥ c2
CString BoundaryLengthCheckText(const CEquation& check, bool holds);             // c1 ≥ c2
CString HoopAreaCheckText(const CEquation& check, bool holds);                   // c1 ≥ c2
