#include "equations/aci318/FlexurePhi.h"

#include "equations/aci318/ACI19Provisions.h"

double NetTensileStrainOfSection(double fy, double fc, double d, double asPerLength)
{
    const double a = asPerLength * fy / (0.85 * fc);
    const double c = a / Beta1ForConcreteStrength(fc);
    return 0.003 * (d / c - 1.0);
}

double PhiFromNetTensileStrainACI14(double yieldStrain, double netTensileStrain)
{
    if (netTensileStrain <= yieldStrain)
        return 0.65;
    if (netTensileStrain >= 0.005)
        return 0.90;
    return 0.65 + 0.25 * (netTensileStrain - yieldStrain) / (0.005 - yieldStrain);
}

double PhiFromSectionStrainACI14(double fy, double fc, double d, double asPerLength)
{
    return PhiFromNetTensileStrainACI14(YieldStrainFromFy(fy), NetTensileStrainOfSection(fy, fc, d, asPerLength));
}
