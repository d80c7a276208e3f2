/*
 * Keeps one load's forces, offsets and load sources, and derives their moment at construction. The
 * full constructor first runs the default one, which builds the page, and then fills the fields.
 * The description links those fields to their page labels and is built once for the class.
 */
#include "analysis/forces/BearingContributorForce.h"

IMPLEMENT_SERIAL(CBearingContributorForce, CObject, 0)

CBearingContributorForce::CBearingContributorForce() : CModelResultObject(0)
{
    BuildPropertyPage();
}

// Vertical arguments come before horizontal ones, and the four sources share one type, so a call
// with two of them swapped still compiles.
CBearingContributorForce::CBearingContributorForce(const CString& name, ETLoadSource verticalStrength,
                                                   ETLoadSource horizontalStrength, ETLoadSource verticalStability,
                                                   ETLoadSource horizontalStability, double vertForce,
                                                   double horzForce, double vertForceOffset, double horzForceOffset)
    : CBearingContributorForce()
{
    this->name = name;
    horizontalSourceStrength = horizontalStrength;
    verticalSourceStrength = verticalStrength;
    horizontalSourceStability = horizontalStability;
    verticalSourceStability = verticalStability;
    // The parameter hides the member of the same name, so without this-> it would be assigned to
    // itself.
    this->horzForce = horzForce;
    this->vertForce = vertForce;
    this->horzForceOffset = horzForceOffset;
    this->vertForceOffset = vertForceOffset;
    // A vertical force of 10 at x = 3 and a horizontal one of 4 at y = 2 give 30 - 8 = 22.
    // Changing a force or offset afterwards does not update the moment.
    moment = vertForce * vertForceOffset - horzForce * horzForceOffset;
}

// The two sources of a kind share a registry name: the vertical one, written last, is the one
// both read back.
const CModelDescription& CBearingContributorForce::GetDescription() const
{
    using C = CBearingContributorForce;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name")
        .Int<&C::horizontalSourceStrength>("Source (Strength)")
        .Int<&C::verticalSourceStrength>("Source (Strength)")
        .Int<&C::horizontalSourceStability>("Source (Stability)")
        .Int<&C::verticalSourceStability>("Source (Stability)")
        .Double<&C::horzForce>("HorzForce")
        .Double<&C::vertForce>("VertForce")
        .Double<&C::horzForceOffset>("HorzForceOffset")
        .Double<&C::vertForceOffset>("VertForceOffset")
        .Double<&C::moment>("Moment")
        .Build();
    return description;
}
