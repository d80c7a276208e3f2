/*
 * Registers three wall project types and fits a new project's inputs to the type chosen. The
 * constructor pairs each table row with a factory that makes a project, points its inputs at the
 * type's own registry key and lends it the selection that SaveDefaults later reads.
 * ApplyProjectType writes the wall and the first load case field by field, each write followed by
 * its notification. One configuration object serves the process, and the layout flag carries state
 * from one restrained wall to the next.
 */
#include "model/project/TzqProjectConfig.h"

#include "model/loads/LoadSetEnumerations.h"
#include "model/project/DefaultsToSetCIP.h"
#include "model/project/TzqProjectCIP.h"
#include "model/wall/WallEnumerations.h"

#include <memory>

namespace {

struct TProjectType {
    int id;
    const char* name;
    const char* defaultsKey;
};

// The keys begin with a backslash because the factory appends them straight to the product key.
constexpr TProjectType kProjectTypes[] = {
    {CTzqProjectConfig::CANTILEVER_WALL, "Cantilever Wall", "\\Defaults\\Cantilever"},
    {CTzqProjectConfig::RESTRAINED_WALL, "Restrained Wall", "\\Defaults\\Restrained"},
    {CTzqProjectConfig::GRAVITY_WALL, "Gravity Wall", "\\Defaults\\Gravity"},
};

// A restrained wall's layout above this top thickness has two curtains, else a centred one.
constexpr double kThickestCentredCurtain = 10.0;
constexpr double kTypeFootingLength = 24.0;

// Handing out the pointer itself lets GetTzqProjectConfig fill it and ResetTzqProjectConfig empty
// it.
std::unique_ptr<CTzqProjectConfig>& ProjectConfigInstance()
{
    static std::unique_ptr<CTzqProjectConfig> instance;
    return instance;
}

// T is deduced from both the field and the value, so the two types must match exactly; hence the
// BYTE(...) and int(...) casts at the calls. The field is written first so that the handler sees
// the new value.
template <class T>
void SetAndNotify(CRetWall& wall, T& field, T value, int item)
{
    field = value;
    wall.HandlePropertyChange(item);
}

void ApplyRestrainedWall(CRetWall& wall, CLoadSet& firstLoadSet)
{
    SetAndNotify(wall, wall.m_HasLateralSupport, BYTE(TRUE), CRetWall::ITEM_HAS_LATERAL_SUPPORT);
    if (g_bRestrainedLayoutSwitched)
        SetAndNotify(wall, wall.m_ReinforcementLayout, int(LAYOUT_RESTRAINED_SINGLE_CURTAIN), CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    // With the flag at 0 and a single curtain, the wall goes to two curtains and the flag to 1.
    // The next restrained wall then first gets the restrained single curtain above, and this test
    // decides the flag anew.
    if (wall.m_ReinforcementLayout == LAYOUT_SINGLE_CURTAIN) {
        SetAndNotify(wall, wall.m_ReinforcementLayout, int(LAYOUT_TWO_CURTAINS), CRetWall::ITEM_REINFORCEMENT_LAYOUT);
        g_bRestrainedLayoutSwitched = 1;
    } else {
        g_bRestrainedLayoutSwitched = 0;
    }
    SetAndNotify(wall, wall.m_HeelLength, kTypeFootingLength, CRetWall::ITEM_HEEL_LENGTH);
    SetAndNotify(wall, wall.m_ToeLength, kTypeFootingLength, CRetWall::ITEM_TOE_LENGTH);
    // Two curtains are kept whatever the thickness. Any other layout is chosen by it: 10.0 gives
    // the centred curtain, 10.5 gives two.
    if (wall.m_ReinforcementLayout != LAYOUT_TWO_CURTAINS) {
        const int layout = wall.GetEffectiveStemTopThickness() > kThickestCentredCurtain ? LAYOUT_TWO_CURTAINS : LAYOUT_CENTERED_CURTAIN;
        SetAndNotify(wall, wall.m_ReinforcementLayout, layout, CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    }
    firstLoadSet.m_BackfillAnalysisType = BACKFILL_AT_REST;
    firstLoadSet.HandlePropertyChange(CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
}

void ApplyGravityWall(CRetWall& wall)
{
    SetAndNotify(wall, wall.m_HasToeReinforcement, BYTE(FALSE), CRetWall::ITEM_HAS_TOE_REINFORCEMENT);
    SetAndNotify(wall, wall.m_HasHeelReinforcement, BYTE(FALSE), CRetWall::ITEM_HAS_HEEL_REINFORCEMENT);
    SetAndNotify(wall, wall.m_HasTransverseBars, BYTE(FALSE), CRetWall::ITEM_HAS_TRANSVERSE_BARS);
    SetAndNotify(wall, wall.m_HeelLength, kTypeFootingLength, CRetWall::ITEM_HEEL_LENGTH);
    SetAndNotify(wall, wall.m_ToeLength, kTypeFootingLength, CRetWall::ITEM_TOE_LENGTH);
    SetAndNotify(wall, wall.m_FootingThickness, 24.0, CRetWall::ITEM_FOOTING_THICKNESS);
    SetAndNotify(wall, wall.m_StemTopThickness, 24.0, CRetWall::ITEM_STEM_TOP_THICKNESS);
    SetAndNotify(wall, wall.m_Tapered, BYTE(TRUE), CRetWall::ITEM_TAPERED);
    SetAndNotify(wall, wall.m_ExtraThicknessAtHeel, 48.0, CRetWall::ITEM_EXTRA_THICKNESS_AT_HEEL);
    SetAndNotify(wall, wall.m_ExtraThicknessAtToe, 24.0, CRetWall::ITEM_EXTRA_THICKNESS_AT_TOE);
    SetAndNotify(wall, wall.m_ReinforcementLayout, int(LAYOUT_UNREINFORCED), CRetWall::ITEM_REINFORCEMENT_LAYOUT);
    // Without heel and toe bars the transverse bars are off, as the wall's own handling has it.
    wall.GetPropertyPage()->GetGroup(CRetWall::GROUP_TRANSVERSE_BARS)->m_hidden = 1;
}

} // namespace

BYTE g_bRestrainedLayoutSwitched = 0;

CTzqProjectConfig& GetTzqProjectConfig()
{
    std::unique_ptr<CTzqProjectConfig>& instance = ProjectConfigInstance();
    if (instance == nullptr)
        instance = std::make_unique<CTzqProjectConfig>(nullptr, CString());
    return *instance;
}

// References from an earlier GetTzqProjectConfig dangle after this call.
void ResetTzqProjectConfig()
{
    ProjectConfigInstance().reset();
}

void CTzqProjectConfig::GetBitmapIds(UINT& large, UINT& small) const
{
    large = kLargeTypeImages;
    small = kSmallTypeImages;
}

void CTzqProjectConfig::ApplyProjectType(int typeId, CProject& project)
{
    auto* wallProject = dynamic_cast<CTzqProjectCIP*>(&project);
    // The range test relies on the three ids being consecutive, and it lets the switch below treat
    // its default as the gravity wall.
    if (wallProject == nullptr || typeId < CANTILEVER_WALL || typeId > GRAVITY_WALL)
        return;
    CUserInputsCIP& inputs = wallProject->GetInputs();
    CLoadSet* firstLoadSet = inputs.GetFirstLoadSet();
    // Checked before the first write, so a project without load cases stays untouched for every
    // type, not just the restrained one that needs the load case.
    if (firstLoadSet == nullptr)
        return;
    // Must be a named object: it lasts to the end of the function and so spans all the
    // notifications below.
    const CSuppressedCalculation quiet(*wallProject);
    CRetWall& wall = inputs.m_Wall;
    switch (typeId) {
    case CANTILEVER_WALL: SetAndNotify(wall, wall.m_HasLateralSupport, BYTE(FALSE), CRetWall::ITEM_HAS_LATERAL_SUPPORT); break;
    case RESTRAINED_WALL: ApplyRestrainedWall(wall, *firstLoadSet); break;
    default: ApplyGravityWall(wall); break;
    }
}

CTzqProjectConfig::CTzqProjectConfig(HKEY root, const CString& productKey)
{
    SetRegistryLocation(root, productKey);
    for (const TProjectType& type : kProjectTypes) {
        const CString defaultsKey(type.defaultsKey);
        // The key is captured by value because the factory runs after this loop has ended. The
        // selection is kept only as a pointer, so it must outlive the project.
        auto factory = [defaultsKey](HKEY typeRoot, const CString& key, CDefaultsToSetCIP& defaultsToSet) {
            auto project = std::make_unique<CTzqProjectCIP>();
            project->GetInputs().SetDefaultsLocation(typeRoot, key + defaultsKey);
            project->GetInputs().m_DefaultsToSet = &defaultsToSet;
            return std::unique_ptr<CProject>(std::move(project));
        };
        AddProjectTypeConfig(
            std::make_unique<CSpecificProjectTypeConfig<CDefaultsToSetCIP>>(type.id, type.name, std::move(factory)));
    }
}
