// The wall's own design aids: a key placed to encase the stem bars, and splice lengths.

#include "model/wall/RetWall.h"

#include <cmath>

void CRetWall::PositionKeyToEmbedStemBars()
{
    // Hooked bars need no key to encase them, so the wall is left as it is.
    if (GetEffectiveVerticalBarEmbedment() != STEM_BARS_STRAIGHT)
        return;
    // A stem of sections without its bottom one has no bars to encase.
    if (IsMultiSection() && GetStemPiece(0) == nullptr)
        return;
    double location = 0.0;
    double depth = 0.0;
    double width = 0.0;
    // Worked out in full before the first member changes, so all three figures belong to the same
    // wall.
    GetKeyForEncasedBars(location, depth, width);

    m_HasKey = TRUE;
    HandlePropertyChange(ITEM_HAS_KEY);
    m_KeyDepth = depth;
    HandlePropertyChange(ITEM_KEY_DEPTH);
    m_KeyWidth = width;
    HandlePropertyChange(ITEM_KEY_WIDTH);
    m_KeyLocation = location;
    HandlePropertyChange(ITEM_KEY_LOCATION);
    // From here on CalcKeyLocation returns the stored location as it is.
    m_KeyPosition = KEY_SPECIFIED;
    HandlePropertyChange(ITEM_KEY_POSITION);
}

bool CRetWall::SetSpliceLength(int splice, double length)
{
    // A single stem has one lap, so the splice number is ignored.
    if (!IsMultiSection()) {
        m_LapLength = length;
        HandlePropertyChange(ITEM_LAP_LENGTH);
        return true;
    }
    // Splice i joins sections i and i + 1.
    if (splice < 0 || splice + 1 >= m_StemSections.GetSize())
        return false;
    CStemPiece& lower = *m_StemSections[splice];
    CStemPiece& upper = *m_StemSections[splice + 1];
    double jointHeight = 0.0;
    for (int i = 0; i <= splice; ++i)
        jointHeight += m_StemSections[i]->m_Height;

    const bool onlyUpward = lower.m_EmbedmentAbove > 0.0 && upper.m_EmbedmentBelow == 0.0;
    const bool onlyDownward = upper.m_EmbedmentBelow > 0.0 && lower.m_EmbedmentAbove == 0.0;
    // An existing one-way lap keeps its direction; otherwise the bars run into the thicker
    // section, and upward when both are equal.
    const bool upward =
        onlyUpward || (!onlyDownward && lower.GetEffectiveThickness() <= upper.GetEffectiveThickness());
    const double lap = std::ceil(length);
    // The rounded length must fit: a joint at 48 in a stem of 120 allows 72 upward or 48 downward.
    if (lap > (upward ? GetStemHeight() - jointHeight : jointHeight))
        return false;
    upper.m_EmbedmentBelow = upward ? 0.0 : lap;
    upper.HandlePropertyChange(CStemPiece::ITEM_EMBEDMENT_BELOW);
    lower.m_EmbedmentAbove = upward ? lap : 0.0;
    lower.HandlePropertyChange(CStemPiece::ITEM_EMBEDMENT_ABOVE);
    return true;
}
