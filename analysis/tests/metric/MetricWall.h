#pragma once
// A wall typed in metric units, as a user with the Metric system chooses it: stem 3 m above the
// footing, 300 mm thick, M15 at 200 mm under 50 mm cover (d = 300 - 50 - 16.002/2 = 241.999 mm);
// footing 450 mm thick, toe 0.6 m, heel 1.5 m (B 2.4 m), M15 at 200 mm under 75 mm (toe) and 50 mm
// (heel); burial 0.9 m; f'c 25 MPa, fy 400 MPa, concrete 24 kN/m3; backfill level with the stem
// top, 18 kN/m3, phi 30 deg (Rankine, Ka 1/3, Kp 3 in front), 10 kPa surcharge (Live).

#include "analysis/tests/DefaultProject.h"
#include "framework/units/Quantity.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/wall/WallEnumerations.h"

#include <gtest/gtest.h>

#include <string>

namespace metricwall {

// M15 in the bar catalogue.
inline constexpr int kM15 = 12;

// The text typed into the field's page item, read by the item's own quantity; the item then
// shows the value as the user's units write it.
template <class Object>
void Type(Object& object, double& field, const char* text, const char* shown)
{
    SCOPED_TRACE(text);
    const int item = object.GetDescription().ItemIndexOf(FieldIndexOf(object, &field));
    ASSERT_GE(item, 0);
    auto* quantityItem = dynamic_cast<CQuantityPropertyItem2*>(object.GetPropertyPage()->GetFieldItem(item));
    ASSERT_NE(quantityItem, nullptr);
    ASSERT_NE(quantityItem->GetQuantity(), nullptr);
    int status = -1;
    const double value = quantityItem->GetQuantity()->ParseValue(text, &status);
    ASSERT_EQ(status, 0);
    EditField(object, field, value, item);
    EXPECT_EQ(std::string(quantityItem->GetValueText()), shown);
}

inline void MakeMetricWall(CRetWall& w, CLoadSet& l)
{
    Edit(w, w.m_HeightMeasuredFrom, HEIGHT_FROM_FOOTING_TOP);
    Type(w, w.m_Height, "3 m", "3 m");
    Type(w, w.m_StemTopThickness, "300 mm", "300 mm");
    Type(w, w.m_FootingThickness, "0.45 m", "450 mm");
    Type(w, w.m_ToeLength, "600 mm", "0.6 m");
    Type(w, w.m_HeelLength, "1.5 m", "1.5 m");
    Type(w, w.m_FootingFc, "25 MPa", "25 MPa");
    Type(w, w.m_FootingFy, "400 MPa", "400 MPa");
    Type(w, w.m_FootingUnitWeight, "24 kN/m^3", "24 kN/m\xB3");
    Edit(w, w.m_VerticalBarSize, kM15);
    Type(w, w.m_VerticalBarSpacing, "200 mm", "200 mm");
    Type(w, w.m_CoverBackfillSide, "5 cm", "50 mm");
    Edit(w, w.m_ToeBarSize, kM15);
    Edit(w, w.m_HeelBarSize, kM15);
    Type(w, w.m_ToeBarSpacing, "200 mm", "200 mm");
    Type(w, w.m_HeelBarSpacing, "200 mm", "200 mm");
    Type(w, w.m_ToeBarCover, "75 mm", "75 mm");
    Type(w, w.m_HeelBarCover, "50 mm", "50 mm");
    Type(w, w.m_BurialDepth, "900 mm", "0.9 m");
    Edit(l, l.m_BackfillDepthMeasuredFrom, BACKFILL_FROM_FOOTING_TOP);
    Type(l, l.m_BackfillDepth, "3000 mm", "3 m");
    Type(l, l.m_BackfillUnitWeight, "18 kN/m^3", "18 kN/m\xB3");
    Type(l, l.m_BackfillPhi, "30 deg", "30\xB0");
    Type(l, l.m_PassiveUnitWeight, "18000 N/m^3", "18 kN/m\xB3");
    Edit(l, l.m_SurchargeType, SURCHARGE_PRESSURE);
    Type(l, l.m_SurchargePressure, "10 kPa", "10 kPa");
}

} // namespace metricwall
