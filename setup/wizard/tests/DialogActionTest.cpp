/*
 * Checks that ParseDialogAction splits a one-line IF/THEN rule into its condition and action
 * parts, and that it returns no value for an incomplete line.
 */
#include "setup/wizard/DialogAction.h"

#include <gtest/gtest.h>

TEST(DialogAction, LinesSplitAtTheirDelimiters)
{
    // With nothing between "<> " and the closing bracket, the condition value is empty and the
    // line still parses.
    const std::optional<DialogAction> negated = ParseDialogAction("IF (Edit1.Text <> )  THEN  Button1.Enabled := True;");
    ASSERT_TRUE(negated);
    EXPECT_TRUE(negated->negated);
    EXPECT_EQ(negated->conditionControl, "Edit1");
    EXPECT_EQ(negated->conditionProperty, "Text");
    EXPECT_EQ(negated->conditionValue, "");
    EXPECT_EQ(negated->actionControl, "Button1");
    EXPECT_EQ(negated->actionProperty, "Enabled");
    EXPECT_EQ(negated->actionValue, "True");

    // The dot in "1.5" does not split the value, and "Edit1.Text" on the action side is kept as
    // plain text.
    const std::optional<DialogAction> plain = ParseDialogAction("IF (CheckBox1.Checked = 1.5)  THEN  Label1.Caption := Edit1.Text;");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->negated);
    EXPECT_EQ(plain->conditionValue, "1.5");
    EXPECT_EQ(plain->actionValue, "Edit1.Text");
}

TEST(DialogAction, LinesTooShortForTheirDelimitersAreNone)
{
    // The last line lacks just the closing semicolon, which is enough to reject it.
    for (const char* line : {"", "IF (", "IF (Edit1.Text = x)", "IF (Edit1.Text = x)  THEN  Button1", "IF (Edit1.Text = x)  THEN  Button1.Enabled := True"})
        EXPECT_FALSE(ParseDialogAction(line)) << line;
}
