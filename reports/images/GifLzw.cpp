/*
 * Decodes and encodes the LZW pixel data of a GIF image. The decoder unpacks length-prefixed
 * blocks into codes, expands each through a prefix and suffix table and hands full lines to the
 * sink. The encoder goes from rows of pixels to codes, found by hash and packed into blocks. Both
 * sides count table entries to know when codes get a bit wider, so they must stay in step. Encode
 * sets up its whole state, but Decode does not reset the pending bits and block count, so each
 * image needs its own decoder.
 */
#include "reports/images/GifLzw.h"

#include "reports/images/Image.h"

#include <algorithm>

// The buffer reads ahead, so the file's own position is past the bytes handed out, and whatever
// follows must be read through the same reader.
int CGifByteReader::Next()
{
    if (m_position == m_length) {
        m_length = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
        m_position = 0;
        if (m_length == 0)
            return -1;
    }
    return m_buffer[m_position++];
}

bool CGifByteReader::Read(BYTE* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int byte = Next();
        if (byte < 0)
            return false;
        bytes[i] = static_cast<BYTE>(byte);
    }
    return true;
}

// Returns -1 at the end of the file and -2 once a zero-length block has closed the data. Codes lie
// lowest bit first and may cross bytes and blocks: for 9-bit codes, bytes 0x01 and 0x03 make
// 0x301, giving code 257 and leaving 7 bits for the next.
int CGifLzwDecoder::ReadCode(CGifByteReader& reader)
{
    while (m_bitCount < m_codeSize) {
        if (m_blockLeft == 0) {
            if (m_dataEnded)
                return -2;
            const int length = reader.Next();
            if (length < 0)
                return -1;
            if (length == 0) {
                m_dataEnded = true;
                return -2;
            }
            m_blockLeft = length;
        }
        const int byte = reader.Next();
        if (byte < 0)
            return -1;
        --m_blockLeft;
        m_bits |= static_cast<DWORD>(byte) << m_bitCount;
        m_bitCount += 8;
    }
    const int code = static_cast<int>(m_bits & ((1U << m_codeSize) - 1));
    m_bits >>= m_codeSize;
    m_bitCount -= m_codeSize;
    return code;
}

CGifLzwDecoder::EResult CGifLzwDecoder::Decode(CGifByteReader& reader, int minimumCodeSize, int width,
                                               const TLineSink& sink)
{
    // A code size of 9 would make literals above 255.
    if (minimumCodeSize < 2 || minimumCodeSize > 8 || width < 1)
        return ENDED_EARLY;
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    int nextCode = clearCode + 2;
    int top = 1 << (minimumCodeSize + 1);
    m_codeSize = minimumCodeSize + 1;
    int previous = -1;
    int first = 0;
    std::vector<BYTE> line(static_cast<std::size_t>(width));
    std::size_t filled = 0;
    for (;;) {
        int code = ReadCode(reader);
        if (code == -1)
            return END_OF_FILE;
        if (code == -2)
            return ENDED_EARLY;
        if (code == endCode) {
            // The line begun is given, the rest of it 0.
            if (filled > 0) {
                std::fill(line.begin() + static_cast<std::ptrdiff_t>(filled), line.end(), 0);
                sink(line);
            }
            return ENDED_EARLY;
        }
        if (code == clearCode) {
            m_codeSize = minimumCodeSize + 1;
            nextCode = clearCode + 2;
            top = 1 << m_codeSize;
            previous = -1;
            continue;
        }
        int depth = 0;
        if (previous < 0) {
            // The first code after a clear is a literal.
            if (code >= nextCode)
                code = 0;
            first = code;
            previous = code;
            m_stack[depth++] = static_cast<BYTE>(code);
        } else {
            const int current = code;
            if (code > nextCode)
                return ENDED_EARLY;
            // This code names the entry about to be made: the previous string followed by its own
            // first pixel. After "AB" it stands for "ABA", and the last pixel is pushed first
            // because the stack is emptied backwards.
            if (code == nextCode) {
                m_stack[depth++] = static_cast<BYTE>(first);
                code = previous;
            }
            while (code >= clearCode) {
                if (depth == kTableSize)
                    return ENDED_EARLY;
                m_stack[depth++] = m_suffix[code];
                code = m_prefix[code];
            }
            if (depth == kTableSize)
                return ENDED_EARLY;
            first = code;
            m_stack[depth++] = static_cast<BYTE>(code);
            if (nextCode < kTableSize) {
                m_prefix[nextCode] = static_cast<WORD>(previous);
                m_suffix[nextCode] = static_cast<BYTE>(first);
                ++nextCode;
                // The width grows as soon as the next entry needs another bit: after entry 511 is
                // made, codes are read with 10 bits.
                if (nextCode >= top && m_codeSize < kLargestCodeSize) {
                    ++m_codeSize;
                    top <<= 1;
                }
            }
            previous = current;
        }
        while (depth > 0) {
            line[filled++] = m_stack[--depth];
            if (filled == line.size()) {
                filled = 0;
                // The sink decides when the picture is full, by returning false.
                if (!sink(line))
                    return COMPLETE;
            }
        }
    }
}

void CGifLzwEncoder::ClearHash()
{
    m_hashKeys.fill(-1);
}

void CGifLzwEncoder::PutByte(BYTE byte)
{
    m_packet[m_packetLength++] = byte;
    if (m_packetLength == kLargestPacket)
        FlushPacket();
}

void CGifLzwEncoder::FlushPacket()
{
    // A written length of 0 would end the image data, so an empty packet must not go out.
    if (m_packetLength == 0)
        return;
    std::fputc(m_packetLength, m_file);
    std::fwrite(m_packet.data(), 1, static_cast<std::size_t>(m_packetLength), m_file);
    m_packetLength = 0;
}

void CGifLzwEncoder::Output(int code)
{
    m_bits |= static_cast<DWORD>(code) << m_bitCount;
    m_bitCount += m_codeBits;
    while (m_bitCount >= 8) {
        PutByte(static_cast<BYTE>(m_bits & 0xFF));
        m_bits >>= 8;
        m_bitCount -= 8;
    }
    // The code size follows the codes the decoder will have made once it has read this one.
    if (m_nextCode > m_largestCode || m_cleared) {
        if (m_cleared) {
            m_codeBits = m_initialBits;
            m_largestCode = (1 << m_codeBits) - 1;
            m_cleared = false;
        } else {
            ++m_codeBits;
            // At 12 bits the limit is kLargestCode, which AddPixel never lets m_nextCode pass, so
            // the width stops growing.
            m_largestCode = m_codeBits == 12 ? kLargestCode : (1 << m_codeBits) - 1;
        }
    }
    if (code == m_endCode) {
        while (m_bitCount > 0) {
            PutByte(static_cast<BYTE>(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
        FlushPacket();
    }
}

void CGifLzwEncoder::AddPixel(int pixel, int& prefix)
{
    // The prefix stays below 4096, so each pair has its own key: pixel 3 after prefix 258 gives
    // 12288 + 258 = 12546.
    const LONG key = (static_cast<LONG>(pixel) << 12) + prefix;
    int slot = (pixel << m_hashShift) ^ prefix;
    bool found = m_hashKeys[slot] == key;
    if (!found && m_hashKeys[slot] >= 0) {
        // For slot 0 a step of kHashSize would come back to the same slot for ever, hence 1.
        const int step = slot == 0 ? 1 : kHashSize - slot;
        do {
            slot -= step;
            if (slot < 0)
                slot += kHashSize;
            found = m_hashKeys[slot] == key;
        } while (!found && m_hashKeys[slot] >= 0);
    }
    if (found) {
        prefix = m_codes[slot];
        return;
    }
    Output(prefix);
    prefix = pixel;
    if (m_nextCode < kLargestCode) {
        m_codes[slot] = static_cast<WORD>(m_nextCode++);
        m_hashKeys[slot] = key;
    } else {
        // The table is full. m_cleared is set before Output, which sends the clear code at the old
        // width and only then returns to the initial one.
        ClearHash();
        m_nextCode = m_clearCode + 2;
        m_cleared = true;
        Output(m_clearCode);
    }
}

bool CGifLzwEncoder::Encode(FILE* file, int initialCodeSize, const CImage& image)
{
    m_file = file;
    m_packetLength = 0;
    m_bits = 0;
    m_bitCount = 0;
    m_initialBits = initialCodeSize + 1;
    m_codeBits = m_initialBits;
    m_largestCode = (1 << m_codeBits) - 1;
    m_clearCode = 1 << initialCodeSize;
    m_endCode = m_clearCode + 1;
    m_nextCode = m_clearCode + 2;
    m_cleared = false;
    // 8 less the doublings that bring the table's size to 65536.
    m_hashShift = 8;
    for (int size = kHashSize; size < 65536; size *= 2)
        --m_hashShift;
    ClearHash();
    Output(m_clearCode);

    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int bits = image.GetBitsPerPixel();
    const int mask = (1 << bits) - 1;
    int prefix = -1;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom row first, while the GIF data starts at the top.
        const BYTE* row = image.GetBits() + static_cast<std::size_t>(height - 1 - y) * image.GetRowSize();
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            const int pixel = (row[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & mask;
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            AddPixel(pixel, prefix);
        }
    }
    Output(prefix);
    Output(m_endCode);
    std::fputc(0, m_file);
    // The writes are not checked one by one; the stream's error flag stays set, so a failed one
    // shows here.
    return std::fflush(m_file) == 0 && std::ferror(m_file) == 0;
}
