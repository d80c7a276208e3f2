#pragma once
// What the equation tests share: a provider that records what equations publish, the
// product's quantities in their English units, a guard for the ACI 318-19 mode, the report's rows
// of an equation and an infinite cell value.

#include "framework/equations/SimpleVariableValueCollection.h"
#include "platform/mfc/String.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

class CEquation;

inline const double kInf = std::numeric_limits<double>::infinity();

// A value store that keeps every SetValue in order, as a group's store would receive them.
class CRecordingProvider : public CSimpleVariableValueCollection {
public:
    using TWrite = std::pair<int, double>;

    CRecordingProvider() = default;
    CRecordingProvider(std::initializer_list<TWrite> inputs);

    void SetValue(int id, double value) override;
    // An input: held, not recorded.
    void Give(int id, double value);
    const std::vector<TWrite>& GetWrites() const { return m_writes; }
    // The identifiers written, in order.
    std::vector<int> GetWrittenIds() const;

private:
    std::vector<TWrite> m_writes;
};

// A new quantity manager, in its English units, and lengths shown as a new user's preferences
// show them: unit names, no feet-and-inches, no quote marks; and the display options back.
void UseNewEnglishUnits();
void RestoreUnitDisplay();

// Each test starts with UseNewEnglishUnits.
class EnglishUnitsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// As EnglishUnitsTest, with no equation library registered at the start and end of each test:
// a test registers the libraries it needs, or their doubles (LibraryDoubles.h).
class EquationLibrariesTest : public EnglishUnitsTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Sets the ACI 318-19 mode for its lifetime and puts back what was there.
class CACI19ModeGuard {
public:
    explicit CACI19ModeGuard(bool on);
    ~CACI19ModeGuard();
    CACI19ModeGuard(const CACI19ModeGuard&) = delete;
    CACI19ModeGuard& operator=(const CACI19ModeGuard&) = delete;

private:
    bool m_previous;
};

// The formula texts of the report's rows of an equation: its displayed items depth first, in
// the order added, then its own row when its formula text is not empty.
std::vector<CString> ReportRows(const CEquation& equation);
// Texts to compare rows with.
std::vector<CString> Texts(std::initializer_list<const char*> texts);
// Whether the report shows the row among the equation's rows.
bool Shows(const CEquation& equation, const char* row);
// The identifiers of the items the equation shows, in order, notes left out.
std::vector<int> ShownIds(const CEquation& equation);

// A library's factory; the equation of an identifier from it, owned by the caller, and the same
// calculated against the values.
using TEquationFactory = CEquation* (*)(int equationId);
std::unique_ptr<CEquation> CreateEquation(TEquationFactory factory, int equationId);
std::unique_ptr<CEquation> CalculateEquation(TEquationFactory factory, int equationId, CRecordingProvider& values);

// A one-way Vc per length (λ 1.0, d 10 in) at f'c 12,000 psi takes √f'c = 100: 2,000 lb/in with
// the rows given, the limit's line first; at exactly 10,000 psi the same without a line.
void ExpectShearRootFcLimited(TEquationFactory factory, int equationId, const std::vector<CString>& rows);

// A development length by its identifier and its length by hand with √f'c = 100 psi.
struct TRootLimitedLength {
    int equationId;
    double length;
};
// Each length, of a #6 bar (fy 60,000 psi, λ and the location, coating, cover and confinement
// factors 1.0, the size factor 0.8, c 1.5 in, Ktr 0), at f'c 12,000 psi takes √f'c = 100 and says
// so, naming the clause; at exactly 10,000 psi it is the same without a line.
void ExpectDevelopmentRootFcLimited(TEquationFactory factory, const char* clause,
                                    std::initializer_list<TRootLimitedLength> lengths);
