#include "analysis/stem/StemBarCutoffChecks.h"

#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/WallCapacityProvider.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "model/project/UserInputsCIP.h"
#include "model/wall/StemPiece.h"

#include <algorithm>
#include <cfloat>
#include <numbers>

namespace {

// From the backfill face of the cut-off bars' section to their centre.
double CutoffDepth(const CRetWall& wall, double height, double barDiameter)
{
    if (height < 0.0 || height > wall.GetStemHeight())
        return 0.0;
    if (!wall.IsMultiSection())
        return wall.GetStemThicknessAtHeight(height) - wall.m_CoverBackfillSide - 0.5 * barDiameter;
    const CStemPiece* section = wall.GetStemPieceAtHeight(height, true);
    return section != nullptr ? section->GetBarDepth() : 0.0;
}

} // namespace

CStemBarCutoffChecksEqnMgr::CStemBarCutoffChecksEqnMgr() : CStemEqnMgr({EGS_BAR_CUTOFF_CHECKS, 0, nullptr, 14, 0}) {}

void CStemBarCutoffChecksEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    if (wall == nullptr || forces == nullptr || capacity == nullptr)
        return;
    const double cutoff = wall->m_CutoffLength;
    const double phiMn = capacity->GetMomentCapacityAt(cutoff, false);
    double reached = 0.0;
    const bool found = forces->FindHeightForMoment(-phiMn, &reached);
    const double extension = std::max(found ? cutoff - reached : cutoff, 0.0);
    const double barDiameter = GetRebarSize(wall->m_VerticalBarSize).GetDiameter();

    const double depth = CutoffDepth(*wall, cutoff, barDiameter);
    const double thickness = wall->GetStemThicknessAtHeight(cutoff);

    values.SetValue(VAR_CUTOFF_CHECK_NOT_NEEDED, found ? 0.0 : 1.0);
    values.SetValue(VAR_L_EXT, extension);
    values.SetValue(VAR_DB, barDiameter);
    values.SetValue(VAR_D, depth);
    values.SetValue(VAR_H, thickness);
    // CSA A23.3-04 extends the bars dv·cot θ (11.3.9.1): dv of 2.3 and θ = 35° of 11.3.6.3.
    values.SetValue(VAR_DV, std::max(0.9 * depth, 0.72 * thickness));
    values.SetValue(VAR_THETA, 35.0 * std::numbers::pi / 180.0);
    values.SetValue(VAR_VU_PER_LENGTH, forces->GetShearAt(cutoff));
    values.SetValue(VAR_PHI_VN_PER_LENGTH, capacity->GetShearCapacityAt(cutoff, true));
}

void CStemBarCutoffCheckPoint::Calculate(const CUserInputsCIP& inputs, const CStemForces& forces,
                                         const CWallCapacityProvider* capacity, double height, int codeId)
{
    m_manager.wall = &inputs.m_Wall;
    m_manager.forces = &forces;
    m_manager.capacity = capacity;
    m_manager.SetCodeAndCalculate(codeId);
    if (m_manager.HasGroup()) {
        m_manager.ReadResult(VAR_L_EXT_REQUIRED, VAR_L_EXT_REQUIRED, requiredExtension);
        m_manager.ReadResult(VAR_L_EXT, VAR_L_EXT, providedExtension);
        m_manager.ReadResult(VAR_PHI_VN_PER_LENGTH, VAR_PHI_VN_PER_LENGTH, shearCapacity);
        m_manager.ReadResult(VAR_VU_PER_LENGTH, VAR_VU_PER_LENGTH, shear);
    } else {
        requiredExtension = shear = DBL_MAX;
    }
    cutoffHeight = height;
    barName = GetRebarSize(inputs.m_Wall.m_VerticalBarSize).GetName();
}

CString CStemBarCutoffCheckPoint::GetTitleText() const
{
    CString text;
    text.Format(" - %s  cut off at %s", static_cast<const char*>(barName),
                static_cast<const char*>(FormatStemHeight("%s", cutoffHeight)));
    return text;
}

void CStemBarCutoffChecks::Calculate(const CUserInputsCIP& inputs, const CStemForces& forces,
                                     const CWallCapacityProvider& capacity)
{
    RemoveAllPoints();
    const CRetWall& wall = inputs.m_Wall;
    double values[VALUE_COUNT] = {};
    if (wall.m_CutOffAlternateBars && !wall.IsMultiSection()) {
        CStemBarCutoffCheckPoint& point = m_points.Add();
        point.Calculate(inputs, forces, &capacity, wall.m_CutoffLength, inputs.m_Criteria.GetConcreteCodeIndex());
        values[VALUE_REQUIRED_EXTENSION] = point.requiredExtension;
        values[VALUE_PROVIDED_EXTENSION] = point.providedExtension;
        values[VALUE_ALLOWED_SHEAR] = kTwoThirds * point.shearCapacity;
        values[VALUE_SHEAR] = point.shear;
    }
    for (int id = 0; id < VALUE_COUNT; ++id)
        StoreValue(id, values[id]);
    BuildDisplayGroups();
}
