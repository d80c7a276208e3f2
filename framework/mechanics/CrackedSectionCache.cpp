/*
 * Remembers cracked sections by station and moment sign, asking the wrapped provider only the
 * first time. Stations stay sorted by position, and a cursor makes repeated walks in ascending
 * order cheap.
 */
#include "framework/mechanics/CrackedSectionCache.h"

#include <algorithm>

CDeflectionCalculator::CGeometryProvider::TCrackedSection CCrackedSectionCache::GetCrackedSection(
    double position, BOOL negativeMoment) const
{
    TStation& station = FindOrAddStation(position);
    const int sign = negativeMoment ? 1 : 0;
    if (!station.known[sign]) {
        station.sections[sign] = m_sections.GetCrackedSection(position, negativeMoment);
        station.known[sign] = true;
    }
    return station.sections[sign];
}

CCrackedSectionCache::TStation& CCrackedSectionCache::FindOrAddStation(double position) const
{
    // Positions are matched exactly, so a walk hits only if it repeats the very same doubles.
    if (m_next < m_stations.size() && m_stations[m_next].position == position)
        return m_stations[m_next++];
    if (m_stations.empty() || m_stations.back().position < position) {
        m_stations.push_back(TStation{position, {}, {false, false}});
        m_next = m_stations.size();
        return m_stations.back();
    }
    // Reached when a new walk starts again at 0 or a position falls between known stations. The
    // last position is not below the one sought, so the search cannot return the end.
    const auto at = std::lower_bound(m_stations.begin(), m_stations.end(), position,
                                     [](const TStation& station, double p) { return station.position < p; });
    m_next = static_cast<std::size_t>(at - m_stations.begin());
    if (at->position != position)
        m_stations.insert(at, TStation{position, {}, {false, false}});
    // Indexed afresh, because the insertion may have moved the stations.
    return m_stations[m_next++];
}
