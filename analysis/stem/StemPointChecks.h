#pragma once
// The pattern of the stem's reinforcement check families: check points, each with its own
// equation manager, owned by the checks object; the governing values kept as cached result
// values; and one display group per point, titled for it. A point type gives GetManager()
// and GetTitleText().

#include "analysis/stem/GoverningPoint.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/model/DummyPageResultObject.h"

#include <cfloat>
#include <memory>
#include <vector>

// Owns its points and deletes them the last first.
template <class TPoint>
class CStemCheckPointCollection {
public:
    CStemCheckPointCollection() = default;
    CStemCheckPointCollection(const CStemCheckPointCollection&) = delete;
    CStemCheckPointCollection& operator=(const CStemCheckPointCollection&) = delete;
    ~CStemCheckPointCollection() { RemoveAll(); }

    TPoint& Add()
    {
        m_points.push_back(std::make_unique<TPoint>());
        return *m_points.back();
    }
    void RemoveAll()
    {
        while (!m_points.empty())
            m_points.pop_back();
    }
    int GetSize() const { return static_cast<int>(m_points.size()); }
    TPoint& GetAt(int index) const { return *m_points.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::unique_ptr<TPoint>> m_points;
};

template <class TPoint>
class CStemPointChecks : public CDummyPageResultObject {
public:
    int GetPointCount() const { return m_points.GetSize(); }
    const TPoint& GetPoint(int index) const { return m_points.GetAt(index); }
    // Lists, without owning, the groups of the points' managers.
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

    // The display groups go with the points.
    void RemoveAllPoints()
    {
        m_display.RemoveAll(false);
        m_points.RemoveAll();
    }

    void BuildDisplayGroups()
    {
        m_display.RemoveAll(false);
        for (int i = 0; i < m_points.GetSize(); ++i) {
            TPoint& point = m_points.GetAt(i);
            CEquationDisplayGroup* group = point.GetManager().BuildDisplayGroup();
            if (group == nullptr)
                continue;
            m_display.AddGroup(group);
            group->SetTitle(group->GetTitle() + point.GetTitleText());
        }
    }

protected:
    // The governing pair over the points, its demand the largest double when a point could not
    // be calculated.
    template <class TPairOf, class TCalculable>
    TDemandCapacity GetGoverningPair(TPairOf pairOf, TCalculable calculable) const
    {
        std::vector<TDemandCapacity> pairs;
        bool allCalculable = true;
        for (int i = 0; i < m_points.GetSize(); ++i) {
            const TPoint& point = m_points.GetAt(i);
            allCalculable = allCalculable && calculable(point);
            pairs.push_back(pairOf(point));
        }
        TDemandCapacity governing = ::GetGoverningPoint(pairs);
        if (!allCalculable)
            governing.demand = DBL_MAX;
        return governing;
    }

    explicit CStemPointChecks(int valueCount) : CDummyPageResultObject(valueCount) { m_display.SetOwnsGroups(false); }

    CStemCheckPointCollection<TPoint> m_points;

private:
    CDisplayGroupedEquationCollection m_display;
};
