#pragma once
// The variable-length LZW code stream of GIF image data: codes of 3 to 12 bits packed least
// significant bit first into data sub-blocks of at most 255 bytes, with clear and end codes.

#include "platform/win32/WinTypes.h"

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

class CImage;

// A GIF file's bytes through a buffer of 16 KiB.
class CGifByteReader {
public:
    explicit CGifByteReader(FILE* file) : m_file(file) {}

    // The next byte; -1 once the file has ended.
    int Next();
    // False when the file ends first.
    bool Read(BYTE* bytes, std::size_t count);

private:
    FILE* m_file;
    std::array<BYTE, 16384> m_buffer{};
    std::size_t m_length = 0;
    std::size_t m_position = 0;
};

class CGifLzwDecoder {
public:
    enum EResult {
        COMPLETE,     // every line was given
        ENDED_EARLY,  // an end code, the data's end, a bad code or a bad code size first
        END_OF_FILE,  // the file ended inside the data
    };
    // Takes each full line; answers false when it wants no more.
    using TLineSink = std::function<bool(const std::vector<BYTE>& line)>;

    EResult Decode(CGifByteReader& reader, int minimumCodeSize, int width, const TLineSink& sink);

private:
    static constexpr int kLargestCodeSize = 12;
    static constexpr int kTableSize = 1 << kLargestCodeSize;
    // The next code; -1 when the file ends, -2 when the data ends.
    int ReadCode(CGifByteReader& reader);

    std::array<WORD, kTableSize> m_prefix{};
    std::array<BYTE, kTableSize> m_suffix{};
    std::array<BYTE, kTableSize> m_stack{};
    int m_codeSize = 0;
    int m_blockLeft = 0;
    DWORD m_bits = 0;
    int m_bitCount = 0;
    bool m_dataEnded = false;
};

// The compress form of the LZW encoder: strings found through a hash table of 5003 entries
// with a secondary probe, the table cleared when it reaches 4096 codes.
class CGifLzwEncoder {
public:
    // The image's pixels from the top row down, as data sub-blocks and their terminator.
    // False when the stream reports a write error.
    bool Encode(FILE* file, int initialCodeSize, const CImage& image);

private:
    static constexpr int kHashSize = 5003;
    static constexpr int kLargestCode = 4096;
    static constexpr int kLargestPacket = 254;

    void ClearHash();
    // The string of the prefix code extended by the pixel: found, or the prefix's code output
    // and the pixel starting the next string.
    void AddPixel(int pixel, int& prefix);
    void Output(int code);
    void PutByte(BYTE byte);
    void FlushPacket();

    std::array<LONG, kHashSize> m_hashKeys{};
    std::array<WORD, kHashSize> m_codes{};
    std::array<BYTE, kLargestPacket> m_packet{};
    int m_packetLength = 0;
    FILE* m_file = nullptr;
    DWORD m_bits = 0;
    int m_bitCount = 0;
    int m_initialBits = 0;
    int m_codeBits = 0;
    int m_largestCode = 0;
    int m_clearCode = 0;
    int m_endCode = 0;
    int m_nextCode = 0;
    bool m_cleared = false;
    int m_hashShift = 0;
};
