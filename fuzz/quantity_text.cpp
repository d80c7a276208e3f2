// Typed quantities: any text parses to a finite value or is refused with a reason, and the
// text the grid shows for any finite value parses back to that value, as shown.

#include "framework/units/Quantity.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

namespace {

void CheckTypedText(const CQuantity& quantity, const CString& text)
{
    int status = -1;
    const double value = quantity.ParseValue(text, &status);
    FUZZ_CHECK(status == QUANTITY_PARSED || status == QUANTITY_UNKNOWN_UNIT || status == QUANTITY_NOT_A_NUMBER);
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(status == QUANTITY_PARSED || value == 0.0);
    FUZZ_CHECK(quantity.GetParseErrorText(status).IsEmpty() == (status == QUANTITY_PARSED));
}

// Shown with at most two decimals, or none past four digits, or in inches to a tenth: half a
// unit is the most that showing rounds away.
void CheckShownValue(const CQuantity& quantity, double internal)
{
    const double shown = quantity.ToDisplayUnits(internal);
    if (!std::isfinite(internal) || !std::isfinite(shown))
        return;
    CString text;
    quantity.FormatDefault(text, internal);
    int status = -1;
    const double back = quantity.ParseValue(text, &status);
    FUZZ_CHECK(status == QUANTITY_PARSED);
    FUZZ_CHECK(std::fabs(back - internal) <= quantity.GetUnitFactor() * 0.5 + std::fabs(internal) * 1e-12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    const int kind = input.TakeByte() % QK_COUNT;
    const int unitCount = CUnitTable::GetUnitCount(kind);
    const int unit = unitCount > 0 ? input.TakeByte() % unitCount : 0;
    const std::uint8_t options = input.TakeByte();
    GetQuantityDisplayOptions().feetAndInches = (options & 1) != 0;
    GetQuantityDisplayOptions().footInchMarks = (options & 2) != 0;
    const CQuantity quantity("Q", kind, unit);

    CheckShownValue(quantity, input.TakeDouble());
    CheckTypedText(quantity, CString(input.Rest()));
    return 0;
}
