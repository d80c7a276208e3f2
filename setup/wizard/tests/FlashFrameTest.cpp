/*
 * Checks how a Flash frame finds its movie, reads the frame size from the file header and behaves
 * when no player can run. MovieHeader builds a small uncompressed movie and Compressed turns it
 * into the zlib form, so both storage forms describe the same 550 x 400 frame. The movie is
 * written to the dialog folder before load, since the fill in there already looks for it and sizes
 * the frame.
 */
#include "setup/wizard/tests/DialogText.h"
#include "setup/wizard/tests/WizardFixture.h"

#include "setup/engine/EngineState.h"
#include "setup/wizard/FlashFrame.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

namespace {

// A movie header written bit by bit: signature, version 10, the file length, the frame
// rectangle (Nbits 15, Xmin 0, Xmax 11000, Ymin 0, Ymax 8000 twips), frame rate and count:
// 21 bytes, padded with zero bytes to 25.
std::string MovieHeader()
{
    std::vector<bool> bits;
    // Writes the lowest count bits of value, highest bit first, as the rectangle is packed without
    // regard to byte borders.
    const auto put = [&](std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits.push_back(((value >> i) & 1U) != 0);
    };
    // The width of the fields, 15, takes 5 bits and the four fields 15 bits each: 65 bits, padded
    // to 72, or 9 bytes. With 8 bytes before and 4 after, that makes the 21 checked below. At 20
    // twips a pixel, 11000 x 8000 is 550 x 400.
    put(15, 5);
    for (std::uint32_t field : {0U, 11000U, 0U, 8000U})
        put(field, 15);
    while (bits.size() % 8 != 0)
        bits.push_back(false);
    std::string bytes = "FWS";
    bytes += '\x0A';
    // The length is little-endian, 0x19 = 25, and counts the padding added at the end. The
    // explicit 4 is needed because the constructor would otherwise stop at the first zero byte.
    bytes += std::string("\x19\x00\x00\x00", 4);
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        unsigned byte = 0;
        for (std::size_t b = 0; b < 8; ++b)
            byte = (byte << 1) | (bits[i + b] ? 1U : 0U);
        bytes += static_cast<char>(byte);
    }
    bytes += std::string("\x00\x18\x01\x00", 4);
    EXPECT_EQ(bytes.size(), 21U);
    return bytes + std::string(4, '\0');
}

// Packs all but the first 8 bytes, which stay readable in a compressed movie. The length field is
// copied unchanged and so still gives the unpacked size, 25.
std::string Compressed(const std::string& movie)
{
    const std::string body = movie.substr(8);
    // Goes in as the room available and comes back as the bytes really written, hence the resize
    // after the call.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()));
    packed.resize(size);
    return "CWS" + movie.substr(3, 5) + packed;
}

class FlashFrameTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }

    void writeMovie(const std::string& name, const std::string& bytes) { writeHostFile(drive() / "Temp" / "Setup" / name, bytes); }

    // Loads a dialog with one frame of 200 x 100 at (10, 10); the properties given are added to
    // its design and must end with a line break.
    TPoolTemplate& load(const std::string& properties)
    {
        EXPECT_NE(TheDialogEngine().loadDialog("1", writeDialog("page", DialogText(Child("Flash1", "TFlashFrame",
                                                                             "    Tag = 1\n    Left = 10\n    Top = 10\n    Width = 200\n    Height = 100\n"
                                                                                 + properties)))),
            -1);
        FillDialogFromVariables("1");
        return *TheDialogEngine().getDialog("1", true);
    }
};

TEST_F(FlashFrameTest, TheFrameSizeComesFromTheHeaderStoredOrCompressed)
{
    const std::string movie = MovieHeader();
    std::string damaged = Compressed(movie);
    // Byte 10 lies behind the 8 plain bytes and the 2 bytes of the zlib header, so the signature
    // stays valid and the packed data itself is damaged.
    damaged[10] = static_cast<char>(damaged[10] ^ 0x5A);
    // An empty rectangle packs into fewer bytes than it holds.
    const std::string empty = Compressed(movie.substr(0, 8) + std::string(17, '\0'));
    // Makes sure the case is a real one: the file is shorter than the 25 bytes its header states,
    // and must still be accepted because that length is the unpacked one.
    ASSERT_LT(empty.size(), 25U);
    // The movie cut to 24 bytes is one short of its stated 25 and gives no size. An empty
    // rectangle is different: it gives a size of 0 x 0. The signature ZWS is not read.
    const std::pair<std::string, std::optional<CSize>> cases[] = {
        {movie, CSize(550, 400)},
        {Compressed(movie), CSize(550, 400)},
        {empty, CSize(0, 0)},
        {"ZWS" + movie.substr(3), std::nullopt},
        {movie.substr(0, 24), std::nullopt},
        {damaged, std::nullopt},
    };
    for (const auto& [bytes, size] : cases) {
        writeMovie("movie.swf", bytes);
        EXPECT_EQ(ReadSwfFrameSize("C:\\Temp\\Setup\\movie.swf"), size) << bytes.substr(0, 3) << " " << bytes.size();
    }
    EXPECT_EQ(ReadSwfFrameSize("C:\\Temp\\Setup\\missing.swf"), std::nullopt);
}

TEST_F(FlashFrameTest, WithoutAPlayerTheFrameSaysSoTakesTheMoviesSizeAndTouchesNoSystemFile)
{
    writeMovie("movie.swf", MovieHeader());
    TPoolTemplate& dialog = load("    AutoSize = True\n    AutoScale = False\n");
    FormComponent& frame = *dialog.component("Flash1");
    EXPECT_EQ(dialog.getComponentPropertyText("Flash1", "Caption"), "Unable to play Flash movie");
    // AutoSize keeps the corner at (10, 10) and takes the size of the movie: 10 + 550 = 560 and 10
    // + 400 = 410.
    EXPECT_EQ(frame.bounds(), CRect(10, 10, 560, 410));
    CRect window;
    frame.window()->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(550, 400));
    EXPECT_EQ(ShippedFlashPath(), "C:\\Temp\\Setup\\flash.ocx");
    // Without AutoScale the control is 2 pixels smaller than the frame each way, 548 x 398.
    EXPECT_EQ(TFlashFrame(frame).controlRect(ReadSwfFrameSize("C:\\Temp\\Setup\\movie.swf")), CRect(0, 0, 548, 398));
    // Walks the Windows folder of the test drive to show that no file with "flash" in its name was
    // put there.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drive() / "Windows"))
        EXPECT_EQ(entry.path().filename().string().find("flash"), std::string::npos) << entry.path();
}

TEST_F(FlashFrameTest, TheLanguagesMovieComesFirstAndNoMovieAsksForOne)
{
    TheEngineState().languageName = "German";
    // Only the movie for the language exists, and it is a compressed one, so the size proves that
    // both are handled.
    writeMovie("movie.German.swf", Compressed(MovieHeader()));
    TPoolTemplate& dialog = load("    AutoSize = True\n");
    EXPECT_EQ(dialog.component("Flash1")->bounds().Size(), CSize(550, 400));
    // With AutoScale the control fills the frame.
    EXPECT_EQ(TFlashFrame(*dialog.component("Flash1")).controlRect(CSize(550, 400)), CRect(0, 0, 550, 400));

    // Starts again with an empty engine, so the host has to be created again before the next load.
    ResetDialogEngine();
    TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    std::filesystem::remove(drive() / "Temp" / "Setup" / "movie.German.swf");
    TPoolTemplate& empty = load("");
    EXPECT_EQ(empty.getComponentPropertyText("Flash1", "Caption"), "Add a movie.swf file to your project to display it here.");
    // With no movie to take a size from, the frame keeps the 200 x 100 of its design.
    EXPECT_EQ(empty.component("Flash1")->bounds().Size(), CSize(200, 100));
}

} // namespace
