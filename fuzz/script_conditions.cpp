// Compiler-variable expansion and conditions: the input is the compiler variables (name and
// value lines), a \x01, the script variables (name and value lines), a \x01 and the
// condition. Expansion ends with a text of at most 64 KiB (or the text as given) or an
// error; a condition answers TRUE, FALSE or ERROR, ERROR exactly when it does not parse.

#include "fuzz/FuzzSupport.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/Condition.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    const CompilerVariableList compilerVariables = SplitLines(input.TakeText('\x01'));
    const std::vector<std::string> variables = SplitLines(input.TakeText('\x01'));
    const std::string condition(input.Rest());
    Variables().reset();
    for (std::size_t i = 0; i + 1 < variables.size(); i += 2)
        SetVariable(variables[i], variables[i + 1], "fuzz");

    try {
        const std::string expanded = ExpandCompilerVariables(condition, compilerVariables);
        FUZZ_CHECK(expanded.size() <= 64 * 1024 || expanded == condition);
    } catch (const SetupError&) {
    }
    const std::string answer = EvaluateCondition(condition, compilerVariables);
    FUZZ_CHECK(answer == "TRUE" || answer == "FALSE" || answer == "ERROR");
    FUZZ_CHECK((answer == "ERROR") != ConditionParses(condition, compilerVariables));
    ExpandPathVariables(condition);
    Variables().reset();
    return 0;
}
