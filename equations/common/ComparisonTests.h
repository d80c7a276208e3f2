#pragma once
// The comparisons that check equations of every edition decide by. They read the calling
// equation's cells by declared position only, so one test serves every class whose cells
// stand in the same places: cK is the K-th declared cell, counted from 1 (GetCell(K - 1)),
// read whether set or not. Every comparison is false when a side is not a number; at least
// means >=, at most <=.
//
// A check passes its test's answer to CEquation::ConcludeCheck, which also fails it on
// values that cannot be trusted; the tests themselves answer the bare comparison.

class CEquation;

inline constexpr double kFourThirds = 4.0 / 3.0;
inline constexpr double kTwoThirds = 2.0 / 3.0;

// The generic forms.
double CellValue(const CEquation& check, int k);
// 0.2·cK: a fifth of a lap splice, the limit of the transverse spacing of lapped bars.
double TwentyPercentOfValue(const CEquation& check, int k);
// a·cI ≥ b·cJ
bool IsScaledCellAtLeast(const CEquation& check, double a, int i, double b, int j);
// a·cK ≥ limit
bool IsScaledCellAtLeastLimit(const CEquation& check, double a, int k, double limit);
// limit ≥ a·cK
bool IsLimitAtLeastScaledCell(const CEquation& check, double limit, double a, int k);

// Between two cells.
bool IsFirstValueAtLeastSecond(const CEquation& check);           // c1 ≥ c2
bool IsSecondValueAtMostFirst(const CEquation& check);            // c1 ≥ c2
bool IsFirstValueAtMostSecond(const CEquation& check);            // c2 ≥ c1
bool IsSecondValueAtLeastFirst(const CEquation& check);           // c2 ≥ c1
bool IsThirdValueAtMostFirst(const CEquation& check);             // c1 ≥ c3
bool IsThirdValueAtLeastFirst(const CEquation& check);            // c3 ≥ c1
bool IsThirdValueAtLeastSecond(const CEquation& check);           // c3 ≥ c2
bool IsFourthValueAtLeastFirst(const CEquation& check);           // c4 ≥ c1
bool IsFourthValueAtLeastThird(const CEquation& check);           // c4 ≥ c3
bool IsFourteenthValueAtLeastEleventh(const CEquation& check);    // c14 ≥ c11
bool IsSeventeenthValueAtLeastFourteenth(const CEquation& check); // c17 ≥ c14
bool IsEighteenthValueAtLeastFirst(const CEquation& check);       // c18 ≥ c1
bool IsSecondValueAtMostThird(const CEquation& check);            // c3 ≥ c2

// Masonry: products, quotients and fractions of cells, and the tests on them.
bool IsSecondValueAtMostZero(const CEquation& check);              // 0 ≥ c2
bool IsFifthOverSixthValueAtMost99(const CEquation& check);        // 99 ≥ c5/c6
bool IsThirdTimesFourthValueAtLeastSecond(const CEquation& check); // c3·c4 ≥ c2
double ThirdTimesFourthValue(const CEquation& check);              // c3·c4
double ThirdOverFourthValue(const CEquation& check);               // c3/c4
double HalfThirdValue(const CEquation& check);                     // 0.5·c3
double SixTimesThirdValue(const CEquation& check);                 // 6·c3
double HalfSecondValue(const CEquation& check);                    // 0.5·c2
double FourthOverFifthValue(const CEquation& check);               // c4/c5
bool IsSixthOverSeventhValueAtMost99(const CEquation& check);      // 99 ≥ c6/c7
bool IsFirstValueAtLeastFourth(const CEquation& check);            // c1 ≥ c4
bool IsFifthValueAtMostFirst(const CEquation& check);              // c1 ≥ c5
bool IsFifthValueAtLeastThird(const CEquation& check);             // c5 ≥ c3
bool IsSecondValueAtLeastEighth(const CEquation& check);           // c2 ≥ c8
double ReinfShearVnMaxSixAnRootFm(const CEquation& check);         // 6·c11·√c12
double ReinfShearVnMaxFourAnRootFm(const CEquation& check);        // 4·c11·√c12
double UnreinfShearLimitRootFm(const CEquation& check);            // 3.8·c5·√c6

// With factors and constants (lengths in inches, stresses in psi).
bool IsFirstAtLeastFourThirdsSecond(const CEquation& check);       // c1 ≥ c2·4/3
bool IsSecondAtLeastTwelveTimesFourth(const CEquation& check);     // c2 ≥ 12·c4
bool IsThirdAtLeastTwelveTimesFourth(const CEquation& check);      // c3 ≥ 12·c4
bool IsTwoThirdsOfSecondValueAtLeastFirst(const CEquation& check); // c2·2/3 ≥ c1
bool IsPhiMnAtLeastFourThirdsMu(const CEquation& check);           // c3 ≥ c6·4/3
bool IsSecondAtMostFifthOfThird(const CEquation& check);           // 0.2·c3 ≥ c2
bool IsFifthOfThirdAtMostSix(const CEquation& check);              // 6 ≥ 0.2·c3
bool IsSecondValueAtMostSix(const CEquation& check);               // 6 ≥ c2
bool IsThreeTimesThicknessAtMost18(const CEquation& check);        // 18 ≥ 3·c2
bool IsFiveTimesThicknessAtMost18(const CEquation& check);         // 18 ≥ 5·c3
bool IsSixTimesThirdAtMostSix(const CEquation& check);             // 6 ≥ 6·c3
bool IsEightDbAtMostEightInches(const CEquation& check);           // 8 ≥ 8·c3
bool IsThirdValueAtLeast60000(const CEquation& check);             // c3 ≥ 60000
bool IsSecondValueAtLeast60000(const CEquation& check);            // c2 ≥ 60000
bool IsFourthValueAtLeastLimit(const CEquation& check, double limit); // c4 ≥ limit
bool IsThirdOverFourthAtMost2(const CEquation& check);             // 2 ≥ c3/c4
bool IsFirstOverSecondAtLeast2(const CEquation& check);            // c1/c2 ≥ 2
bool IsFourthOverFifthAtLeastThreeEighths(const CEquation& check); // c4/c5 ≥ 0.375
bool IsSecondOverThirdAtLeastHalfFourth(const CEquation& check);   // c2/c3 − 0.5·c4 ≥ 0
bool IsHalfThirdTimesNinthAtLeastEighth(const CEquation& check);   // (0.5·c3)·c9 ≥ c8
bool IsTwoCurtainsRequired(const CEquation& check);                // c3 > c2·(c5 + c5)·√c6, strictly
bool IsVuAtLeastLambdaAcvRootFc(const CEquation& check);           // c3 ≥ c2·c4·√c5
bool IsLambdaAcvRootFcAtLeastVu(const CEquation& check);           // c8·c10·√c11 ≥ c9
bool IsWebBarAnchorageThirdPartMet(const CEquation& check);        // c5·c4/c6 ≥ c2·c1/c3
// 0.3·(c4/c2 − 1)·(c5/c6)·c7·c8 ≥ 0.09·(c5/c6)·c7·c8
bool IsFirstAshTermAtLeastSecond(const CEquation& check);
