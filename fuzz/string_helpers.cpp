// The text and number helpers that take what a user typed or a file held: pieces of the
// input become the text, a word, a replacement and separators.

#include "framework/numerics/LabelNumber.h"
#include "framework/util/Numbers.h"
#include "framework/util/Path.h"
#include "framework/util/StringArrayEx.h"
#include "framework/util/StringEx.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

namespace {

// Pieces of the input are separated by this byte.
constexpr char kSeparator = '\x1F';

void CheckSplitting(const CStringEx& text, const CString& separator)
{
    CStringArray pieces;
    text.Split(separator, pieces);
    CStringArray lines;
    text.SplitLines(lines, true);
    text.SplitLines(lines, false);
    CString left;
    CString right;
    // The separator character itself goes to neither side, hence the added 1: "a=b" cut at "="
    // gives 1 + 1 + 1 = 3.
    if (!separator.IsEmpty() && text.SplitAtFirst(separator[0], left, right, false))
        FUZZ_CHECK(left.GetLength() + 1 + right.GetLength() == text.GetLength());

    CStringArrayEx array;
    array.Append(pieces);
    array.Join(separator, true);
    CIntArray found;
    array.FindPrefixed(separator, found);
    array.RemovePrefixed(separator);

    // An empty word still has to yield a usable delimiter, so a space stands in.
    const CString delimiters = separator.IsEmpty() ? CString(" ") : separator;
    int start = 0;
    for (int count = 0; start >= 0; ++count) {
        // The loop ends only when Tokenize makes start negative; this bound turns a scan that
        // stops advancing into a failure instead of a hang.
        FUZZ_CHECK(count <= text.GetLength());
        text.Tokenize(delimiters, start);
    }
}

// Takes text by value because the replacement edits it in place.
void CheckReplacing(CStringEx text, const CString& word, const CString& replacement)
{
    const int length = text.GetLength();
    const int count = text.ReplaceWholeWord(word, replacement);
    FUZZ_CHECK(count >= 0);
    // Replacing "a" by "xyz" twice in "a b a" must give 5 + 2 * (3 - 1) = 9 characters.
    FUZZ_CHECK(text.GetLength() == length + count * (replacement.GetLength() - word.GetLength()));
}

void CheckNumbers(double value, int decimals, CString label)
{
    const CString text = FormatDouble(value, decimals);
    // Half a unit of the last decimal, 0.005 for two decimals, plus a relative term for the
    // limited precision of large doubles. Infinities and NaN are formatted but not compared, since
    // their difference is NaN and would fail.
    if (std::isfinite(value))
        FUZZ_CHECK(std::fabs(ParseDoubleInCLocale(text, nullptr) - value) <= 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-15);
    ScaleNumberInLabel(label, value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    // Keeps decimals within 0 to 15.
    const int decimals = input.TakeByte() % 16;
    const double value = input.TakeDouble();
    const CStringEx text(CString(input.TakeText(kSeparator)));
    const CString word(input.TakeText(kSeparator));
    const CString replacement(input.TakeText(kSeparator));

    CheckSplitting(text, word);
    CheckReplacing(text, word, replacement);
    CheckNumbers(value, decimals, text);
    const CPath path(text);
    // Runs from -1 through the count itself, so an index just outside each end is asked for too.
    for (int i = -1; i <= path.GetDirectoryPartCount(); ++i)
        path.GetDirectoryPart(i);
    AddPathSeparator(text, !word.IsEmpty());
    return 0;
}
