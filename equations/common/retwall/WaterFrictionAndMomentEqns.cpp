#include "equations/common/retwall/WaterFrictionAndMomentEqns.h"

#include "equations/common/ComparisonLines.h"

#include <limits>

namespace {

struct TStemLimit {
    double designMoment;
    const char* remark;
};

// The design moment of a footing projection that need not exceed the stem base moment; a
// negative stem moment counts as none.
TStemLimit LimitedToStemMoment(double projection, double stem)
{
    if (!(projection >= stem))
        return {projection, "   (stem moment does not control)"};
    if (stem >= 0.0)
        return {stem, "   (stem base moment controls)"};
    return {0.0, "   (stem base moment controls, take negative moment as zero)"};
}

// Any value but 0.0 is pinned, a value that is not a number included.
bool IsPinned(double pinned)
{
    return !(pinned == 0.0);
}

} // namespace

CWaterPressureEqn_RW::CWaterPressureEqn_RW()
    : CProductEqn({RWV_SIGMA_W, RWV_GAMMA_W, RWV_H_WATER, "\xA7s\xBBw=\xA7g\xBBw*H\xBBw = (%s)*(%s) = %s", UNIT_WEIGHT,
                   SOIL_DEPTH, SOIL_PRESSURE})
{
}

CFrictionForceEqn_RW::CFrictionForceEqn_RW()
    : CProductEqn({RWV_F, RWV_MU_FRICTION, RWV_R, "F=\xA7m*R = (%s)*(%s) = %s", kBareNumber, SOIL_PRESSURE_RESULTANT,
                   SOIL_PRESSURE_RESULTANT})
{
}

// The stem moment is needed only where it may limit the heel's.
CHeelMomentLimitedToStemEqn_RW::CHeelMomentLimitedToStemEqn_RW()
{
    DeclareCells({
        {m_designHeel, RWV_MU_HEEL, CELL_BOUND | CELL_PUBLISHED},
        {m_design, RWV_MU, CELL_BOUND | CELL_PUBLISHED},
        {m_heel, RWV_M_HEEL, CELL_REQUIRED_INPUT},
        {m_stem, RWV_M_STEM, CELL_INPUT},
        {m_pinned, RWV_STEM_BASE_PINNED, CELL_INPUT},
    });
}

double CHeelMomentLimitedToStemEqn_RW::Compute()
{
    if (IsPinned(m_pinned)) {
        AddNote("Note:  Design heel moment is not limited to stem moment because stem base is pinned");
        m_designHeel = m_heel;
        AddNote("M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = " + Q(m_heel, MOMENT));
        m_design = m_designHeel;
        return 0.0;
    }
    if (m_heel < 0.0) {
        // The warning names the product: it is the program's own text.
        SetFormulaText("\xA7\xA8\xA7\xA8\xA7\xA8 Heel is bent 'upwards'    Zentrova does not handle this configuration.  "
                       "Check heel manually.");
        m_designHeel = std::numeric_limits<double>::infinity();
        m_design = m_designHeel;
        AddNote("M\xBBh\xBBg\xBBo\xBBv~p~l = " + Q(m_designHeel, MOMENT));
        SetCheckResult(false);
        return 0.0;
    }
    RequireInput(m_stem);
    AddNote("Design moment M\xBBu for heel need not exceed moment at stem base:");
    AddNote(CDeferredText([this, heel = double(m_heel), stem = double(m_stem)] {
        return ComparisonText("M\xBBh\xBB" "e\xBB" "e\xBBl~p~l = " + Q(heel, MOMENT), EComparisonSense::AT_LEAST,
                              heel >= stem, "M\xBBs\xBBt\xBB" "e\xBBm~p~l = " + Q(stem, MOMENT));
    }));
    const TStemLimit limit = LimitedToStemMoment(m_heel, m_stem);
    m_designHeel = limit.designMoment;
    m_design = m_designHeel;
    AddNote(CDeferredText([this, limit] { return "M\xBBu~p~l = " + Q(limit.designMoment, MOMENT) + limit.remark; }));
    return 0.0;
}

// The toe's design moment is what its bearing and weights make at the stem face. The stem base
// moment bounds it only through the joint's balance with a heel that bears, which the heel's
// loads (its bearing may be neglected) do not show: limited, a combination without earth
// pressure designed the toe for nothing and a stem load for a fraction of its bearing.
CToeMomentLimitedToStemEqn_RW::CToeMomentLimitedToStemEqn_RW()
{
    DeclareCells({
        {m_designToe, RWV_MU_TOE, CELL_BOUND | CELL_PUBLISHED},
        {m_design, RWV_MU, CELL_BOUND | CELL_PUBLISHED},
        {m_toe, RWV_M_TOE, CELL_REQUIRED_INPUT},
        {m_pinned, RWV_STEM_BASE_PINNED, CELL_INPUT},
        {m_heel, RWV_M_HEEL, CELL_INPUT},
    });
}

double CToeMomentLimitedToStemEqn_RW::Compute()
{
    const bool pinned = IsPinned(m_pinned);
    if (pinned)
        AddNote("Note:  Design toe moment is not limited to stem moment because stem base is pinned");
    else if (m_heel < 0.0)
        AddNote("Note:  Design toe moment is not limited to stem moment because heel is bent 'upwards'");
    else
        AddNote("Note:  Design toe moment is not limited to stem moment: the toe's own loads make it");
    m_designToe = m_toe;
    AddNote(CDeferredText([this, toe = double(m_toe)] { return "M\xBBt\xBBo\xBB" "e~p~l = " + Q(toe, MOMENT); }));
    m_design = m_designToe;
    return 0.0;
}
