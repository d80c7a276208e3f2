#include "setup/engine/NativeSpool.h"

void NativeSpool::append(const NativeSpoolEntry& entry)
{
    lines_.insert(lines_.end(), {entry.name, entry.statementIndex, entry.record, entry.bitness});
    weights_.push_back(entry.weight);
}

NativeSpoolEntry NativeSpool::entry(std::size_t index) const
{
    const std::size_t first = index * 4;
    return {lines_.at(first), lines_.at(first + 1), lines_.at(first + 2), lines_.at(first + 3), weights_.at(index)};
}

void NativeSpool::replaceRecord(std::size_t index, const std::string& record)
{
    lines_.at(index * 4 + 2) = record;
}
