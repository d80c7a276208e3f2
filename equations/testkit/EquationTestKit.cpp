#include "equations/testkit/EquationTestKit.h"

#include "equations/common/ACI19Mode.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/EquationLibraries.h"
#include "equations/testkit/LibraryDoubles.h"
#include "framework/equations/Equation.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/units/TzqQuantityManager.h"

#include <algorithm>

namespace {

void AppendRows(const CEquation& equation, std::vector<CString>& rows)
{
    for (const CEquation* item : equation.GetDisplayedItems())
        AppendRows(*item, rows);
    const CString own = equation.GetFormulaText();
    if (!own.IsEmpty())
        rows.push_back(own);
}

} // namespace

CRecordingProvider::CRecordingProvider(std::initializer_list<TWrite> inputs)
{
    for (const auto& [id, value] : inputs)
        Give(id, value);
}

void CRecordingProvider::SetValue(int id, double value)
{
    m_writes.emplace_back(id, value);
    CSimpleVariableValueCollection::SetValue(id, value);
}

void CRecordingProvider::Give(int id, double value)
{
    CSimpleVariableValueCollection::SetValue(id, value);
}

std::vector<int> CRecordingProvider::GetWrittenIds() const
{
    std::vector<int> ids;
    for (const TWrite& write : m_writes)
        ids.push_back(write.first);
    return ids;
}

void UseNewEnglishUnits()
{
    ResetTzqQuantityManager();
    GetQuantityDisplayOptions() = {.feetAndInches = false, .footInchMarks = false};
}

void RestoreUnitDisplay()
{
    ResetQuantityDisplayOptions();
}

void EnglishUnitsTest::SetUp()
{
    UseNewEnglishUnits();
}

void EnglishUnitsTest::TearDown()
{
    RestoreUnitDisplay();
}

void EquationLibrariesTest::SetUp()
{
    EnglishUnitsTest::SetUp();
    ResetEquationLibraries();
    ResetLibraryDoubles();
}

void EquationLibrariesTest::TearDown()
{
    ResetEquationLibraries();
    ResetLibraryDoubles();
    EnglishUnitsTest::TearDown();
}

CACI19ModeGuard::CACI19ModeGuard(bool on) : m_previous(IsACI19ModeForACI14())
{
    SetACI19ModeForACI14(on);
}

CACI19ModeGuard::~CACI19ModeGuard()
{
    SetACI19ModeForACI14(m_previous);
}

std::vector<CString> ReportRows(const CEquation& equation)
{
    std::vector<CString> rows;
    AppendRows(equation, rows);
    return rows;
}

std::vector<CString> Texts(std::initializer_list<const char*> texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

bool Shows(const CEquation& equation, const char* row)
{
    const std::vector<CString> rows = ReportRows(equation);
    return std::find(rows.begin(), rows.end(), CString(row)) != rows.end();
}

std::vector<int> ShownIds(const CEquation& equation)
{
    std::vector<int> ids;
    for (INT_PTR i = 0; i < equation.GetDisplayedItems().GetSize(); ++i) {
        const int id = equation.GetDisplayedItems()[i]->GetId();
        if (id != -1)
            ids.push_back(id);
    }
    return ids;
}

std::unique_ptr<CEquation> CreateEquation(TEquationFactory factory, int equationId)
{
    return std::unique_ptr<CEquation>(factory(equationId));
}

std::unique_ptr<CEquation> CalculateEquation(TEquationFactory factory, int equationId, CRecordingProvider& values)
{
    std::unique_ptr<CEquation> equation = CreateEquation(factory, equationId);
    equation->Calculate(&values);
    return equation;
}

void ExpectShearRootFcLimited(TEquationFactory factory, int equationId, const std::vector<CString>& rows)
{
    CRecordingProvider above{{VAR_LAMBDA, 1.0}, {VAR_FC, 12000.0}, {VAR_D, 10.0}};
    const std::unique_ptr<CEquation> limited = CalculateEquation(factory, equationId, above);
    EXPECT_DOUBLE_EQ(above.GetValue(VAR_VC_PER_LENGTH), 2000.0) << equationId;
    EXPECT_EQ(ReportRows(*limited), rows) << equationId;

    CRecordingProvider atLimit{{VAR_LAMBDA, 1.0}, {VAR_FC, 10000.0}, {VAR_D, 10.0}};
    EXPECT_EQ(CalculateEquation(factory, equationId, atLimit)->GetDisplayedItems().GetSize(), 0) << equationId;
    EXPECT_DOUBLE_EQ(atLimit.GetValue(VAR_VC_PER_LENGTH), 2000.0) << equationId;
}

void ExpectDevelopmentRootFcLimited(TEquationFactory factory, const char* clause,
                                    std::initializer_list<TRootLimitedLength> lengths)
{
    const CString line = CString("\xA5" "F'\xBB" "c is limited to 100 psi per ") + clause + " (F'\xBB" "c taken as 10000 psi)";
    for (const TRootLimitedLength& expected : lengths) {
        for (double fc : {12000.0, 10000.0}) {
            CRecordingProvider values{{VAR_FY, 60000.0}, {VAR_FC, fc},    {VAR_LAMBDA, 1.0}, {VAR_PSI_T, 1.0},
                                      {VAR_PSI_E, 1.0},  {VAR_PSI_S, 0.8}, {VAR_PSI_C, 1.0}, {VAR_PSI_R, 1.0},
                                      {VAR_CB, 1.5},     {VAR_KTR, 0.0},   {VAR_DB, 0.75}};
            const std::unique_ptr<CEquation> length = CalculateEquation(factory, expected.equationId, values);
            EXPECT_NEAR(length->GetValue(), expected.length, 1e-9) << expected.equationId << " at " << fc;
            EXPECT_EQ(Shows(*length, line), fc > 10000.0) << expected.equationId << " at " << fc;
        }
    }
}
