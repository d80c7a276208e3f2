/*
 * Tests the shared variable store and the two kinds of text expansion built around it. Names are
 * matched without regard to case, and writes pass through SetVariable, its guarded form or
 * SetItem, which differ in the rules they apply. Dollar references are read from the store in a
 * single pass, while hash references come from a list handed in by the caller and are repeated
 * under limits. The store is shared by the whole process, so the fixture empties it around each
 * test.
 */
#include "setup/base/SetupErrors.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <set>
#include <thread>

using testing::ElementsAre;

namespace {

// An ordinary writer, as opposed to the two command-line sources that can get past a pin.
constexpr std::string_view Dialog = "Edit1Change";

class VariablesTest : public testing::Test {
protected:
    void SetUp() override { Variables().reset(); }
    void TearDown() override { Variables().reset(); }
};

TEST_F(VariablesTest, SelfReferenceAndEmptyNameRules)
{
    SetVariable("", "x", Dialog);
    EXPECT_FALSE(VariableExists(""));
    // A value that is exactly the variable's own reference is stored as empty, but the name is
    // still created. With any text beside it, as in "$A$x" below, the value is kept as written.
    SetVariable("Title", "$title$", Dialog);
    EXPECT_TRUE(VariableExists("TITLE"));
    EXPECT_EQ(GetVariable("title"), "");
    SetVariable("Title", "Acme", Dialog);
    SetVariableGuarded("Title", "$TITLE$", Dialog);
    EXPECT_EQ(GetVariable("TITLE"), "");
    SetVariable("A", "$A$x", Dialog);
    EXPECT_EQ(GetVariable("A"), "$A$x");
    EXPECT_EQ(GetVariable("missing"), "");
}

TEST_F(VariablesTest, OverrideListsPinNamesAgainstOtherWriters)
{
    struct Row {
        bool silent;
        bool everyRun;
        std::string_view source;
        bool written;
    };
    // A pin for silent runs blocks a write only while the run is silent and lets
    // CommandLineOverride through. A pin for every run ignores the silent flag and lets
    // CommandLineOverrideEx through instead; neither source opens the other's pin.
    const Row rows[] = {
        {true, false, Dialog, false},
        {true, false, VariableSource::CommandLineOverride, true},
        {true, false, VariableSource::CommandLineOverrideEx, false},
        {false, false, Dialog, true},
        {true, true, Dialog, false},
        {false, true, Dialog, false},
        {false, true, VariableSource::CommandLineOverride, false},
        {false, true, VariableSource::CommandLineOverrideEx, true},
    };
    for (const Row& row : rows) {
        Variables().reset();
        Variables().setSilentRun(row.silent);
        // The first value goes in before the name is pinned, so there is something to protect when
        // the script writes.
        SetVariableGuarded("MODE", "cli", VariableSource::CommandLineOverride);
        if (row.everyRun)
            Variables().pinInEveryRun("mode");
        else
            Variables().pinInSilentRuns("mode");
        SetVariable("Mode", "script", row.source);
        EXPECT_EQ(GetVariable("MODE"), row.written ? "script" : "cli") << row.source << row.silent << row.everyRun;
        // SetItem is not subject to the pins, so it succeeds in each row.
        Variables().SetItem("mode", "item");
        EXPECT_EQ(GetVariable("MODE"), "item");
    }
}

TEST_F(VariablesTest, PairsKeepInsertionOrderAndTheFirstSpelling)
{
    SetVariable("Zeta", "1", Dialog);
    SetVariable("alpha", "2", Dialog);
    // An update in another case changes the value only: the entry keeps its place and the spelling
    // it was created with.
    SetVariable("ZETA", "3", Dialog);
    Variables().SetItem("Mid", "4");
    SetVariable("ALPHA", "5", Dialog);
    EXPECT_THAT(Variables().GetPairs(), ElementsAre("Zeta", "3", "alpha", "5", "Mid", "4"));
}

TEST_F(VariablesTest, ConcurrentWritersNeverTearAPairOrDuplicateAName)
{
    constexpr int Writers = 4;
    constexpr int Names = 50;
    std::atomic<bool> running = true;
    std::vector<std::thread> threads;
    for (int writer = 0; writer < Writers; ++writer) {
        threads.emplace_back([writer] {
            for (int round = 0; round < 200; ++round) {
                const std::string name = "V" + std::to_string(round % Names);
                const std::string value = name + ":" + std::to_string(writer);
                // Each writer uses both spellings of a name: round 0 writes V0 and round 50 writes
                // v0. Odd rounds go through SetItem, so both write paths compete for the same
                // entries.
                if (round % 2 == 0)
                    SetVariable(round % 4 == 0 ? name : "v" + name.substr(1), value, "test");
                else
                    Variables().SetItem(name, value);
                GetVariable(name);
            }
        });
    }
    int snapshots = 0;
    // Snapshots are taken while the writers may still be running. After the fiftieth the threads
    // are joined, and clearing the flag then ends the loop.
    while (snapshots < 50 || running) {
        const std::vector<std::string> pairs = Variables().GetPairs();
        std::set<std::string> seen;
        for (std::size_t i = 0; i < pairs.size(); i += 2) {
            // Dropping the first letter makes V7 and v7 the same key, so a name stored twice under
            // two spellings fails here.
            EXPECT_TRUE(seen.insert(pairs[i].substr(1)).second) << pairs[i];
            // A value starts with the name it was written for, so its digits must match those of
            // its key; a mismatch means name and value came from different writes.
            EXPECT_EQ(pairs[i + 1].substr(1, pairs[i].size() - 1), pairs[i].substr(1)) << pairs[i + 1];
        }
        ++snapshots;
        if (snapshots >= 50) {
            for (std::thread& thread : threads)
                thread.join();
            threads.clear();
            running = false;
        }
    }
    EXPECT_EQ(Variables().GetPairs().size(), 2u * Names);
}

TEST_F(VariablesTest, ExpansionIsOneLeftToRightPass)
{
    SetVariable("B", "bee", Dialog);
    SetVariable("TITLE", "Acme", Dialog);
    SetVariable("LOOP", "$LOOP$$B$", Dialog);
    // $A$ is unknown, so its first mark stays as text and its second one can open $B$, giving "$A"
    // followed by "bee".
    EXPECT_EQ(ExpandVariables("$A$B$"), "$Abee");
    // DOLLAR yields a plain mark, and output is not scanned again, so the resulting $TITLE$ stays
    // unexpanded.
    EXPECT_EQ(ExpandVariables("$DOLLAR$TITLE$DOLLAR$"), "$TITLE$");
    EXPECT_EQ(ExpandVariables("$dollar$$title$"), "$Acme");
    EXPECT_EQ(ExpandVariables("cost: $5 and $B$ $"), "cost: $5 and bee $");
    EXPECT_EQ(ExpandVariables("$LOOP$"), "$LOOP$$B$");
    EXPECT_FALSE(VariableExists("DOLLAR"));
    // Three variables make six entries: expansion creates neither DOLLAR nor the unknown names it
    // meets.
    EXPECT_TRUE(Variables().GetPairs().size() == 6u);
}

TEST_F(VariablesTest, PathExpansionAndTheExpandedGetters)
{
    SetVariable("PF", "C:\\Program Files\\", Dialog);
    SetVariable("SHARE", "\\\\server\\share\\", Dialog);
    SetVariable("NESTED", "$PF$App", Dialog);
    // The value ends in a backslash and the text adds another; the pair becomes one, except at the
    // start, where a network path needs both.
    EXPECT_EQ(ExpandPathVariables("$PF$\\App"), "C:\\Program Files\\App");
    EXPECT_EQ(ExpandPathVariables("$SHARE$\\x"), "\\\\server\\share\\x");
    // The getter takes a name with or without its marks and expands the references inside the
    // value. The marker variant makes a missing variable distinguishable from an empty one.
    EXPECT_EQ(GetExpandedVariableOrEmpty("$NESTED$"), "C:\\Program Files\\App");
    EXPECT_EQ(GetExpandedVariableOrEmpty("nested"), "C:\\Program Files\\App");
    EXPECT_EQ(GetExpandedVariableOrEmpty("MISSING"), "");
    EXPECT_EQ(GetExpandedVariableOrMarker("$MISSING$"), "$VESKNX$");
}

TEST_F(VariablesTest, CompilerVariablesRepeatUntilTheTextStopsChanging)
{
    // The list alternates names and values. #b# becomes #C# and then "see", since names match in
    // either case; unknown names and a lone mark stay.
    const CompilerVariableList list = {"A", "#A#", "B", "#C#", "c", "see"};
    EXPECT_EQ(ExpandCompilerVariables("#b#-#UNKNOWN#-#", list), "see-#UNKNOWN#-#");
    EXPECT_EQ(ExpandCompilerVariables("no marks", list), "no marks");
    // A value that is its own reference changes nothing.
    EXPECT_EQ(ExpandCompilerVariables("#A#", list), "#A#");
    // A text already past the limit may stay as it is.
    const std::string longText = std::string(70000, 'x') + "#UNKNOWN#";
    EXPECT_EQ(ExpandCompilerVariables(longText, list), longText);
}

TEST_F(VariablesTest, CompilerVariablesThatGrowOrCircleWithoutEndAreAnError)
{
    // A chain of n variables, each naming the next, the last "end".
    const auto chain = [](int n) {
        CompilerVariableList list;
        for (int i = 1; i <= n; ++i) {
            list.push_back("V" + std::to_string(i));
            list.push_back(i < n ? "#V" + std::to_string(i + 1) + "#" : "end");
        }
        return list;
    };
    const std::string limit(65536 - 1, 'y');
    struct Row {
        const char* name;
        CompilerVariableList list;
        std::string text;
        std::optional<std::string> result; // none: an error
    };
    // Two limits apply, 65,536 bytes and 32 replacing passes. Doubling passes the first after 15
    // passes (3 * 32,768 = 98,304 bytes), while growth by one or a circling pair stays short and
    // runs into the second. With the empty name, "##" is itself a reference, so its value grows as
    // well.
    const Row rows[] = {
        {"doubling", {"A", "#A##A#"}, "#A#", {}},
        {"growing by one", {"A", "x#A#"}, "#A#", {}},
        {"a pair", {"A", "#B#", "B", "#A#"}, "#A#", {}},
        {"the empty name", {"", "####"}, "####", {}},
        {"64 KiB", {"A", limit}, "#A#z", limit + "z"},
        {"a byte more", {"A", limit}, "#A#zz", {}},
        {"32 passes", chain(32), "#V1#", "end"},
        {"33 passes", chain(33), "#V1#", {}},
    };
    for (const Row& row : rows) {
        if (row.result)
            EXPECT_EQ(ExpandCompilerVariables(row.text, row.list), *row.result) << row.name;
        else
            EXPECT_THROW(ExpandCompilerVariables(row.text, row.list), SetupError) << row.name;
    }
}

}
