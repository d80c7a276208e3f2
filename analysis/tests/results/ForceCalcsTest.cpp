#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "analysis/tests/DefaultProject.h"
#include "platform/mfc/Exceptions.h"

#include <vector>

namespace {

using A = CLoadSourceAuthority;
using TSources = std::vector<ETLoadSource>;

class ForceCalcsTest : public DefaultProjectTest {
protected:
    TSources Sources(int form) { return Sources(LoadSet(), form); }
    TSources Sources(const CLoadSet& loadSet, int form)
    {
        CLoadSourceArray sources;
        A::GetLoadSetSources(loadSet, Criteria(), form, sources);
        return TSources(sources.GetData(), sources.GetData() + sources.GetSize());
    }
};

void SetLateralLoad(CLoadSet& loadSet, BOOL on, int source)
{
    Edit(loadSet, loadSet.m_HasLateralPressure, on);
    Edit(loadSet, loadSet.m_LateralLoadSource, source);
}

} // namespace

TEST_F(ForceCalcsTest, LoadSourceTableByFormAndTheSoilWeightRule)
{
    const A::TLoadSourceTable normal = A::GetLoadSourceTable(LCF_NORMAL, Criteria());
    const A::TLoadSourceTable normalExpected = {LS_EARTH, LS_EARTH, LS_EARTH, LS_LIVE, LS_LIVE, LS_LIVE, LS_LIVE,
                                                LS_FLUID, LS_FLUID, LS_DEAD,  LS_LIVE, LS_SEISMIC, LS_DEAD, LS_DEAD};
    EXPECT_EQ(normal, normalExpected);
    const A::TLoadSourceTable aashto = A::GetLoadSourceTable(LCF_AASHTO, Criteria());
    const A::TLoadSourceTable aashtoExpected = {
        LS_EARTH_VERTICAL, LS_EARTH_HORIZONTAL, LS_EARTH_HORIZONTAL, LS_EARTH_SURCHARGE, LS_EARTH_SURCHARGE,
        LS_EARTH_SURCHARGE, LS_EARTH_SURCHARGE, LS_FLUID, LS_FLUID, LS_DEAD, LS_LIVE, LS_SEISMIC, LS_DEAD, LS_DEAD};
    EXPECT_EQ(aashto, aashtoExpected);

    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    EXPECT_EQ(A::GetLoadSourceTable(LCF_NORMAL, Criteria())[A::FORCE_SOIL_WEIGHT], LS_EARTH);
    EXPECT_EQ(A::GetLoadSourceTable(LCF_AASHTO, Criteria())[A::FORCE_SOIL_WEIGHT], LS_EARTH_VERTICAL);
}

TEST_F(ForceCalcsTest, DefaultLoadSetHoldsEarthAndDead)
{
    // Soil weighs as Dead by default, which names Dead a second time.
    EXPECT_EQ(Sources(LCF_NORMAL), (TSources{LS_EARTH, LS_DEAD, LS_DEAD}));
    EXPECT_EQ(Sources(LCF_AASHTO), (TSources{LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_DEAD}));
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    EXPECT_EQ(Sources(LCF_NORMAL), (TSources{LS_EARTH, LS_DEAD}));
}

TEST_F(ForceCalcsTest, EachLoadOfTheLoadSetAddsItsSourceInOrder)
{
    Edit(Criteria(), Criteria().m_FactorSoilWeightAsDead, FALSE);
    struct TCase {
        const char* name;
        void (*apply)(CLoadSet&);
        TSources normal;
        TSources aashto;
    };
    const TCase cases[] = {
        {"water", [](CLoadSet& l) { Edit(l, l.m_HasWater, TRUE); },
         {LS_EARTH, LS_DEAD, LS_FLUID}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_FLUID}},
        {"wind lateral load", [](CLoadSet& l) { SetLateralLoad(l, TRUE, LATERAL_WIND); },
         {LS_EARTH, LS_DEAD, LS_WIND}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_WIND}},
        {"fluid lateral load switched off", [](CLoadSet& l) { SetLateralLoad(l, FALSE, LATERAL_FLUID); },
         {LS_EARTH, LS_DEAD}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD}},
        {"earth lateral load", [](CLoadSet& l) { SetLateralLoad(l, TRUE, LATERAL_EARTH); },
         {LS_EARTH, LS_DEAD}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD}},
        {"dead lateral load", [](CLoadSet& l) { SetLateralLoad(l, TRUE, LATERAL_DEAD); },
         {LS_EARTH, LS_DEAD, LS_DEAD}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_DEAD}},
        {"seismic lateral load", [](CLoadSet& l) { SetLateralLoad(l, TRUE, LATERAL_SEISMIC); },
         {LS_EARTH, LS_DEAD, LS_SEISMIC}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_SEISMIC}},
        {"axial live load only",
         [](CLoadSet& l) {
             Edit(l, l.m_HasAxialLoad, TRUE);
             Edit(l, l.m_AxialLiveLoad, 500.0);
         },
         {LS_EARTH, LS_DEAD, LS_LIVE}, {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_LIVE}},
        {"strip surcharge and backfill seismic load",
         [](CLoadSet& l) {
             Edit(l, l.m_LineStripType, LINE_STRIP_STRIP);
             Edit(l, l.m_HasSeismic, TRUE);
         },
         {LS_EARTH, LS_DEAD, LS_LIVE, LS_SEISMIC},
         {LS_EARTH_HORIZONTAL, LS_EARTH_VERTICAL, LS_DEAD, LS_EARTH_SURCHARGE, LS_SEISMIC}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        CLoadSet& loadSet = *Inputs().AddLoadSet("Case");
        c.apply(loadSet);
        EXPECT_EQ(Sources(loadSet, LCF_NORMAL), c.normal);
        EXPECT_EQ(Sources(loadSet, LCF_AASHTO), c.aashto);
    }
}

TEST_F(ForceCalcsTest, LoadsTheLoadSetDoesNotHaveStayZero)
{
    Edit(LoadSet(), LoadSet().m_LateralPressure, 100.0);
    Edit(LoadSet(), LoadSet().m_AxialDeadLoad, 1000.0);
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
    EXPECT_FALSE(forces.backfill.heelPlane.resultant.IsZero());
    EXPECT_FALSE(forces.passive.toe.resultant.IsZero());
    EXPECT_EQ(forces.wallWeights.weights.GetCount(), 2);
    for (const CPointForce2D* zero : {&forces.water.heelPlane.resultant, &forces.lateral.stem.resultant,
                                      &forces.surcharge.heelPlane.resultant, &forces.surcharge.verticalResultant,
                                      &forces.areaSurcharge.fullHeight.resultant, &forces.axial.deadLoad,
                                      &forces.seismic.heelPlane.resultant}) {
        EXPECT_TRUE(zero->IsZero());
        EXPECT_EQ(zero->location.x, 0.0);
    }
    EXPECT_EQ(forces.lateral.source, LS_WIND);
    EXPECT_EQ(forces.water.heelPlane.diagrams.GetCount(), 1) << "the zero diagram is still listed";
    EXPECT_EQ(forces.water.equations.GetGroupCount(), 0);
}

TEST_F(ForceCalcsTest, CollectionHoldsOnePerLoadSetAndRefusesOtherIndices)
{
    CForceCalcsCollection collection;
    collection.Add(std::make_unique<CForceCalcs>());
    EXPECT_EQ(collection.GetCount(), 1);
    EXPECT_NO_THROW(collection.GetAt(0));
    EXPECT_THROW(collection.GetAt(1), CInvalidArgException);
    EXPECT_THROW(collection.GetAt(-1), CInvalidArgException);
}
