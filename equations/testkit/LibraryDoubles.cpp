#include "equations/testkit/LibraryDoubles.h"

#include "framework/equations/Equation.h"

#include <algorithm>
#include <iterator>

namespace {

using enum EEquationLibrary;

struct TBlock {
    EEquationLibrary library;
    int first;
    int last;
};

// The identifier blocks of the libraries; ACI 318-19 has three.
const TBlock kBlocks[] = {
    {ACI02, 0, 254},      {ACI05, 1000, 1033},  {ACI08, 2000, 2051},  {ACI11, 0, 3},
    {ACI14, 4000, 4236},  {ACI19, 7000, 7003},  {ACI19, 7007, 7009},  {ACI19, 7016, 7016},
    {CSA94, 5000, 5132},  {CSA04, 6000, 6094},  {MSJC02, 7000, 7147}, {MSJC05, 8000, 8021},
    {MSJC08, 9000, 9018}, {MSJC11, 10000, 10029}, {MSJC13, 11000, 11016},
};

std::vector<TCalculatedDouble> g_calculated;
std::vector<int> g_withheld;

class CDoubleEqn final : public CEquation {
public:
    CDoubleEqn(int equationId, EEquationLibrary library) : m_equationId(equationId), m_library(library)
    {
        DeclareCells({{m_value, equationId, CELL_PUBLISHED}});
    }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return m_equationId; }
    double Compute() override
    {
        g_calculated.push_back({m_equationId, m_library});
        return m_value = DoubleValueOf(m_equationId);
    }

private:
    int m_equationId;
    EEquationLibrary m_library;
    CGuardedDouble m_value;
};

template <EEquationLibrary Library>
bool Claims(int equationId)
{
    if (std::find(g_withheld.begin(), g_withheld.end(), equationId) != g_withheld.end())
        return false;
    return std::any_of(std::begin(kBlocks), std::end(kBlocks), [equationId](const TBlock& block) {
        return block.library == Library && equationId >= block.first && equationId <= block.last;
    });
}

template <EEquationLibrary Library>
CEquation* Make(int equationId)
{
    return new CDoubleEqn(equationId, Library);
}

template <EEquationLibrary... Libraries>
void RegisterDouble(EEquationLibrary library)
{
    ((library == Libraries ? RegisterEquationLibrary(library, {Claims<Libraries>, Make<Libraries>}) : void()), ...);
}

} // namespace

void RegisterLibraryDoubles(std::initializer_list<EEquationLibrary> libraries)
{
    for (EEquationLibrary library : libraries)
        RegisterDouble<ACI02, ACI05, ACI08, ACI11, ACI14, ACI19, CSA94, CSA04, MSJC02, MSJC05, MSJC08, MSJC11, MSJC13>(
            library);
}

void WithholdFromDoubles(std::initializer_list<int> equationIds)
{
    g_withheld.insert(g_withheld.end(), equationIds.begin(), equationIds.end());
}

void ClearCalculatedDoubles()
{
    g_calculated.clear();
}

void ResetLibraryDoubles()
{
    ClearCalculatedDoubles();
    g_withheld.clear();
}

const std::vector<TCalculatedDouble>& GetCalculatedDoubles()
{
    return g_calculated;
}

double DoubleValueOf(int equationId)
{
    return equationId + 0.25;
}
