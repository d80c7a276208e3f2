#include "framework/units/Quantity.h"

#include "framework/units/QuantityDisplayOptions.h"
#include "framework/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Typed forms of the unit names' special characters.
CString Normalised(CString text)
{
    text.Replace("^2", "\xB2");
    text.Replace("^3", "\xB3");
    text.Replace("deg", "\xB0");
    return text;
}

bool IsBlank(CString text)
{
    return text.Trim().IsEmpty();
}

// The number at the start of the text (after blanks) and where it ends.
bool ReadLeadingNumber(const CString& text, double& value, int& end)
{
    const char* start = text.GetString();
    char* stop = nullptr;
    value = ParseDoubleInCLocale(start, &stop);
    end = static_cast<int>(stop - start);
    return stop != start && std::isfinite(value);
}

// A typed number in internal units. A shown value is its internal value divided by the
// unit's factor, so multiplying back may round a hair past the largest double: that is
// still the value shown. Anything further out overflows.
double ToInternal(double number, double factor)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kRounding = 1.0 + 4.0 * std::numeric_limits<double>::epsilon();
    const double value = number * factor;
    if (std::isfinite(value) || std::fabs(number) > kLargest / factor * kRounding)
        return value;
    return std::copysign(kLargest, number);
}

// A piece of a feet-and-inches or slope text: blank counts as 0, anything else is one number.
bool ReadPiece(const CString& piece, double& value)
{
    value = 0.0;
    if (IsBlank(piece))
        return true;
    int end = 0;
    return ReadLeadingNumber(piece, value, end) && IsBlank(piece.Mid(end));
}

CString InchesText(double inches)
{
    CString text;
    text.Format("%lf in", inches);
    return text;
}

// 2:1 (horizontal:vertical) becomes the slope angle in radians.
bool RewriteSlope(CString& work)
{
    const int colon = work.Find(':');
    if (colon < 0)
        return true;
    double horizontal = 0.0;
    double vertical = 0.0;
    if (!ReadPiece(work.Left(colon), horizontal) || !ReadPiece(work.Mid(colon + 1), vertical))
        return false;
    if (horizontal != 0.0)
        work.Format("%0.6lf rad", std::atan(vertical / horizontal));
    return true;
}

// The feet and inch pieces as inches; a minus before the feet negates the whole length, so
// -5' 6" is -66 in.
bool ReadFeetAndInches(const CString& feetPiece, const CString& inchPiece, double& total)
{
    double feet = 0.0;
    double inches = 0.0;
    if (!ReadPiece(feetPiece, feet) || !ReadPiece(inchPiece, inches))
        return false;
    const bool negative = CString(feetPiece).TrimLeft().Left(1) == "-";
    total = ToInternal(feet, 12.0) + (negative ? -inches : inches);
    return true;
}

// 5' 6" (or 6" alone) becomes inches; what follows the quotation mark is kept.
bool RewriteFootInchMarks(CString& work)
{
    const int apostrophe = work.Find('\'');
    const int quote = work.Find('"');
    if (quote < 0 || apostrophe > quote)
        return true;
    const CString feetPiece = apostrophe >= 0 ? work.Left(apostrophe) : CString();
    double inches = 0.0;
    if (!ReadFeetAndInches(feetPiece, work.Mid(apostrophe + 1, quote - apostrophe - 1), inches))
        return false;
    work = InchesText(inches) + work.Mid(quote + 1);
    return true;
}

// 5 ft 6 in becomes inches; what follows "in" is kept.
bool RewriteFeetAndInchWords(CString& work)
{
    const int ft = work.Find("ft");
    const int in = work.Find("in");
    if (ft < 0 || in < ft)
        return true;
    double inches = 0.0;
    if (!ReadFeetAndInches(work.Left(ft), work.Mid(ft + 2, in - ft - 2), inches))
        return false;
    work = InchesText(inches) + work.Mid(in + 2);
    return true;
}

// 4 less the digits before the point, floor(log10(x)) + 1, but not below 0, for x above 1. Away
// from 10, 100 and 1000 comparisons decide; near them the logarithm does, as it rounds.
int DecimalsWithinFourDigits(double x)
{
    constexpr double kNearPower = 1e-12;
    double power = 1.0;
    for (int digits = 1; digits < 4; ++digits) {
        power *= 10.0;
        if (x < power * (1.0 - kNearPower))
            return 4 - digits;
        if (x <= power * (1.0 + kNearPower))
            return std::max(0, 4 - (static_cast<int>(std::floor(std::log10(x))) + 1));
    }
    return 0;
}

// The length of a fixed-decimal text without the zeros that end its fraction, and without the
// point when the whole fraction goes: "2.50" keeps 3, "3.00" keeps 1; a text without a point
// keeps all.
int ShownFixedLength(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '0')
        --end;
    std::size_t fraction = end;
    while (fraction > 0 && text[fraction - 1] >= '0' && text[fraction - 1] <= '9')
        --fraction;
    if (fraction == 0 || text[fraction - 1] != '.')
        return static_cast<int>(text.size());
    return static_cast<int>(end == fraction ? fraction - 1 : end);
}

} // namespace

CQuantity::CQuantity(const CString& name, int kind, int unit) : m_name(name), m_kind(kind), m_unit(unit) {}

void CQuantity::SetUnit(int unit)
{
    if (IsValidUnit(unit))
        m_unit = unit;
}

int CQuantity::GetUnitCount() const
{
    return CUnitTable::GetUnitCount(m_kind);
}

CString CQuantity::GetUnitName(int unit) const
{
    return CUnitTable::GetUnitName(m_kind, unit);
}

CString CQuantity::GetUnitList() const
{
    CString list;
    for (int unit = 0; unit < GetUnitCount(); ++unit) {
        if (unit > 0)
            list += ", ";
        list += GetUnitName(unit);
    }
    return list;
}

double CQuantity::GetUnitFactor() const
{
    return CUnitTable::GetUnitFactor(m_kind, m_unit);
}

double CQuantity::ToDisplayUnits(double internal) const
{
    const double factor = GetUnitFactor();
    return factor > 0.0 ? internal / factor : 0.0;
}

double CQuantity::FromDisplayUnits(double shown) const
{
    return GetUnitFactor() * shown;
}

BOOL CQuantity::IsFeetAndInches() const
{
    return m_kind == QK_LENGTH && GetUnitName(m_unit) == "ft" && GetQuantityDisplayOptions().feetAndInches;
}

CString& CQuantity::Format(CString& out, double internal, BOOL showUnit, int maxDecimals, int unit) const
{
    return FormatEx(out, internal, showUnit, maxDecimals, unit, TRUE);
}

CString& CQuantity::FormatDefault(CString& out, double internal) const
{
    return FormatEx(out, internal, TRUE, 2, -1, FALSE);
}

CString& CQuantity::FormatEx(CString& out, double internal, BOOL showUnit, int maxDecimals, int unit,
                             BOOL marksAllowed) const
{
    if (!IsValidUnit(unit))
        unit = m_unit;
    const double shown = internal / CUnitTable::GetUnitFactor(m_kind, unit);
    const TQuantityDisplayOptions& options = GetQuantityDisplayOptions();
    const bool marks = options.footInchMarks && marksAllowed;
    const std::string_view name = CUnitTable::GetUnitName(m_kind, unit);
    if (m_kind == QK_LENGTH && showUnit && name == "ft") {
        if (options.feetAndInches)
            return FormatFeetAndInches(out, shown, unit, marks);
        if (marks)
            return FormatNumber(out, shown, unit, maxDecimals, FALSE) += '\'';
    }
    if (m_kind == QK_LENGTH && showUnit && marks && name == "in")
        return FormatNumber(out, shown, unit, 1, FALSE) += '"';
    return FormatNumber(out, shown, unit, maxDecimals, showUnit);
}

// The sign stands before the feet and inches of the size: -150 in is -12' 6".
CString& CQuantity::FormatFeetAndInches(CString& out, double feet, int unit, bool marks) const
{
    const double size = std::fabs(feet);
    double wholeFeet = std::floor(size);
    // Inches are shown with one decimal; 11.96 shows as a whole foot more, never as 12 inches.
    double inches = std::round((size - wholeFeet) * 120.0) / 10.0;
    if (inches >= 12.0) {
        wholeFeet += 1.0;
        inches = 0.0;
    }
    CString feetText;
    CString inchText;
    constexpr int kInchUnit = 0;
    FormatNumber(feetText, wholeFeet, unit, 0, !marks);
    FormatNumber(inchText, inches, kInchUnit, 1, !marks);
    const char* sign = feet < 0.0 && (wholeFeet > 0.0 || inches > 0.0) ? "-" : "";
    out = sign + feetText + (marks ? "' " : " ") + inchText + (marks ? "\"" : "");
    return out;
}

CString& CQuantity::FormatNumber(CString& out, double shown, int unit, int maxDecimals, BOOL appendUnit) const
{
    int decimals = std::max(maxDecimals, 0);
    if (std::isfinite(shown) && shown > 1.0)
        decimals = std::min(decimals, DecimalsWithinFourDigits(shown));
    out = FormatFixed(shown, decimals);
    out.Delete(ShownFixedLength(out.str()), out.GetLength());
    // A small negative value rounded away shows as 0, not -0.
    if (out == "-0")
        out = "0";
    if (!appendUnit)
        return out;
    const char* const name = CUnitTable::GetUnitName(m_kind, unit);
    if (std::string_view(name) != "\xB0")
        out += ' ';
    out += name;
    return out;
}

double CQuantity::ParseValue(const CString& text, int* status) const
{
    double value = 0.0;
    const int result = Parse(text, value);
    if (status != nullptr)
        *status = result;
    return result == QUANTITY_PARSED ? value : 0.0;
}

CString CQuantity::GetParseErrorText(int status) const
{
    switch (status) {
    case QUANTITY_UNKNOWN_UNIT:
        return "Invalid unit:  Please choose from:  " + GetUnitList();
    case QUANTITY_NOT_A_NUMBER:
        return "Invalid number:  Please type a number followed by one of these units:  " + GetUnitList();
    default:
        return CString();
    }
}

int CQuantity::Parse(CString work, double& value) const
{
    work = Normalised(work);
    if (!RewriteSlope(work) || !RewriteFootInchMarks(work) || !RewriteFeetAndInchWords(work))
        return QUANTITY_NOT_A_NUMBER;
    double number = 0.0;
    int numberEnd = 0;
    if (!ReadLeadingNumber(work, number, numberEnd))
        return QUANTITY_NOT_A_NUMBER;
    int position = -1;
    const int unit = FindUnitName(work, position);
    if (unit < 0 || position < numberEnd)
        return QUANTITY_UNKNOWN_UNIT;
    const int nameEnd = position + Normalised(GetUnitName(unit)).GetLength();
    if (!IsBlank(work.Mid(numberEnd, position - numberEnd)) || !IsBlank(work.Mid(nameEnd)))
        return QUANTITY_UNKNOWN_UNIT;
    value = ToInternal(number, CUnitTable::GetUnitFactor(m_kind, unit));
    return std::isfinite(value) ? QUANTITY_PARSED : QUANTITY_NOT_A_NUMBER;
}

// The kind's names in list order; a later name found replaces the one found before only
// when it contains it, so kN wins over k and mm over m. The unit without a name stands at
// the end of the text.
int CQuantity::FindUnitName(const CString& text, int& position) const
{
    int found = -1;
    CString foundName;
    for (int unit = 0; unit < GetUnitCount(); ++unit) {
        const CString name = Normalised(GetUnitName(unit));
        const int at = name.IsEmpty() ? text.GetLength() : text.Find(name);
        if (at < 0 || (found >= 0 && name.Find(foundName) < 0))
            continue;
        found = unit;
        foundName = name;
        position = at;
    }
    return found;
}

CQuantity& GetDummyQuantity()
{
    static CQuantity dummy("Dummy", QK_AREA_PER_LENGTH, -1);
    return dummy;
}

double MPaToPsi(double value)
{
    return value / kMPaPerPsi;
}

double PsiToMPa(double value)
{
    return value * kMPaPerPsi;
}
