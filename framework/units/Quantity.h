#pragma once
// CQuantity: what a value measures (its kind) and the unit it is shown in. Values are held
// in internal units (inch, pound, radian, second); the quantity converts them for display,
// writes them as text and reads typed text back.

#include "framework/units/UnitTable.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

enum ETQuantityParseStatus : int {
    QUANTITY_PARSED = 0,
    // No unit of the quantity's kind, or more text than one unit name.
    QUANTITY_UNKNOWN_UNIT = 1,
    // The text does not begin with a number, or the number overflows in internal units.
    QUANTITY_NOT_A_NUMBER = 2,
};

class CQuantity {
public:
    // The unit is taken as given, even outside the kind's list (the placeholder's -1).
    CQuantity(const CString& name, int kind, int unit);
    virtual ~CQuantity() = default;

    const CString& GetName() const { return m_name; }
    int GetKind() const { return m_kind; }
    int GetUnit() const { return m_unit; }
    // Ignored unless the index is one of the kind's units.
    void SetUnit(int unit);

    int GetUnitCount() const;
    // Empty outside the kind's list.
    CString GetUnitName(int unit) const;
    // The kind's unit names joined by ", ".
    CString GetUnitList() const;

    // Internal units per one chosen unit; 1 without a valid unit.
    double GetUnitFactor() const;
    // 0 when the factor is not positive.
    double ToDisplayUnits(double internal) const;
    double FromDisplayUnits(double shown) const;
    BOOL IsFeetAndInches() const;

    // A unit outside the kind's list means the chosen unit.
    CString& Format(CString& out, double internal, BOOL showUnit = TRUE, int maxDecimals = 2, int unit = -1) const;
    // As Format, never with foot and inch marks: the grid's text.
    CString& FormatDefault(CString& out, double internal) const;
    CString& FormatEx(CString& out, double internal, BOOL showUnit, int maxDecimals, int unit,
                      BOOL marksAllowed) const;
    // A displayed value with at most maxDecimals decimals, fewer above 1 so that no more than
    // four digits are shown unless the whole part needs more; trailing zeros dropped.
    CString& FormatNumber(CString& out, double shown, int unit, int maxDecimals, BOOL appendUnit) const;

    // The internal value of a typed number followed by one of the kind's unit names, a
    // feet-and-inches form (5' 6", 5 ft 6 in) or a slope (2:1). On refusal the status says
    // why (ETQuantityParseStatus) and the result is 0.
    double ParseValue(const CString& text, int* status) const;
    // What to tell the user about a refused text; empty for QUANTITY_PARSED.
    CString GetParseErrorText(int status) const;

private:
    bool IsValidUnit(int unit) const { return unit >= 0 && unit < GetUnitCount(); }
    CString& FormatFeetAndInches(CString& out, double feet, int unit, bool marks) const;
    int Parse(CString text, double& value) const;
    int FindUnitName(const CString& text, int& position) const;

    CString m_name;
    int m_kind;
    int m_unit;
};

// The process-wide quantity of values without a unit: no conversion, an empty unit name.
CQuantity& GetDummyQuantity();

// The program's rounded factor between the two stress units: 1 psi is taken as 0.006895 MPa.
inline constexpr double kMPaPerPsi = 0.006895;
double MPaToPsi(double value);
double PsiToMPa(double value);
