// zubdfm: converts the text form of a dialog into a dialog file.
//   zubdfm INPUT.txt OUTPUT.dfm

#include "setup/wizard/FormStreamReader.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zubdfm INPUT.txt OUTPUT.dfm\n";
        return 2;
    }
    // Binary mode hands the text to the reader with its line ends unchanged.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "zubdfm: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string text(std::istreambuf_iterator<char>(in), {});
    try {
        // The conversion is complete before the output is opened, so a text that cannot be read
        // leaves an existing dialog file untouched.
        const std::string dialog = WriteDialogFile(ReadFormText(text));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        // The flush brings out a write error, such as a full disk, while it can still be reported.
        if (!out.write(dialog.data(), static_cast<std::streamsize>(dialog.size())) || !out.flush()) {
            std::cerr << "zubdfm: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "zubdfm: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
