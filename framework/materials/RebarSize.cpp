/*
 * Keeps the constant table of bar records and looks them up by index, with a fallback that makes
 * every lookup return a valid record.
 */
#include "framework/materials/RebarSize.h"

namespace {

const CRebarSize* Catalogue()
{
    // Each record's id must equal its position, because lookups go by position and other code
    // stores the index. Inserting a row in the middle would shift stored sizes and the runs of the
    // drop list. Being local to the function, the table is built on first use, so initializers of
    // static objects elsewhere can call it too.
    static const CRebarSize kSizes[REBAR_SIZE_COUNT] = {
        {0.375, 0.11, "#3", 0, FALSE},   {0.5, 0.2, "#4", 1, FALSE},      {0.625, 0.31, "#5", 2, FALSE},
        {0.75, 0.44, "#6", 3, FALSE},    {0.875, 0.6, "#7", 4, FALSE},    {1.0, 0.79, "#8", 5, FALSE},
        {1.128, 1.0, "#9", 6, FALSE},    {1.27, 1.27, "#10", 7, FALSE},   {1.41, 1.56, "#11", 8, FALSE},
        {1.693, 2.25, "#14", 9, FALSE},  {2.257, 4.0, "#18", 10, FALSE},

        {0.44, 0.16, "M10", 11, TRUE},   {0.63, 0.31, "M15", 12, TRUE},   {0.77, 0.47, "M20", 13, TRUE},
        {0.99, 0.78, "M25", 14, TRUE},   {1.18, 1.09, "M30", 15, TRUE},   {1.41, 1.55, "M35", 16, TRUE},
        {1.72, 2.33, "M45", 17, TRUE},   {2.22, 3.88, "M55", 18, TRUE},

        {0.24, 0.04, "6mm", 19, TRUE},   {0.31, 0.08, "8mm", 20, TRUE},   {0.39, 0.12, "10mm", 21, TRUE},
        {0.47, 0.18, "12mm", 22, TRUE},  {0.55, 0.24, "14mm", 23, TRUE},  {0.63, 0.31, "16mm", 24, TRUE},
        {0.71, 0.39, "18mm", 25, TRUE},  {0.79, 0.49, "20mm", 26, TRUE},  {0.87, 0.59, "22mm", 27, TRUE},
        {0.98, 0.76, "25mm", 28, TRUE},  {1.1, 0.95, "28mm", 29, TRUE},   {1.18, 1.1, "30mm", 30, TRUE},
        {1.26, 1.25, "32mm", 31, TRUE},  {1.42, 1.58, "36mm", 32, TRUE},  {1.57, 1.95, "40mm", 33, TRUE},
        {1.97, 3.04, "50mm", 34, TRUE},
    };
    return kSizes;
}

} // namespace

const CRebarSize& GetRebarSize(ETRebarSize size)
{
    const bool known = size >= 0 && size < REBAR_SIZE_COUNT;
    // Both -1 and 35 give record 0; a caller that must tell an unknown size from "#3" has to check
    // the range itself.
    return Catalogue()[known ? size : 0];
}
