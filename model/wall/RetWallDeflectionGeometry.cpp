// The stem's section properties along its height, for its deflection as a cantilever.

#include "model/wall/RetWall.h"

#include "framework/materials/MasonryUnits.h"

#include <cmath>

namespace {

// Ec = 57000 sqrt(f'c), psi.
constexpr double kConcreteModulusFactor = 57000.0;

// Per inch of wall, of a section t thick.
double GrossInertiaOf(double t)
{
    // A strip of unit width makes b drop out of b t^3 / 12: t = 8 gives 512 / 12 = 42.7.
    return t * t * t / 12.0;
}

} // namespace

double CRetWall::GetStiffness(double x) const
{
    return GetModulus(x) * GetGrossInertia(x);
}

void CRetWall::GetSectionChangePositions(CDoubleArray& positions) const
{
    const int count = GetStemSectionCount();
    // With fewer sections stored than the count calls for, nothing is added, rather than part of
    // the joints.
    if (!IsMultiSection() || m_StemSections.GetCount() < count)
        return;
    double joint = 0.0;
    // Stops one short of the count, since the top of the last section is the stem's end and not a
    // joint: heights 4, 3 and 5 give 4 and 7.
    for (int i = 0; i + 1 < count; ++i) {
        joint += m_StemSections[i]->m_Height;
        positions.Add(joint);
    }
}

double CRetWall::GetModulus(double x) const
{
    const CStemPiece* section = GetStemPieceAtHeight(x, true);
    if (section != nullptr && section->m_Type == STEM_MASONRY)
        return CalcMasonryModulus(section->m_MasonryFm);
    // Also the answer where no section is found at x; f'c = 4000 gives about 3.6 million psi.
    return kConcreteModulusFactor * std::sqrt(GetEffectiveStemFc());
}

double CRetWall::GetHalfThickness(double x) const
{
    return 0.5 * GetStemThicknessAtHeight(x);
}

void CRetWall::GetCrackedSectionInputs(double x, BOOL negativeMoment, double& As, double& As2, double& d,
                                       double& d2) const
{
    // The layer lookup takes the opposite sense of the flag, hence the negation here and in
    // GetCrackedSection.
    const TStemBarLayers layers = GetStemBarLayersAtHeight(x, !negativeMoment);
    As = layers.area1;
    d = layers.depth1;
    As2 = layers.area2;
    d2 = layers.depth2;
}

double CRetWall::GetGrossInertia(double x) const
{
    return GrossInertiaOf(GetStemThicknessAtHeight(x));
}

CDeflectionCalculator::CGeometryProvider::TCrackedSection CRetWall::GetCrackedSection(double x,
                                                                                     BOOL negativeMoment) const
{
    const double t = GetStemThicknessAtHeight(x);
    const TStemBarLayers layers = GetStemBarLayersAtHeight(x, !negativeMoment, t);
    return {GetModulus(x), layers.area1, layers.area2, layers.depth1, layers.depth2, GrossInertiaOf(t), 0.5 * t};
}

BOOL CRetWall::ConsiderCracking() const
{
    // The cached flag is exactly 0.0 or 1.0, so comparing for equality is reliable.
    return GetCachedValue(VALUE_STEM_UNREINFORCED) == 0.0 ? TRUE : FALSE;
}
