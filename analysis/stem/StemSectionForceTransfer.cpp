/*
 * Walks the stem's sections upward, adding up their heights, and records the shear at the bottom
 * of each one. A stem without several sections gets a base entry only, from the concrete forces.
 */
#include "analysis/stem/StemSectionForceTransfer.h"

#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemResults.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"

CStemSectionForceTransferResults::~CStemSectionForceTransferResults()
{
    for (INT_PTR i = GetSize() - 1; i >= 0; --i)
        delete GetAt(i);
}

std::unique_ptr<CStemSectionForceTransferResults>
CStemSectionForceTransferCalculator::Calculate(const CRetWall& wall, const CStemResults& results) const
{
    auto transfer = std::make_unique<CStemSectionForceTransferResults>();
    auto add = [&transfer](const CString& location, double shear) {
        auto* entry = new CStemJointTransferredForce;
        entry->location = location;
        entry->shear = shear;
        transfer->Add(entry);
    };
    if (!wall.IsMultiSection()) {
        add("@ stem base", results.GetConcreteForces().GetShearAt(0.0));
        return transfer;
    }
    double height = 0.0;
    const CStemPiece* below = nullptr;
    for (int i = 0; i < wall.GetStemSectionCount(); ++i) {
        const CStemPiece* section = wall.GetStemPiece(i);
        if (section == nullptr)
            break;
        // A masonry section standing on concrete takes the concrete forces at that joint; the
        // masonry forces need masonry on both sides, or the base below.
        const bool masonry =
            section->m_Type == STEM_MASONRY && (below == nullptr || below->m_Type == STEM_MASONRY);
        const CStemForces& forces = masonry ? results.GetMasonryForces() : results.GetConcreteForces();
        add(i == 0 ? CString("@ stem base") : FormatStemHeight("@ joint %s from stem base", height),
            forces.GetShearAt(height));
        // Added after the entry, so each height is the section's bottom: sections 4, 3 and 5 high
        // give entries at 0, 4 and 7, and none at the top.
        height += section->m_Height;
        below = section;
    }
    return transfer;
}
