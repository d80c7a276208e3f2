/*
 * Gives the answers of a results object that implements only the calculation, and keeps the
 * factory that makes such objects.
 */
#include "model/project/ProjectResults.h"

namespace {

// The function-local static is built on first use, so a factory installed while other globals are
// still being constructed finds it ready.
TProjectResultsFactory& Factory()
{
    static TProjectResultsFactory factory;
    return factory;
}

} // namespace

const CProjectStrengthResults* CProjectResults::GetStrengthResults(int) const
{
    return nullptr;
}

const CProjectStemResults* CProjectResults::FindGoverningMomentResults() const
{
    return nullptr;
}

const CProjectStemResults* CProjectResults::FindGoverningMinSteelResults() const
{
    return nullptr;
}

std::unique_ptr<CProjectFootingResults> CProjectResults::CalculateHeel(const CUserInputsCIP&,
                                                                       const CProjectStrengthResults&) const
{
    return nullptr;
}

std::unique_ptr<CProjectFootingResults> CProjectResults::CalculateToe(const CUserInputsCIP&,
                                                                      const CProjectStrengthResults&) const
{
    return nullptr;
}

TStemFlexureDemands CProjectResults::CalculateStemFlexure(const CUserInputsCIP&, const CProjectStemResults&) const
{
    // Zero demand against zero capacity is not exceeded, since IsExceeded asks 0 > 0.
    return {};
}

TDesignDemand CProjectResults::CalculateStemMinSteel(const CUserInputsCIP&, const CProjectStemResults&) const
{
    return {};
}

void SetProjectResultsFactory(TProjectResultsFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<CProjectResults> CreateProjectResults()
{
    // The factory is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return Factory() ? Factory()() : nullptr;
}
