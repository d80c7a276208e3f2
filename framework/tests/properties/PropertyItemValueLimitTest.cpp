/*
 * Checks value limits on their own: fixed limits, limits that follow another item, custom rules,
 * and the list that owns them. Table-driven cases pair each value with the exact message expected,
 * where an empty message stands for acceptance. Check returns the verdict and writes the reason
 * through an optional pointer. The remaining tests cover copying a limit, the text of its number
 * and the order in which a list deletes its limits.
 */
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/PropertyItemValueLimit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(PropertyItemValueLimit, FixedLimitsRefuseWithTheirMessages)
{
    struct TCase {
        double limit;
        int isMaximum;
        int mayEqual;
        double value;
        const char* message;   // "" when accepted
    };
    // A limit of zero is worded as "zero" and other limits with three decimals and a trailing
    // space. Equality has its own wording: 12 against an exclusive maximum of 12 "cannot be equal
    // to", while 15 "cannot be greater than".
    const TCase cases[] = {
        {0.0, 0, 0, 0.0, "Depth cannot be zero."},
        {0.0, 0, 0, -1.0, "Depth cannot be less than zero."},
        {0.0, 0, 0, 0.001, ""},
        {0.0, 0, 1, 0.0, ""},
        {0.0, 1, 0, 0.0, "Depth cannot be zero."},
        {0.0, 1, 1, 1.0, "Depth cannot be greater than zero."},
        {12.0, 1, 1, 15.0, "Depth cannot be greater than 12.000 "},
        {12.0, 1, 1, 12.0, ""},
        {12.0, 1, 0, 12.0, "Depth cannot be equal to 12.000 "},
        {2.5, 0, 1, 1.0, "Depth cannot be less than 2.500 "},
        {2.5, 0, 0, 2.5, "Depth cannot be equal to 2.500 "},
        {-1.25, 0, 1, 3.0, ""},
    };
    for (const TCase& c : cases) {
        const CPropertyItemValueLimit limit(c.limit, c.isMaximum, c.mayEqual);
        // Starts with old text to show that a fixed limit empties the message when it accepts the
        // value.
        CString message = "old";
        EXPECT_EQ(limit.Check(c.value, "Depth", &message), *c.message == '\0') << c.limit << " " << c.value;
        EXPECT_EQ(message, c.message) << c.limit << " " << c.value;
    }
}

TEST(PropertyItemValueLimit, ReferenceLimitsFollowTheOtherItem)
{
    CDoublePropertyItem2 height("Height");
    height.SetValue(10.0);
    struct TCase {
        int isMaximum;
        int mayEqual;
        double value;
        const char* message;
    };
    // When equality is not allowed the wording changes to "must be less than" or "must be greater
    // than". The other item is named by its label, not by its current value.
    const TCase cases[] = {
        {1, 0, 10.0, "Depth must be less than Height"},
        {0, 0, 10.0, "Depth must be greater than Height"},
        {1, 1, 10.0, ""},
        {1, 1, 11.0, "Depth cannot be greater than Height"},
        {0, 1, 9.0, "Depth cannot be less than Height"},
        {0, 1, 11.0, ""},
    };
    for (const TCase& c : cases) {
        const CPropertyItemValueLimit limit(&height, c.isMaximum, c.mayEqual);
        CString message;
        EXPECT_EQ(limit.Check(c.value, "Depth", &message), *c.message == '\0') << c.value;
        EXPECT_EQ(message, c.message) << c.value;
    }

    // The limit keeps the item and not a copy of its value: 11 is refused while Height is 10 and
    // accepted once Height is 20, with the same limit object. The item must therefore outlive the
    // limit.
    const CPropertyItemValueLimit maximum(&height, 1, 1);
    EXPECT_FALSE(maximum.Check(11.0, "Depth", nullptr));
    height.SetValue(20.0);
    EXPECT_TRUE(maximum.Check(11.0, "Depth", nullptr));
}

TEST(PropertyItemValueLimit, LimitTextHasThreeDecimals)
{
    // The plain limit text has no trailing space; that appears only in the messages.
    EXPECT_EQ(CPropertyItemValueLimit(1.0 / 3.0, 1, 1).GetLimitText(), "0.333");
}

TEST(PropertyItemValueLimit, AssignCopiesTheRule)
{
    CPropertyItemValueLimit limit(0.0, 0, 0);
    // Turns an exclusive minimum of 0 into an inclusive maximum of 5. Both checks below would give
    // the opposite result under the old rule: 0 was refused and 6 was accepted.
    limit.Assign(CPropertyItemValueLimit(5.0, 1, 1));
    EXPECT_TRUE(limit.Check(0.0, "X", nullptr));
    EXPECT_FALSE(limit.Check(6.0, "X", nullptr));
}

TEST(PropertyItemValueLimit, CustomLimitCallsItsRule)
{
    std::vector<double> seen;
    const CCustomPropertyItemValueLimit limit([&seen](double value, CString& message) {
        seen.push_back(value);
        if (value <= 100.0)
            return true;
        message = "Too deep";
        return false;
    });
    // Unlike a fixed limit, a custom one leaves the message alone unless its rule writes to it.
    CString message = "kept";
    EXPECT_TRUE(limit.Check(50.0, "Depth", &message));
    EXPECT_EQ(message, "kept");
    EXPECT_FALSE(limit.Check(150.0, "Depth", &message));
    EXPECT_EQ(message, "Too deep");
    // The rule takes its message by reference, so it still needs a string to write to when the
    // caller passes null. The third entry in the list below proves that it is called in this case
    // too.
    EXPECT_FALSE(limit.Check(150.0, "Depth", nullptr));
    EXPECT_EQ(seen, (std::vector<double>{50.0, 150.0, 150.0}));
}

TEST(PropertyItemValueLimit, TheListDeletesItsLimitsLastFirst)
{
    std::vector<int> deleted;
    // Logs its number when destroyed, which makes the order of deletion visible. The rule itself
    // plays no part here.
    class CTracked : public CCustomPropertyItemValueLimit {
    public:
        CTracked(int number, std::vector<int>& deleted)
            : CCustomPropertyItemValueLimit([](double, CString&) { return true; }), m_number(number), m_deleted(deleted) {}
        ~CTracked() override { m_deleted.push_back(m_number); }

    private:
        int m_number;
        // Refers to the vector of the test, which is declared outside the inner block and so
        // outlives each limit.
        std::vector<int>& m_deleted;
    };
    {
        TPropItemValueLimitArray limits;
        limits.Add(std::make_unique<CTracked>(1, deleted));
        limits.Add(std::make_unique<CTracked>(2, deleted));
        limits.RemoveAll();
        EXPECT_EQ(limits.GetSize(), 0);
        // The list can be used again after RemoveAll. This limit is left for the list's destructor
        // at the end of the block, which gives the order 2, 1, 3.
        limits.Add(std::make_unique<CTracked>(3, deleted));
    }
    EXPECT_EQ(deleted, (std::vector<int>{2, 1, 3}));
}
