#pragma once
// The results of one calculation of a project as the project sees them: made empty before
// each calculation, then calculated from the project's inputs. The analysis implements them
// and installs the factory that makes them; until it does, a project calculates nothing.

#include <functional>
#include <memory>

class CUserInputsCIP;

class CProjectResults {
public:
    virtual ~CProjectResults() = default;
    virtual void Calculate(CUserInputsCIP& inputs) = 0;
};

using TProjectResultsFactory = std::function<std::unique_ptr<CProjectResults>()>;

// The process-wide factory; an empty one (as at the start) makes no results.
void SetProjectResultsFactory(TProjectResultsFactory factory);
// NULL without a factory.
std::unique_ptr<CProjectResults> CreateProjectResults();
