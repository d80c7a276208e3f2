#pragma once
// What the force objects of a load set are made of: the places their loads act on, each with
// its diagrams and resultant listed for the drawings; the load set's reference points; the
// quantities that label the loads; and the values their equation groups published.

#include "framework/equations/EquationManager.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "model/loads/LoadSet.h"
#include "model/units/TzqQuantityManager.h"

#include <initializer_list>
#include <utility>

class CRetWall;

// A quantity of the product's manager, which formats a load's labels.
const CQuantity* GetForceQuantity(ETTzqQuantity id);

// The force has a size: a load the load set has.
inline bool IsPresent(const CPointForce2D& force)
{
    return force.GetMagnitude() != 0.0;
}

// A drawing point of the load set in the plane of the section.
CPoint2D GetLoadSetPoint(const CLoadSet& loadSet, CLoadSet::EEntity point);

// The top of a load laid up the stem's backfill face from bottom to top. Sections of different
// thickness step that face, and the load acts on its vertical faces, at the bottom's x.
CPoint2D GetStemFaceLoadTop(const CRetWall& wall, const CPoint2D& bottom, CPoint2D top);

// Lays an earth pressure on the line from bottom to top, pressing toward -x. The published
// pressures are per inch of height and act at the published inclination below the horizontal; on
// a line leaning from the vertical they become those per inch of the line, at their angle from
// its normal.
void LayEarthPressure(CLineForce2D& diagram, double bottomPressure, double topPressure, const CPoint2D& bottom,
                      const CPoint2D& top, double inclination, const CQuantity* quantity);

// The published values of a group, in the order asked; false when the group is absent or a
// variable is missing (the values read before it are written).
bool ReadPublishedValues(CEquationManager::CEquationGroupData* group,
                         std::initializer_list<std::pair<int, double*>> values);

// Whether every end of the diagrams has a number: a coefficient without a value (a root of a
// negative operand) lays out NaN.
bool HasFiniteIntensities(std::initializer_list<const CLineForce2D*> diagrams);

// A place that loads act on (the heel plane, the stem face, the plane of the toe end): the
// resultant, and the lists of the diagrams and of the resultant that the drawings take as they
// are. The lists own nothing; the resultant is listed from the start.
class CForcePlace {
public:
    CForcePlace();
    CForcePlace(const CForcePlace&) = delete;
    CForcePlace& operator=(const CForcePlace&) = delete;

    CPointForce2D resultant;
    CForce2DCollection diagrams;
    CForce2DCollection resultants;
};

// A place of one diagram, listed from the start.
template <class TDiagram>
class CDiagramPlace : public CForcePlace {
public:
    CDiagramPlace() { diagrams.Add(&diagram); }

    // The resultant becomes a copy of the diagram's, labelled by the quantity.
    void TakeResultant(const CQuantity* quantity)
    {
        resultant = diagram.resultant;
        resultant.quantity = quantity;
    }

    TDiagram diagram;
};

// The horizontal (Fx, 0) and vertical (0, Fy) parts of a resultant, at its point and with its
// quantity.
struct TResultantComponents {
    void SetFrom(const CPointForce2D& resultant);

    CPointForce2D horizontal;
    CPointForce2D vertical;
};
