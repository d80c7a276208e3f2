#pragma once
// One retaining-wall project: its inputs, the results of its last calculation and its design
// conditions. Whenever its inputs report a change it throws the old results away and
// calculates new ones (see CEngineeringProject).

#include "framework/project/EngineeringProject.h"
#include "model/project/ProjectResults.h"
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"

#include <memory>

class CTzqProjectCIP : public CEngineeringProject {
    DECLARE_SERIAL(CTzqProjectCIP)
public:
    CTzqProjectCIP();

    // The name is the inputs' title.
    std::unique_ptr<CProject> Clone() const override;
    void LoadInputDefaults() override { m_Inputs.LoadDefaults(); }
    LONG SaveInputDefaults() override { return m_Inputs.SaveDefaults(); }
    CUserInputs* GetUserInputs() const override { return const_cast<CUserInputsCIP*>(&m_Inputs); }
    // The criteria fetch their chosen sets again.
    void OnLoadCombinationsEdited() override { m_Inputs.m_Criteria.RefreshLoadCombinationSets(); }
    // New results, kept while they calculate; results that fail are dropped and the failure
    // goes on to the caller.
    void Calculate() override;

    // Version 1, then the inputs. While the document reads a file of the older header, the
    // inputs come in the older layout.
    void Serialize(CArchive& ar) override;

    CUserInputsCIP& GetInputs() { return m_Inputs; }
    const CUserInputsCIP& GetInputs() const { return m_Inputs; }
    // NULL until a calculation made results.
    CProjectResults* GetResults() const { return m_Results.get(); }
    // The one conditions object, pointed at the inputs and their first load case.
    CTzqConditions* GetConditions();

private:
    void ReadOlderLayout(CArchive& ar);

    CUserInputsCIP m_Inputs;
    std::unique_ptr<CProjectResults> m_Results;
    std::unique_ptr<CTzqConditions> m_Conditions;
};
