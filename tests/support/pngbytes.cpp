// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pngbytes.h"

#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Deflate's bits, least significant first; its Huffman codes go most
// significant bit first.
class BitWriter
{
public:
    void put(quint32 bits, int count)
    {
        m_pending |= quint64(bits) << m_count;
        m_count += count;
        for (; m_count >= 8; m_count -= 8, m_pending >>= 8)
            m_bytes.append(char(m_pending & 0xff));
    }
    void putCode(quint32 code, int length)
    {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }
    QByteArray finish()
    {
        if (m_count > 0)
            put(0, 8 - m_count);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint64 m_pending = 0;
    int m_count = 0;
};

// Fixed Huffman codes of the deflate block.
constexpr quint32 kLiteralZero = 0x30; // 8 bits
constexpr quint32 kLength258 = 0xc5; // 8 bits
constexpr quint32 kDistanceOne = 0; // 5 bits
constexpr quint32 kEndOfBlock = 0; // 7 bits

} // namespace

namespace PngBytes {

QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    return bigEndian(quint32(data.size())) + body + bigEndian(crc32(body));
}

QByteArray blank(int side)
{
    // Every row is its filter byte and its pixels, all zero: one literal
    // zero, then back references of 258 bytes to it.
    const qint64 raw = qint64(side) * (1 + qint64(side) * 4);
    BitWriter bits;
    bits.put(1, 1); // the last block
    bits.put(1, 2); // with fixed codes
    bits.putCode(kLiteralZero, 8);
    qint64 left = raw - 1;
    for (; left >= 258; left -= 258) {
        bits.putCode(kLength258, 8);
        bits.putCode(kDistanceOne, 5);
    }
    for (; left > 0; --left)
        bits.putCode(kLiteralZero, 8);
    bits.putCode(kEndOfBlock, 7);
    // Adler-32 of zeros: the sum stays 1, the sum of sums is the count.
    const quint32 adler = (quint32(raw % 65521) << 16) | 1u;
    const QByteArray zlib = QByteArray("\x78\x01", 2) + bits.finish() + bigEndian(adler);

    const QByteArray header = bigEndian(quint32(side)) + bigEndian(quint32(side))
        + QByteArray("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
}

}
