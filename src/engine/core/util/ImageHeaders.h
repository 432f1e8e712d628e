#pragma once

#include <QtCore/QtGlobal>

// The sizes picture files declare, read from their bytes before any decoder sees them: the image
// loading refuses a picture whose pixels would not fit before they are allocated.
namespace Velira::ImageHeaders {

// What a picture declares: the largest image its decoder allocates, in pixels, and the bits each
// pixel takes there.
struct DeclaredSize
{
    quint64 pixels = 0;
    quint64 bitsPerPixel = 0;
};

// The declared size of a picture in one of the formats whose header FreeImage cannot read on its
// own (format is a FreeImage format number: GIF, DDS, SGI, IFF, MNG, JPEG 2000 code stream and
// file, PICT, WBMP, XBM, Koala). False when the bytes do not hold the header the decoder reads, or
// for any other format.
bool ReadDeclaredSize(int format, const uchar* data, qint64 size, DeclaredSize& declared);

// Whether an icon file holds the directory and the first image that FreeImage reads, laid out as
// a sound icon lays it out (after the directory; an uncompressed bitmap of 1 to 32 bits with its
// palette and pixels in the file, or a PNG): otherwise it reads past the end of the file, or past
// the bitmap it allocated.
bool IconLayoutFits(const uchar* data, qint64 size);

// Whether a Targa file holds the pixels its header declares where FreeImage's decoder reads them:
// uncompressed, every pixel in the file; run-length encoded, at least one packet per row in its
// bytes, and packets that cover the picture's pixels exactly, none running past its last pixel and
// none cut off by the end of the file. FreeImage's run-length decoder checks a packet against the
// end of the bitmap as if its rows had no padding, so on a picture whose rows are padded a packet
// running past the last pixel writes past the bitmap it allocated.
bool TargaLayoutFits(const uchar* data, qint64 size);

// Whether a PCX file holds the pixels its header declares where FreeImage's decoder reads them: a
// layout it decodes (one plane of 1 or 8 bits, four of 1 bit, three of 8 bits), a window of at
// least two pixels each way, rows of at least the bytes a plane of the width takes, and every row
// in the file: uncompressed, each where the decoder reads it (it skips all but one byte of a row's
// length after each row of one or four planes); run-length encoded, packets giving every row its
// bytes (a run ends at the end of its row) before the end of the file. An 8-bit picture shorter
// than its palette must not mark one at the pixels' start. FreeImage reads a row's bytes past the
// end of the file from buffers it never filled: a header whose rows are far longer than its width
// has it decode pixels from uninitialised memory.
bool PcxLayoutFits(const uchar* data, qint64 size);

// Whether the numbers at the head of a portable bitmap, grey map, pixmap (P1 to P6) or float map
// (PF, Pf) each fit in FreeImage's int: the width and height, and the maximum value where the kind
// has one. FreeImage reads the digits into an int however many there are: a width past 2^31 wraps
// to a negative one, of which it allocates the bitmap by the magnitude and then writes the rows of
// a raw bitmap by the same number taken as unsigned, far past the bitmap. False too when the
// header ends before its numbers do.
bool PortableMapHeaderFits(const uchar* data, qint64 size);

} // namespace Velira::ImageHeaders
