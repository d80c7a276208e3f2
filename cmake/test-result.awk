# The result of one test in the logs of its program's runs: passes, fails showing the
# test's lines, or skips (77).
#   awk -v test=SUITE.NAME -f test-result.awk LOG...

function ends(mark, rest) {
    rest = substr($0, 14)
    return index($0, mark) == 1 && (rest == test || index(rest, test " ") == 1 || index(rest, test ",") == 1)
}

FNR == 1 && inside { exit }
$0 == "[ RUN      ] " test { inside = 1; found = 1 }
inside { lines = lines $0 "\n" }
inside && ends("[       OK ] ") { verdict = 0; exit }
inside && ends("[  SKIPPED ] ") { verdict = 77; exit }
inside && ends("[  FAILED  ] ") { verdict = 1; exit }

END {
    if (!found) { print "The program did not run " test "."; exit 1 }
    if (verdict == "") { printf "%s", lines; print "The program stopped in this test."; exit 1 }
    if (verdict != 0) printf "%s", lines
    exit verdict
}
