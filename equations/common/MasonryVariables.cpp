/*
 * Compiles the masonry table into an array of rows, which both public lookups search by id through
 * one helper, each with its own fallback for an unknown id.
 */
#include "equations/common/MasonryVariables.h"

#include "framework/util/Numbers.h"

namespace {

using enum CMasonryDesnVarDefsQuantities::ERole;

struct TMasonryVariableRow {
    int id;
    const char* symbol;
    int shown;
};

const TMasonryVariableRow kMasonryVariables[] = {
#define MASONRY_VARIABLE(name, id, symbol, shown) {id, symbol, shown},
#include "equations/common/MasonryVariables.def"
#undef MASONRY_VARIABLE
};

const TMasonryVariableRow* FindMasonryVariable(int id)
{
    // Linear search in table order: if two rows had the same id, the first would win and the
    // other's symbol and role would go unread.
    for (const TMasonryVariableRow& row : kMasonryVariables) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

} // namespace

CString MasonryVariableSymbol(int id)
{
    const TMasonryVariableRow* row = FindMasonryVariable(id);
    return row != nullptr ? CString(row->symbol) : FormatString("variable %d", id);
}

int MasonryVariableShown(int id)
{
    const TMasonryVariableRow* row = FindMasonryVariable(id);
    return row != nullptr ? row->shown : NOT_SHOWN;
}
