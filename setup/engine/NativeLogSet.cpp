#include "setup/engine/NativeLogSet.h"

#include <algorithm>

void NativeLogSet::append(const std::string& kind, const std::string& data, const std::string& weight, const std::string& bitness)
{
    lists[Elements].push_back(kind);
    lists[Data].push_back(data);
    lists[Weight].push_back(weight);
    lists[Bitness].push_back(bitness);
}

void NativeLogSet::withdraw()
{
    for (std::vector<std::string>& list : lists) {
        if (!list.empty())
            list.pop_back();
    }
}

bool NativeLogSet::empty() const
{
    return longest() == 0;
}

std::size_t NativeLogSet::shortest() const
{
    std::size_t size = lists[0].size();
    for (const std::vector<std::string>& list : lists)
        size = std::min(size, list.size());
    return size;
}

std::size_t NativeLogSet::longest() const
{
    std::size_t size = 0;
    for (const std::vector<std::string>& list : lists)
        size = std::max(size, list.size());
    return size;
}

bool TrimNativeLogLists(NativeLogSet& set)
{
    const std::size_t length = set.shortest();
    if (length == set.longest())
        return false;
    for (std::vector<std::string>& list : set.lists)
        list.resize(length);
    return true;
}
