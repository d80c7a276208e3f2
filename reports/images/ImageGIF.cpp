/*
 * Reads the first picture of a GIF into an 8-bit image and writes an image of up to 8 bits as a
 * GIF89a file with one picture. Decode walks the blocks in file order, keeping transparency and
 * delay from graphic control extensions until an image descriptor comes. It then creates the
 * block, sets the palette and lets CGifLzwDecoder deliver lines, which CGifRowOrder assigns to
 * rows. Encode collects everything before the pixel codes in one buffer, then leaves the codes to
 * CGifLzwEncoder.
 */
#include "reports/images/ImageGIF.h"

#include "reports/images/GifLzw.h"
#include "reports/images/ImageStream.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr BYTE kExtensionIntroducer = '!';
constexpr BYTE kImageSeparator = ',';
constexpr BYTE kTrailer = ';';
constexpr BYTE kGraphicControlLabel = 0xF9;
constexpr int kPaletteEntries = 256;

// A colour table of 2^((flags & 7) + 1) red, green, blue triples.
bool ReadColorTable(CGifByteReader& reader, BYTE flags, std::vector<BYTE>& table)
{
    // Flags ending in 0 give 2 entries or 6 bytes; ending in 7 they give 256 entries or 768 bytes.
    table.assign(3 * (std::size_t{2} << (flags & 7)), 0);
    return reader.Read(table.data(), table.size());
}

// Skips data sub-blocks up to their terminator; false when the file ends first.
bool SkipSubBlocks(CGifByteReader& reader)
{
    for (;;) {
        const int length = reader.Next();
        // Zero is the terminator and -1 the end of the file, so one test leaves the loop for both.
        if (length <= 0)
            return length == 0;
        for (int i = 0; i < length; ++i) {
            if (reader.Next() < 0)
                return false;
        }
    }
}

// The picture rows in the order the lines come: top down, or in the four interlace passes.
class CGifRowOrder {
public:
    CGifRowOrder(int height, bool interlaced) : m_height(height), m_interlaced(interlaced) {}

    int Row() const { return m_row; }
    // False once every row has had its line.
    bool Advance()
    {
        if (!m_interlaced)
            return ++m_row < m_height;
        m_row += kPasses[m_pass].step;
        // A loop, since a low picture can skip whole passes: at height 2, row 0 is followed by 8,
        // 4 and 2, which are outside, and then by row 1. At height 10 the order is 0, 8, 4, 2, 6,
        // 1, 3, 5, 7, 9.
        while (m_row >= m_height) {
            // Once this has answered false, neither Row nor Advance may be used again: the row is
            // outside the picture and m_pass is past the table.
            if (++m_pass == 4)
                return false;
            m_row = kPasses[m_pass].start;
        }
        return true;
    }

private:
    struct TPass {
        int start, step;
    };
    static constexpr TPass kPasses[4] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    int m_height;
    bool m_interlaced;
    int m_row = 0;
    int m_pass = 0;
};

} // namespace

int CImageGIF::Decode(FILE* file)
{
    CGifByteReader reader(file);
    BYTE screen[13];
    if (!reader.Read(screen, sizeof screen) || screen[0] != 'G' || screen[1] != 'I' || screen[2] != 'F' ||
        screen[3] != '8')
        return 0;
    std::vector<BYTE> table;
    if ((screen[10] & 0x80) != 0 && !ReadColorTable(reader, screen[10], table))
        return 0;
    SetTransparentIndex(-1);
    for (;;) {
        const int introducer = reader.Next();
        if (introducer == kExtensionIntroducer) {
            const int label = reader.Next();
            if (label == kGraphicControlLabel) {
                BYTE control[4];
                // The first byte is the sub-block's length, which must be 4. The terminator after
                // it is left for SkipSubBlocks below.
                if (reader.Next() != sizeof control || !reader.Read(control, sizeof control))
                    return 1;
                if ((control[0] & 1) != 0)
                    SetTransparentIndex(control[3]);
                SetFrameDelay(ReadLittle16(control + 1));
            }
            if (label < 0 || !SkipSubBlocks(reader))
                return 1;
            continue;
        }
        // The trailer, the file's end or an unknown byte stops the search. No block exists yet, so
        // ReadFile still reports failure through its IsValid test.
        if (introducer != kImageSeparator)
            return 1;

        BYTE descriptor[9];
        if (!reader.Read(descriptor, sizeof descriptor))
            return 0;
        // A local colour table replaces the global one in the same vector, which is enough because
        // decoding stops after this picture.
        if ((descriptor[8] & 0x80) != 0 && !ReadColorTable(reader, descriptor[8], table))
            return 0;
        const int width = ReadLittle16(descriptor + 4);
        const int height = ReadLittle16(descriptor + 6);
        // Always 8 bits, whatever the table's size, so that a decoded line can be copied as one
        // byte a pixel.
        if (Create(width, height, 8) == nullptr)
            return 0;
        // No colour table counts as one of no entries: the palette stays black, or with a
        // transparent index turns white.
        const std::size_t entries = table.size() / 3;
        bool hasWhite = false;
        for (std::size_t i = 0; i < entries; ++i)
            hasWhite = hasWhite || (table[3 * i] == 255 && table[3 * i + 1] == 255 && table[3 * i + 2] == 255);
        if (GetTransparentIndex() >= 0) {
            // Padded with white to 256 entries; with no white at all the last becomes white.
            table.resize(3 * kPaletteEntries, 255);
            if (entries == kPaletteEntries && !hasWhite)
                std::fill(table.end() - 3, table.end(), 255);
        }
        SetPalette(table.data(), static_cast<int>(table.size() / 3));
        const int minimumCodeSize = reader.Next();
        if (minimumCodeSize < 0)
            return 0;
        CGifRowOrder rows(height, (descriptor[8] & 0x40) != 0);
        const auto decoder = std::make_unique<CGifLzwDecoder>();
        const CGifLzwDecoder::EResult result =
            decoder->Decode(reader, minimumCodeSize, width, [&](const std::vector<BYTE>& line) {
                // Lines are placed from the bottom of the block up, as the DIB stores them;
                // GetRowSize steps over the padding.
                std::copy(line.begin(), line.end(), GetBits() + static_cast<std::size_t>(height - 1 - rows.Row()) * GetRowSize());
                return rows.Advance();
            });
        // Only a file that breaks off inside the data loses the picture. ENDED_EARLY keeps it,
        // with the rows not reached left at index 0 from Create.
        if (result == CGifLzwDecoder::END_OF_FILE) {
            Free();
            return 0;
        }
        return 1;
    }
}

int CImageGIF::Encode(FILE* file)
{
    if (GetBitsPerPixel() > 8) {
        SetLastError("GIF Images must be 8 bit or less");
        return 0;
    }
    if (file == nullptr) {
        SetLastError("Can't open GIF for writing");
        return 0;
    }
    const int bits = GetBitsPerPixel();
    const int entries = GetPaletteSize();
    int entryBits = 0;
    // Finds the power of two: 2 entries give 1, 16 give 4 and 256 give 8.
    while ((1 << entryBits) < entries)
        ++entryBits;
    std::vector<BYTE> head{'G', 'I', 'F', '8', '9', 'a'};
    AppendLittle16(head, static_cast<DWORD>(GetWidth()));
    AppendLittle16(head, static_cast<DWORD>(GetHeight()));
    // Packs the table flag, the colour depth less 1 and the table size less 1: a 4-bit image gives
    // 0x80 + 0x30 + 3 = 0xB3.
    head.push_back(static_cast<BYTE>(0x80 + ((bits - 1) << 4) + (entryBits - 1)));
    head.push_back(0);
    head.push_back(0);
    for (int i = 0; i < entries; ++i) {
        const COLORREF color = GetPaletteColor(i);
        head.insert(head.end(), {GetRValue(color), GetGValue(color), GetBValue(color)});
    }
    head.insert(head.end(), {kExtensionIntroducer, kGraphicControlLabel, 4,
                             static_cast<BYTE>(GetTransparentIndex() >= 0 ? 1 : 0)});
    AppendLittle16(head, static_cast<DWORD>(GetFrameDelay()));
    // An index of -1 is written as 255, but the flag above is then 0 and marks it as unused.
    head.insert(head.end(), {static_cast<BYTE>(GetTransparentIndex()), 0, kImageSeparator});
    AppendLittle32(head, 0);
    AppendLittle16(head, static_cast<DWORD>(GetWidth()));
    AppendLittle16(head, static_cast<DWORD>(GetHeight()));
    head.push_back(0);
    // GIF has no code size below 2, so a 1-bit image uses 2 as well.
    const int initialCodeSize = std::max(bits, 2);
    head.push_back(static_cast<BYTE>(initialCodeSize));
    const auto encoder = std::make_unique<CGifLzwEncoder>();
    // The order of the tests is the order of the file. The flush brings out write errors still
    // held back by buffering before success is reported.
    if (!WriteBytes(file, head.data(), head.size()) || !encoder->Encode(file, initialCodeSize, *this) ||
        std::fputc(kTrailer, file) == EOF || std::fflush(file) != 0) {
        SetLastError("Write Error in GIF file");
        return 0;
    }
    return 1;
}
