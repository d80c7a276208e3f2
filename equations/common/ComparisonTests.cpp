#include "equations/common/ComparisonTests.h"

#include "framework/equations/Equation.h"

#include <cmath>

namespace {

// An ordered comparison: false when either side is not a number.
bool AtLeast(double a, double b)
{
    return a >= b;
}

} // namespace

double CellValue(const CEquation& check, int k)
{
    return check.GetCell(k - 1);
}

double TwentyPercentOfValue(const CEquation& check, int k)
{
    return 0.2 * CellValue(check, k);
}

bool IsScaledCellAtLeast(const CEquation& check, double a, int i, double b, int j)
{
    return AtLeast(a * CellValue(check, i), b * CellValue(check, j));
}

bool IsScaledCellAtLeastLimit(const CEquation& check, double a, int k, double limit)
{
    return AtLeast(a * CellValue(check, k), limit);
}

bool IsLimitAtLeastScaledCell(const CEquation& check, double limit, double a, int k)
{
    return AtLeast(limit, a * CellValue(check, k));
}

bool IsFirstValueAtLeastSecond(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, 1.0, 2); }
bool IsSecondValueAtMostFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, 1.0, 2); }
bool IsFirstValueAtMostSecond(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 2, 1.0, 1); }
bool IsSecondValueAtLeastFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 2, 1.0, 1); }
bool IsThirdValueAtMostFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, 1.0, 3); }
bool IsThirdValueAtLeastFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 3, 1.0, 1); }
bool IsThirdValueAtLeastSecond(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 3, 1.0, 2); }
bool IsFourthValueAtLeastFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 4, 1.0, 1); }
bool IsFourthValueAtLeastThird(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 4, 1.0, 3); }
bool IsFourteenthValueAtLeastEleventh(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 14, 1.0, 11); }
bool IsSeventeenthValueAtLeastFourteenth(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 17, 1.0, 14); }
bool IsEighteenthValueAtLeastFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 18, 1.0, 1); }
bool IsSecondValueAtMostThird(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 3, 1.0, 2); }

bool IsSecondValueAtMostZero(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 0.0, 1.0, 2); }
bool IsFifthOverSixthValueAtMost99(const CEquation& check) { return AtLeast(99.0, CellValue(check, 5) / CellValue(check, 6)); }
bool IsThirdTimesFourthValueAtLeastSecond(const CEquation& check) { return AtLeast(ThirdTimesFourthValue(check), CellValue(check, 2)); }
double ThirdTimesFourthValue(const CEquation& check) { return CellValue(check, 3) * CellValue(check, 4); }
double ThirdOverFourthValue(const CEquation& check) { return CellValue(check, 3) / CellValue(check, 4); }
double HalfThirdValue(const CEquation& check) { return 0.5 * CellValue(check, 3); }
double SixTimesThirdValue(const CEquation& check) { return 6.0 * CellValue(check, 3); }
double HalfSecondValue(const CEquation& check) { return 0.5 * CellValue(check, 2); }
double FourthOverFifthValue(const CEquation& check) { return CellValue(check, 4) / CellValue(check, 5); }
bool IsSixthOverSeventhValueAtMost99(const CEquation& check) { return AtLeast(99.0, CellValue(check, 6) / CellValue(check, 7)); }
bool IsFirstValueAtLeastFourth(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, 1.0, 4); }
bool IsFifthValueAtMostFirst(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, 1.0, 5); }
bool IsFifthValueAtLeastThird(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 5, 1.0, 3); }
bool IsSecondValueAtLeastEighth(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 2, 1.0, 8); }
double ReinfShearVnMaxSixAnRootFm(const CEquation& check) { return 6.0 * CellValue(check, 11) * std::sqrt(CellValue(check, 12)); }
double ReinfShearVnMaxFourAnRootFm(const CEquation& check) { return 4.0 * CellValue(check, 11) * std::sqrt(CellValue(check, 12)); }
double UnreinfShearLimitRootFm(const CEquation& check) { return 3.8 * CellValue(check, 5) * std::sqrt(CellValue(check, 6)); }

bool IsFirstAtLeastFourThirdsSecond(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 1, kFourThirds, 2); }
bool IsSecondAtLeastTwelveTimesFourth(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 2, 12.0, 4); }
bool IsThirdAtLeastTwelveTimesFourth(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 3, 12.0, 4); }
bool IsTwoThirdsOfSecondValueAtLeastFirst(const CEquation& check) { return IsScaledCellAtLeast(check, kTwoThirds, 2, 1.0, 1); }
bool IsPhiMnAtLeastFourThirdsMu(const CEquation& check) { return IsScaledCellAtLeast(check, 1.0, 3, kFourThirds, 6); }
bool IsSecondAtMostFifthOfThird(const CEquation& check) { return IsScaledCellAtLeast(check, 0.2, 3, 1.0, 2); }
bool IsFifthOfThirdAtMostSix(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 6.0, 0.2, 3); }
bool IsSecondValueAtMostSix(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 6.0, 1.0, 2); }
bool IsThreeTimesThicknessAtMost18(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 18.0, 3.0, 2); }
bool IsFiveTimesThicknessAtMost18(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 18.0, 5.0, 3); }
bool IsSixTimesThirdAtMostSix(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 6.0, 6.0, 3); }
bool IsEightDbAtMostEightInches(const CEquation& check) { return IsLimitAtLeastScaledCell(check, 8.0, 8.0, 3); }
bool IsThirdValueAtLeast60000(const CEquation& check) { return IsScaledCellAtLeastLimit(check, 1.0, 3, 60000.0); }
bool IsSecondValueAtLeast60000(const CEquation& check) { return IsScaledCellAtLeastLimit(check, 1.0, 2, 60000.0); }
bool IsFourthValueAtLeastLimit(const CEquation& check, double limit) { return IsScaledCellAtLeastLimit(check, 1.0, 4, limit); }

bool IsThirdOverFourthAtMost2(const CEquation& check)
{
    return AtLeast(2.0, CellValue(check, 3) / CellValue(check, 4));
}

bool IsFirstOverSecondAtLeast2(const CEquation& check)
{
    return AtLeast(CellValue(check, 1) / CellValue(check, 2), 2.0);
}

bool IsFourthOverFifthAtLeastThreeEighths(const CEquation& check)
{
    return AtLeast(CellValue(check, 4) / CellValue(check, 5), 0.375);
}

bool IsSecondOverThirdAtLeastHalfFourth(const CEquation& check)
{
    return AtLeast(CellValue(check, 2) / CellValue(check, 3) - 0.5 * CellValue(check, 4), 0.0);
}

bool IsHalfThirdTimesNinthAtLeastEighth(const CEquation& check)
{
    return AtLeast(0.5 * CellValue(check, 3) * CellValue(check, 9), CellValue(check, 8));
}

bool IsTwoCurtainsRequired(const CEquation& check)
{
    const double c5 = CellValue(check, 5);
    return CellValue(check, 3) > CellValue(check, 2) * (c5 + c5) * std::sqrt(CellValue(check, 6));
}

bool IsVuAtLeastLambdaAcvRootFc(const CEquation& check)
{
    return AtLeast(CellValue(check, 3), CellValue(check, 2) * CellValue(check, 4) * std::sqrt(CellValue(check, 5)));
}

bool IsLambdaAcvRootFcAtLeastVu(const CEquation& check)
{
    return AtLeast(CellValue(check, 8) * CellValue(check, 10) * std::sqrt(CellValue(check, 11)), CellValue(check, 9));
}

bool IsWebBarAnchorageThirdPartMet(const CEquation& check)
{
    return AtLeast(CellValue(check, 5) * CellValue(check, 4) / CellValue(check, 6),
                   CellValue(check, 2) * CellValue(check, 1) / CellValue(check, 3));
}

bool IsFirstAshTermAtLeastSecond(const CEquation& check)
{
    const double strengthRatio = CellValue(check, 5) / CellValue(check, 6);
    const double first = 0.3 * (CellValue(check, 4) / CellValue(check, 2) - 1.0) * strengthRatio * CellValue(check, 7) *
                         CellValue(check, 8);
    const double second = 0.09 * strengthRatio * CellValue(check, 7) * CellValue(check, 8);
    return AtLeast(first, second);
}
