#pragma once
// The results of one calculation of a project as the project sees them: made empty before
// each calculation, then calculated from the project's inputs. The analysis implements them
// and installs the factory that makes them; until it does, a project calculates nothing.
// The design commands read them through the faces below and never change them.

#include <functional>
#include <memory>

class CUserInputsCIP;

// A demand and what the wall offers against it: a moment and its capacity, or a required
// steel area and the provided one.
struct TDesignDemand {
    double demand = 0.0;
    double capacity = 0.0;

    bool IsExceeded() const { return demand > capacity; }
};

// The governing negative- and positive-bending points of the stem (demands as magnitudes).
struct TStemFlexureDemands {
    TDesignDemand negative;
    TDesignDemand positive;
};

// The heel or toe results of one strength result.
class CProjectFootingResults {
public:
    virtual ~CProjectFootingResults() = default;
    // The ratio of the check of that id; -1.0 without it.
    virtual double GetCheckRatio(int checkId) const = 0;
    // A variable of the heel or toe design equations; 0.0 without them.
    virtual double GetDesignValue(int variableId) const = 0;
};

// The stem results of one strength result. Heights are measured up from the stem base.
class CProjectStemResults {
public:
    virtual ~CProjectStemResults() = default;
    // The largest moment of the stem's moment diagram.
    virtual double GetMaximumMoment() const = 0;
    // The moment and shear of the diagram's station nearest the height; 0 without stations.
    virtual double GetMomentNearest(double height) const = 0;
    virtual double GetShearNearest(double height) const = 0;
    // Where the moment diagram reaches the moment, interpolated between stations; false
    // outside the diagram's range.
    virtual bool FindHeightForMoment(double moment, double* height) const = 0;
    virtual double GetMomentCapacityAt(double height, bool positive) const = 0;
    virtual double GetShearCapacityAt(double height, bool positive) const = 0;
    // The development length the stem bars need into the footing.
    virtual double GetRequiredBaseDevelopment() const = 0;
    // One entry per stem splice in splice order: the dowel lap of a single stem, the joint
    // between sections i and i + 1 of a multi-section stem.
    virtual int GetSpliceRequirementCount() const = 0;
    // -1.0 without such a splice.
    virtual double GetRequiredSpliceLength(int splice) const = 0;
};

// The results of one pair of concrete and masonry load combinations.
class CProjectStrengthResults {
public:
    virtual ~CProjectStrengthResults() = default;
    virtual const CProjectStemResults& GetStemResults() const = 0;
    virtual const CProjectFootingResults& GetHeelResults() const = 0;
    virtual const CProjectFootingResults& GetToeResults() const = 0;
};

// Until the analysis serves them, a results object has no strength results: it answers none
// and calculates nothing afresh.
class CProjectResults {
public:
    virtual ~CProjectResults() = default;
    virtual void Calculate(CUserInputsCIP& inputs) = 0;

    // In calculation order; NULL outside the range.
    virtual int GetStrengthResultsCount() const { return 0; }
    virtual const CProjectStrengthResults* GetStrengthResults(int index) const;
    // The stem results whose "Moment" check has the largest ratio, the first of equal ones;
    // NULL when no ratio is above 0.
    virtual const CProjectStemResults* FindGoverningMomentResults() const;
    // The same for "Min Steel"; without a ratio above 0, the governing moment results.
    virtual const CProjectStemResults* FindGoverningMinSteelResults() const;

    // Fresh calculations for the wall as the inputs hold it now, under the load combination
    // and with the forces of the given results, which belong to this object. NULL or zeros
    // when nothing could be calculated.
    virtual std::unique_ptr<CProjectFootingResults> CalculateHeel(const CUserInputsCIP& inputs,
                                                                  const CProjectStrengthResults& of) const;
    virtual std::unique_ptr<CProjectFootingResults> CalculateToe(const CUserInputsCIP& inputs,
                                                                 const CProjectStrengthResults& of) const;
    // With the stem's development lengths calculated afresh.
    virtual TStemFlexureDemands CalculateStemFlexure(const CUserInputsCIP& inputs,
                                                     const CProjectStemResults& of) const;
    // The governing minimum-steel point: required area as demand, provided as capacity.
    virtual TDesignDemand CalculateStemMinSteel(const CUserInputsCIP& inputs, const CProjectStemResults& of) const;
};

using TProjectResultsFactory = std::function<std::unique_ptr<CProjectResults>()>;

// The process-wide factory; an empty one (as at the start) makes no results.
void SetProjectResultsFactory(TProjectResultsFactory factory);
// NULL without a factory.
std::unique_ptr<CProjectResults> CreateProjectResults();
