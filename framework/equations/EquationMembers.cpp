#include "framework/equations/EquationMembers.h"

#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <algorithm>

CEquationMembers::CEquationMembers() = default;
CEquationMembers::~CEquationMembers() = default;

int CEquationMembers::AddMember(int equationId)
{
    // Room for a few at once: a group lists several members and rows.
    if (m_members.empty())
        m_members.reserve(8);
    m_members.push_back({equationId, nullptr});
    return static_cast<int>(m_members.size()) - 1;
}

void CEquationMembers::AddDisplayRow(int displayGroupId, const char* title, std::span<const int> positions)
{
    if (m_rows.empty()) {
        m_rows.reserve(8);
        m_positions.reserve(16);
    }
    m_rows.push_back({displayGroupId, title, m_positions.size(), positions.size()});
    m_positions.insert(m_positions.end(), positions.begin(), positions.end());
}

void CEquationMembers::CreateOnce(const TCreate& create)
{
    if (m_created)
        return;
    for (TMember& member : m_members)
        member.equation.reset(create(member.equationId));
    m_created = true;
}

void CEquationMembers::Reset()
{
    for (TMember& member : m_members)
        member.equation.reset();
    m_created = false;
}

void CEquationMembers::Calculate(CVariableValueProvider* store) const
{
    for (const TMember& member : m_members) {
        if (member.equation != nullptr)
            member.equation->Calculate(store);
    }
}

CEquation* CEquationMembers::GetMember(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_members.size()))
        return nullptr;
    return m_members[static_cast<std::size_t>(position)].equation.get();
}

CEquation* CEquationMembers::FindMember(int equationId) const
{
    return GetMember(FindMemberPosition(equationId));
}

int CEquationMembers::FindMemberPosition(int equationId) const
{
    const auto member = std::find_if(m_members.begin(), m_members.end(),
                                     [equationId](const TMember& listed) { return listed.equationId == equationId; });
    return member != m_members.end() ? static_cast<int>(member - m_members.begin()) : -1;
}

std::vector<int> CEquationMembers::GetDisplayGroupIds() const
{
    std::vector<int> ids;
    for (const TDisplayRow& row : m_rows)
        ids.push_back(row.displayGroupId);
    return ids;
}

bool CEquationMembers::FillDisplayGroup(int displayGroupId, CEquationDisplayGroup* group,
                                        const std::function<bool(int equationId)>& shows) const
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                  [displayGroupId](const TDisplayRow& r) { return r.displayGroupId == displayGroupId; });
    if (row == m_rows.end() || group == nullptr)
        return false;
    group->SetLiteralTitle(row->title);
    for (int position : std::span<const int>(m_positions).subspan(row->first, row->count)) {
        if (shows(GetMemberId(position)))
            group->AddEquation(GetMember(position));
    }
    return true;
}
