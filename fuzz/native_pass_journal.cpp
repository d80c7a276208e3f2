// A native pass journal as the next run reads it: either it is one the engine writes, whose
// records read back the same after writing them again, or the refusal names the journal's
// file and a line of it.

#include "fuzz/FuzzSupport.h"
#include "setup/base/CommaText.h"
#include "setup/base/SetupErrors.h"
#include "setup/operations/NativePassJournal.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = "C:\\ProgramData\\R1.native.pass";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const NativePassJournalText journal = ReadNativePassJournal(bytes, path);
        const NativeLogSet& records = journal.records;
        FUZZ_CHECK(records.shortest() == records.longest());
        std::string again = std::string(bytes.substr(0, bytes.find("\r\n") + 2));
        for (std::size_t i = 0; i < records.shortest(); ++i) {
            again += WriteCommaText({"record", records.lists[NativeLogSet::Elements][i], records.lists[NativeLogSet::Data][i],
                         records.lists[NativeLogSet::Weight][i], records.lists[NativeLogSet::Bitness][i]})
                + "\r\n";
        }
        const NativePassJournalText reread = ReadNativePassJournal(again, path);
        FUZZ_CHECK(reread.records.lists == records.lists);
        FUZZ_CHECK(reread.journal.base == journal.journal.base);
    } catch (const SetupError& refused) {
        FUZZ_CHECK(std::string_view(refused.what()).starts_with("The journal of an interrupted setup is damaged: " + path + ", line "));
    }
    return 0;
}
