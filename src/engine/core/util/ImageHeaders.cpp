#include "engine/core/util/ImageHeaders.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Velira::ImageHeaders {

namespace {

// A bounds-checked view of the file's bytes.
class Bytes
{
public:
    Bytes(const uchar* data, qint64 size) : data(data), size(size > 0 ? quint64(size) : 0) {}

    bool Has(quint64 at, quint64 count) const { return count <= size && at <= size - count; }
    quint64 Size() const { return size; }
    const uchar* At(quint64 at) const { return data + at; }
    quint32 U8(quint64 at) const { return data[at]; }
    quint32 Le16(quint64 at) const { return quint32(data[at]) | quint32(data[at + 1]) << 8; }
    quint32 Le32(quint64 at) const { return Le16(at) | Le16(at + 2) << 16; }
    quint32 Be16(quint64 at) const { return quint32(data[at]) << 8 | quint32(data[at + 1]); }
    quint32 Be32(quint64 at) const { return Be16(at) << 16 | Be16(at + 2); }
    bool Is(quint64 at, const char* text) const
    {
        const quint64 length = std::strlen(text);
        return Has(at, length) && std::memcmp(data + at, text, length) == 0;
    }

private:
    const uchar* data;
    quint64 size;
};

void Take(DeclaredSize& declared, quint64 width, quint64 height, quint64 bits)
{
    const quint64 pixels = width * height; // each side is 32 bits at most
    declared.pixels = std::max(declared.pixels, pixels);
    declared.bitsPerPixel = std::max(declared.bitsPerPixel, bits);
}

// GIF: the logical screen, and every image descriptor (a frame is decoded at its own size).
bool ReadGif(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(0, 13) || !(in.Is(0, "GIF87a") || in.Is(0, "GIF89a")))
        return false;
    Take(declared, in.Le16(6), in.Le16(8), 8);
    quint64 at = 13;
    if (in.U8(10) & 0x80)
        at += 3ull << ((in.U8(10) & 7) + 1);
    const auto skipSubBlocks = [&in, &at]() {
        while (in.Has(at, 1)) {
            const quint32 length = in.U8(at);
            ++at;
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    bool frame = false;
    while (in.Has(at, 1)) {
        const quint32 block = in.U8(at++);
        if (block == 0x3B) // trailer
            break;
        if (block == 0x21) {
            if (!in.Has(at, 1))
                return frame;
            ++at; // the label
            // A file cut inside its blocks declares what it declared up to there.
            if (!skipSubBlocks())
                return frame;
        } else if (block == 0x2C) {
            if (!in.Has(at, 9))
                return frame;
            Take(declared, in.Le16(at + 4), in.Le16(at + 6), 8);
            frame = true;
            const quint32 flags = in.U8(at + 8);
            at += 9;
            if (flags & 0x80)
                at += 3ull << ((flags & 7) + 1);
            if (!in.Has(at, 1))
                return true;
            ++at; // the code size
            if (!skipSubBlocks())
                return true;
        } else {
            break; // what follows no decoder reads
        }
    }
    return frame;
}

bool ReadDds(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(0, 128) || !in.Is(0, "DDS "))
        return false;
    Take(declared, in.Le32(16), in.Le32(12), 32);
    return true;
}

bool ReadSgi(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(0, 512) || in.Be16(0) != 474)
        return false;
    const quint64 channels = std::max<quint32>(1, in.Be16(10));
    const quint64 bytesPerChannel = std::max<quint32>(1, in.U8(3));
    Take(declared, in.Be16(6), in.Be16(8), std::max<quint64>(32, channels * bytesPerChannel * 8));
    return true;
}

// IFF (ILBM and PBM): the bitmap header chunk of the form.
bool ReadIff(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(0, 12) || !in.Is(0, "FORM"))
        return false;
    quint64 at = 12;
    while (in.Has(at, 8)) {
        const quint64 length = in.Be32(at + 4);
        if (in.Is(at, "BMHD")) {
            if (length < 4 || !in.Has(at + 8, 4))
                return false;
            Take(declared, in.Be16(at + 8), in.Be16(at + 10), 32);
            return true;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

// MNG: every embedded PNG or JNG header; the frame size of MHDR is never allocated whole.
bool ReadMng(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(0, 8) || !in.Is(1, "MNG"))
        return false;
    bool image = false;
    quint64 at = 8;
    while (in.Has(at, 12)) {
        const quint64 length = in.Be32(at);
        if ((in.Is(at + 4, "IHDR") || in.Is(at + 4, "JHDR")) && length >= 8 && in.Has(at + 8, 8)) {
            Take(declared, in.Be32(at + 8), in.Be32(at + 12), 64);
            image = true;
        }
        at += 12 + length;
    }
    return image;
}

// A JPEG 2000 code stream at at: the image area of its size marker, each component decoded into
// 32 bits a pixel.
bool ReadCodeStream(const Bytes& in, quint64 at, DeclaredSize& declared)
{
    if (!in.Has(at, 42) || in.Be16(at) != 0xFF4F || in.Be16(at + 2) != 0xFF51)
        return false;
    const quint64 width = in.Be32(at + 8);
    const quint64 height = in.Be32(at + 12);
    const quint64 left = in.Be32(at + 16);
    const quint64 top = in.Be32(at + 20);
    const quint64 components = std::max<quint32>(1, in.Be16(at + 40));
    Take(declared, width > left ? width - left : 0, height > top ? height - top : 0, 32 * components);
    return true;
}

// JP2: the image header box and the code stream box.
bool ReadJp2(const Bytes& in, DeclaredSize& declared)
{
    bool found = false;
    // The boxes of the file, and those of its header box.
    const auto walk = [&](quint64 at, quint64 end, auto& self) -> void {
        while (at < end && in.Has(at, 8)) {
            quint64 length = in.Be32(at);
            quint64 head = 8;
            if (length == 1) {
                if (!in.Has(at, 16))
                    return;
                length = quint64(in.Be32(at + 8)) << 32 | in.Be32(at + 12);
                head = 16;
            } else if (length == 0) {
                length = end - at;
            }
            if (length < head || length > end - at)
                return;
            if (in.Is(at + 4, "jp2h")) {
                self(at + head, at + length, self);
            } else if (in.Is(at + 4, "ihdr") && length >= head + 14) {
                const quint64 components = std::max<quint32>(1, in.Be16(at + head + 8));
                Take(declared, in.Be32(at + head + 4), in.Be32(at + head), 32 * components);
                found = true;
            } else if (in.Is(at + 4, "jp2c")) {
                found = ReadCodeStream(in, at + head, declared) || found;
            }
            at += length;
        }
    };
    walk(0, in.Size(), walk);
    return found;
}

// PICT: the picture frame after the 512-byte file header.
bool ReadPict(const Bytes& in, DeclaredSize& declared)
{
    if (!in.Has(512, 10))
        return false;
    const auto side = [](quint32 low, quint32 high) {
        const qint32 from = qint16(quint16(low));
        const qint32 to = qint16(quint16(high));
        return quint64(to > from ? to - from : 0);
    };
    Take(declared, side(in.Be16(514 + 2), in.Be16(514 + 6)), side(in.Be16(514), in.Be16(514 + 4)), 32);
    return true;
}

// WBMP: a type, a header byte, then width and height as multi-byte integers.
bool ReadWbmp(const Bytes& in, DeclaredSize& declared)
{
    quint64 at = 0;
    const auto number = [&in, &at](quint64& value) {
        value = 0;
        for (int i = 0; i < 5; ++i) {
            if (!in.Has(at, 1))
                return false;
            const quint32 byte = in.U8(at++);
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0)
                return true;
        }
        return false;
    };
    quint64 type = 0;
    quint64 width = 0;
    quint64 height = 0;
    if (!number(type) || !in.Has(at, 1))
        return false;
    ++at;
    if (!number(width) || !number(height))
        return false;
    Take(declared, std::min<quint64>(width, 0xFFFFFFFFu), std::min<quint64>(height, 0xFFFFFFFFu), 8);
    return true;
}

// XBM: the "#define name_width n" and "#define name_height n" lines at its start.
bool ReadXbm(const Bytes& in, DeclaredSize& declared)
{
    const quint64 length = std::min<quint64>(in.Size(), 4096);
    const QByteArray text(reinterpret_cast<const char*>(in.At(0)), qsizetype(length));
    const auto value = [&text](const char* suffix) -> qint64 {
        const qsizetype at = text.indexOf(suffix);
        if (at < 0)
            return -1;
        qsizetype from = at + qsizetype(std::strlen(suffix));
        while (from < text.size() && (text[from] == ' ' || text[from] == '\t'))
            ++from;
        qsizetype to = from;
        while (to < text.size() && text[to] >= '0' && text[to] <= '9' && to - from < 10)
            ++to;
        bool ok = false;
        const qint64 number = text.mid(from, to - from).toLongLong(&ok);
        return ok ? number : -1;
    };
    const qint64 width = value("_width");
    const qint64 height = value("_height");
    if (width < 0 || height < 0)
        return false;
    Take(declared, quint64(width), quint64(height), 8);
    return true;
}

} // namespace

bool ReadDeclaredSize(int format, const uchar* data, qint64 size, DeclaredSize& declared)
{
    declared = DeclaredSize();
    const Bytes in(data, size);
    switch (format) {
    case FIF_GIF:
        return ReadGif(in, declared);
    case FIF_DDS:
        return ReadDds(in, declared);
    case FIF_SGI:
        return ReadSgi(in, declared);
    case FIF_IFF:
        return ReadIff(in, declared);
    case FIF_MNG:
        return ReadMng(in, declared);
    case FIF_J2K:
        return ReadCodeStream(in, 0, declared);
    case FIF_JP2:
        return ReadJp2(in, declared);
    case FIF_PICT:
        return ReadPict(in, declared);
    case FIF_WBMP:
        return ReadWbmp(in, declared);
    case FIF_XBM:
        return ReadXbm(in, declared);
    case FIF_KOALA:
        // A fixed 320 x 200 picture.
        Take(declared, 320, 200, 8);
        return true;
    default:
        return false;
    }
}

bool IconLayoutFits(const uchar* data, qint64 size)
{
    const Bytes in(data, size);
    if (!in.Has(0, 6))
        return false;
    const quint64 count = in.Le16(4);
    if (count == 0 || !in.Has(6, 16 * count))
        return false;
    // The first image, after the directory: a PNG with its header chunk, or a bitmap header of 40
    // bytes followed by the palette and the pixels it declares. FreeImage allocates the bitmap by
    // the header's bit count and reads rows of that many bits into it: a count no bitmap has, or a
    // compressed bitmap, makes it write past the bitmap's memory.
    const quint64 offset = in.Le32(6 + 12);
    if (offset < 6 + 16 * count)
        return false;
    static const uchar kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.Has(offset, 8) && std::memcmp(in.At(offset), kPng, 8) == 0)
        return in.Has(offset, 33);
    if (!in.Has(offset, 40) || in.Le32(offset) != 40)
        return false;
    const qint32 width = qint32(in.Le32(offset + 4));
    // The height counts the pixel rows and the rows of the transparency mask below them.
    const qint32 height = qint32(in.Le32(offset + 8)) / 2;
    const quint32 bits = in.Le16(offset + 14);
    const bool bitmapBits = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (width <= 0 || height <= 0 || !bitmapBits || in.Le32(offset + 16) != 0)
        return false;
    const quint64 palette = bits <= 8 ? 4ull << bits : 0;
    const quint64 rowBytes = (quint64(width) * bits + 31) / 32 * 4;
    return in.Has(offset + 40, palette + rowBytes * quint64(height));
}

bool TargaLayoutFits(const uchar* data, qint64 size)
{
    const Bytes in(data, size);
    if (!in.Has(0, 18))
        return false;
    const quint64 idLength = in.U8(0);
    const bool hasColourMap = in.U8(1) != 0;
    const quint32 imageType = in.U8(2);
    const quint64 colourMapEntries = in.Le16(5);
    const quint64 colourMapBits = in.U8(7);
    const quint64 width = in.Le16(12);
    const quint64 height = in.Le16(14);
    const quint32 depth = in.U8(16);
    const quint64 pixelBytes = (depth + 7) / 8;
    // Where the decoder starts on the pixels: past the ID field, and past the colour map as the
    // decoder of that depth measures it (that of 8 bits in whole bytes of the whole map, that of
    // 15 and 16 bits in whole bytes an entry); the decoders of 24 and 32 bits do not skip a map.
    quint64 pixelsStart = 18 + idLength;
    if (hasColourMap && depth == 8)
        pixelsStart += colourMapEntries * colourMapBits / 8;
    else if (hasColourMap && (depth == 15 || depth == 16))
        pixelsStart += colourMapEntries * ((colourMapBits + 7) / 8);
    if (!in.Has(pixelsStart, 1))
        return false;
    const quint64 pixelBytesInFile = in.Size() - pixelsStart;
    const quint64 pixels = width * height;
    const bool runLength = imageType >= 9 && imageType <= 11;
    if (!runLength) {
        // Uncompressed: every declared pixel is in the file.
        return pixelBytesInFile >= pixels * pixelBytes;
    }
    // The decoder reads through a cache of the bytes over the rows: it must hold a packet of one
    // pixel (a count byte and the pixel), and a packet covers at most 128 pixels of one row.
    const quint64 packetsPerRow = std::max<quint64>((width + 127) / 128, 1);
    if (pixelBytesInFile < packetsPerRow * height * (pixelBytes + 1))
        return false;
    // Each packet is a count byte (the top bit set for a run of one pixel value, clear for that
    // many pixels as they are), then its pixels.
    quint64 at = pixelsStart;
    for (quint64 covered = 0; covered < pixels;) {
        if (!in.Has(at, 1))
            return false;
        const quint32 packet = in.U8(at++);
        const quint64 count = (packet & 0x7f) + 1;
        const quint64 bytes = (packet & 0x80) != 0 ? pixelBytes : count * pixelBytes;
        if (count > pixels - covered || !in.Has(at, bytes))
            return false;
        at += bytes;
        covered += count;
    }
    return true;
}

bool PcxLayoutFits(const uchar* data, qint64 size)
{
    constexpr quint64 kHeaderBytes = 128;
    const Bytes in(data, size);
    if (!in.Has(0, kHeaderBytes))
        return false;
    const quint32 encoding = in.U8(2);
    const quint32 bits = in.U8(3);
    const quint32 left = in.Le16(4);
    const quint32 top = in.Le16(6);
    const quint32 right = in.Le16(8);
    const quint32 bottom = in.Le16(10);
    const quint32 planes = in.U8(65);
    const quint64 bytesPerLine = in.Le16(66);
    const bool decoded =
        (planes == 1 && (bits == 1 || bits == 8)) || (planes == 4 && bits == 1) || (planes == 3 && bits == 8);
    if (!decoded || encoding > 1 || left >= right || top >= bottom)
        return false;
    const quint64 width = right - left + 1;
    const quint64 height = bottom - top + 1;
    // The planes of three and four are taken from their rows at multiples of the bytes per line.
    if (bytesPerLine < (width * bits + 7) / 8)
        return false;
    // The palette of an 8-bit picture is looked for 769 bytes before the end; in a shorter file that
    // seek fails and the decoder reads the mark and the palette from the pixels' start on instead.
    constexpr qint64 kPaletteBytes = 769;
    if (planes == 1 && bits == 8 && size < kPaletteBytes && in.Has(kHeaderBytes, 1) && in.U8(kHeaderBytes) == 0x0C)
        return false;
    const quint64 lineLength = bytesPerLine * planes;
    if (encoding == 0) {
        const quint64 stride = planes == 3 ? lineLength : 2 * lineLength - 1;
        return in.Has(kHeaderBytes + (height - 1) * stride, lineLength);
    }
    // Each packet is a byte of a value (its top two bits not both set), or a count byte (the top two
    // bits set, the count in the others, 0 meaning 256) and the value repeated.
    quint64 at = kHeaderBytes;
    for (quint64 row = 0; row < height; ++row) {
        for (quint64 remaining = lineLength; remaining > 0;) {
            if (!in.Has(at, 1))
                return false;
            const quint32 packet = in.U8(at++);
            quint64 run = 1;
            if ((packet & 0xC0) == 0xC0) {
                if (!in.Has(at, 1))
                    return false;
                ++at;
                run = (packet & 0x3F) == 0 ? 256 : packet & 0x3F;
            }
            remaining -= std::min(run, remaining);
        }
    }
    return true;
}

bool PortableMapHeaderFits(const uchar* data, qint64 size)
{
    const Bytes in(data, size);
    if (!in.Has(0, 2) || in.U8(0) != 'P')
        return false;
    const quint32 kind = in.U8(1);
    // The bitmaps have a width and a height; the grey maps and pixmaps a maximum value after them.
    int numbers = 0;
    if (kind == '1' || kind == '4' || kind == 'F' || kind == 'f')
        numbers = 2;
    else if (kind == '2' || kind == '3' || kind == '5' || kind == '6')
        numbers = 3;
    else
        return false;
    const auto isDigit = [](quint32 c) { return c >= '0' && c <= '9'; };
    // Read as FreeImage reads them, one character at a time: up to the next digit everything is
    // skipped, a "#" with the rest of its line; the character that ends a number is taken with it.
    quint64 at = 2;
    const auto next = [&in, &at](quint32& c) {
        if (!in.Has(at, 1))
            return false;
        c = in.U8(at++);
        return true;
    };
    for (int i = 0; i < numbers; ++i) {
        quint32 c = 0;
        if (!next(c))
            return false;
        while (!isDigit(c)) {
            if (c == '#') {
                do {
                    if (!next(c))
                        return false;
                } while (c != '\n');
            }
            if (!isDigit(c) && !next(c))
                return false;
        }
        quint64 value = 0;
        do {
            value = value * 10 + (c - '0');
            if (value > quint64(std::numeric_limits<qint32>::max()))
                return false;
            if (!next(c))
                return false;
        } while (isDigit(c));
    }
    return true;
}

} // namespace Velira::ImageHeaders
