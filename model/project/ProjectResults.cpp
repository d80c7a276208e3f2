#include "model/project/ProjectResults.h"

namespace {

TProjectResultsFactory& Factory()
{
    static TProjectResultsFactory factory;
    return factory;
}

} // namespace

void SetProjectResultsFactory(TProjectResultsFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<CProjectResults> CreateProjectResults()
{
    return Factory() ? Factory()() : nullptr;
}
