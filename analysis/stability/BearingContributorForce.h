#pragma once
// CBearingContributorForce: one load's share of the bearing reaction, with the load sources
// that factor its horizontal and vertical parts in strength and in stability combinations.

#include "framework/equations/ValueProvider.h"
#include "loadcombos/LoadSource.h"
#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

class CBearingContributorForce : public CEquationInputProvider {
public:
    CBearingContributorForce() = default;
    // The moment is V x - H y about the toe-bottom corner.
    CBearingContributorForce(const CString& name, ETLoadSource verticalStrength, ETLoadSource horizontalStrength,
                             ETLoadSource verticalStability, ETLoadSource horizontalStability, double vertForce,
                             double horzForce, double vertForceOffset, double horzForceOffset);

    double GetValue(int) const override { return 0.0; }

    int SetHorizontalSourceStrength(int source) { return horizontalSourceStrength = source; }
    int SetVerticalSourceStrength(int source) { return verticalSourceStrength = source; }
    int SetHorizontalSourceStability(int source) { return horizontalSourceStability = source; }
    int SetVerticalSourceStability(int source) { return verticalSourceStability = source; }

    CString name;
    int horizontalSourceStrength = LS_DEAD;
    int verticalSourceStrength = LS_DEAD;
    int horizontalSourceStability = LS_DEAD;
    int verticalSourceStability = LS_DEAD;
    double horzForce = 0.0;
    double vertForce = 0.0;
    // The y at which the horizontal force acts and the x at which the vertical one does.
    double horzForceOffset = 0.0;
    double vertForceOffset = 0.0;
    double moment = 0.0;
};

// Owns its records.
class CBearingContributorForceCollection {
public:
    // Takes the record over and returns it.
    CBearingContributorForce* Add(std::unique_ptr<CBearingContributorForce> record);
    int GetCount() const { return static_cast<int>(m_records.GetSize()); }
    // NULL outside the collection.
    CBearingContributorForce* GetAt(int index) const;
    void DeleteAll() { m_records.DeleteAll(); }

private:
    COwningPtrArray<CBearingContributorForce> m_records;
};
