#pragma once
// The bar-size catalogue: 35 sizes of three bar systems (inch-pound, Canadian metric and
// plain millimetre), all measured in inches and square inches.

#include "platform/mfc/Array.h"
#include "platform/win32/WinTypes.h"

// A catalogue index, 0 ("#3") to 34 ("50mm").
using ETRebarSize = int;
using TETRebarSizeArray = CArray<ETRebarSize, ETRebarSize>;

inline constexpr int REBAR_SIZE_COUNT = 35;

class CRebarSize {
public:
    CRebarSize(double diameter, double area, const char* name, ETRebarSize id, BOOL metric)
        : m_diameter(diameter), m_area(area), m_name(name), m_id(id), m_metric(metric)
    {
    }
    virtual ~CRebarSize() = default;

    double GetDiameter() const { return m_diameter; }
    double GetArea() const { return m_area; }
    const char* GetName() const { return m_name; }
    ETRebarSize GetId() const { return m_id; }
    BOOL IsMetric() const { return m_metric; }

private:
    double m_diameter;
    double m_area;
    const char* m_name;
    ETRebarSize m_id;
    BOOL m_metric;
};

// Any size outside the catalogue answers the "#3" record.
const CRebarSize& GetRebarSize(ETRebarSize size);
