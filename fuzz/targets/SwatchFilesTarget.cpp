/*
 * Feeds fuzz input to the colour swatch reader and checks what comes out. Run reads the bytes as
 * .aco or .ase, checks each record, writes the records out as .aco and reads that back to compare.
 * Whatever format came in, the comparison therefore goes through the .aco writer. WriteSeeds
 * supplies starting inputs that carry the same leading selector byte Run expects, and kSwatchFiles
 * ties the two functions to a target name.
 */
#include "FuzzTarget.h"

#include "ui/widgets/ColorSwatchFile.h"

#include <algorithm>
#include <cstring>

namespace VeliraFuzz {

namespace SwatchFilesTarget {
namespace {

// The first byte picks the reader (even .aco, odd .ase); the rest is the file.
bool Run(const std::uint8_t* data, std::size_t size)
{
    // The empty case must be tested first: size is unsigned, so size - 1 would wrap to a huge
    // value at 0. The selector byte is not counted against the limit.
    if (size < 1 || size - 1 > static_cast<std::size_t>(VLColorSwatchFileReader::kMaxFileSize))
        return false;
    const QString suffix = (data[0] % 2 == 0) ? QStringLiteral("aco") : QStringLiteral("ase");
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    VLColorSwatchFileReader reader;
    reader.ReadBytes(bytes, suffix);
    // These checks do not depend on reader.error, so records gathered before a read failed are
    // held to the same rules.
    for (const ColorSwatchRecord* record : reader.swatches) {
        if (!record->colour.isValid() || record->colour.alpha() != 255)
            OracleFailed("swatch_files", "a swatch file gave a colour that is not valid and opaque");
        if (record->name.contains(QChar(0)))
            OracleFailed("swatch_files", "a swatch name holds the terminating zero");
    }
    // What the writer makes of the colours read reads back as the same 8-bit colours and names.
    const QByteArray written = VLColorSwatchFileSave::ToAcoBytes(reader.swatches);
    VLColorSwatchFileReader again;
    again.ReadBytes(written, QStringLiteral("aco"));
    // At most 65535 records are expected back, the largest count 16 bits can hold; with 70000
    // read, only the first 65535 are compared.
    const qsizetype kept = std::min<qsizetype>(reader.swatches.size(), 0xFFFF);
    // A size mismatch makes this false, which also keeps the loop below from indexing past the end
    // of again.swatches.
    bool same = again.error.isEmpty() && again.swatches.size() == kept;
    for (qsizetype i = 0; same && i < kept; ++i) {
        // rgb() packs 8 bits a channel, so finer differences lost in writing do not count as a
        // mismatch.
        same = again.swatches[i]->colour.rgb() == reader.swatches[i]->colour.toRgb().rgb() &&
               again.swatches[i]->name == reader.swatches[i]->name;
    }
    // The lists hold raw pointers, so the records are freed only after the comparison has finished
    // with them; its verdict lives on in same.
    DeleteSwatchRecords(again.swatches);
    DeleteSwatchRecords(reader.swatches);
    if (!same)
        OracleFailed("swatch_files", "a written swatch file does not read back the same");
    return reader.error.isEmpty();
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    ColorSwatchList list;
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Rgb, 200, 30, 64, 0, QStringLiteral("Crimson")));
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Hsv, 210, 120, 200, 0, QStringLiteral("Denim")));
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Cmyk, 0, 40, 90, 10, QString()));
    list.append(new ColorSwatchRecord(ColorSwatchRecord::Grey, 128, 0, 0, 0, QStringLiteral("Grey 50")));
    // The leading zero byte is even and so selects the .aco reader; the next seed covers a list
    // without records.
    seeds.push_back(QByteArray(1, '\0') + VLColorSwatchFileSave::ToAcoBytes(list));
    seeds.push_back(QByteArray(1, '\0') + VLColorSwatchFileSave::ToAcoBytes({}));
    DeleteSwatchRecords(list);

    // An .ase file as the exchange format lays it out (nothing here writes one): a group with an RGB,
    // a CMYK, a Lab and a grey entry.
    QByteArray ase("\x01"
                   "ASEF\x00\x01\x00\x00",
                   9);
    // High byte first: 0xC001 is appended as C0 01. The helpers below build on this, so wider
    // values come out big-endian too.
    auto u16 = [&ase](int v) { ase.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); };
    auto u32 = [&u16](std::uint32_t v) {
        u16(int(v >> 16));
        u16(int(v & 0xFFFF));
    };
    auto f32 = [&u32](float f) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, &f, 4);
        u32(raw);
    };
    // The length counts 16-bit units including the closing zero: "Teal" gives 5, then four letters
    // and 0, 12 bytes in all.
    auto name = [&u16](const char* text) {
        u16(int(std::strlen(text) + 1));
        for (const char* c = text; *c != '\0'; ++c)
            u16(*c);
        u16(0);
    };
    // Six blocks follow: the group start, four colours and the group end.
    u32(6);
    u16(0xC001);
    u32(2 + 2 * 5);
    name("Sea!");
    u16(0x0001);
    // The block length must match the bytes appended after it: 12 for the name, 4 for the model
    // tag, 12 for three floats and 2 for the last field, 30 in all.
    u32(2 + 2 * 5 + 4 + 12 + 2);
    name("Teal");
    ase.append("RGB ");
    f32(0.0f);
    f32(0.5f);
    f32(0.5f);
    u16(2);
    u16(0x0001);
    u32(2 + 2 * 4 + 4 + 16 + 2);
    name("Ink");
    ase.append("CMYK");
    f32(1.0f);
    f32(0.2f);
    f32(0.0f);
    f32(0.1f);
    u16(0);
    u16(0x0001);
    u32(2 + 2 * 4 + 4 + 12 + 2);
    name("Lab");
    ase.append("LAB ");
    f32(60.0f);
    f32(-10.0f);
    f32(20.0f);
    u16(0);
    u16(0x0001);
    u32(2 + 2 * 5 + 4 + 4 + 2);
    name("Gray");
    ase.append("Gray");
    f32(0.4f);
    u16(0);
    u16(0xC002);
    u32(0);
    seeds.push_back(ase);
}

} // namespace
} // namespace SwatchFilesTarget

const Target kSwatchFiles = {"swatch_files", SwatchFilesTarget::Run, SwatchFilesTarget::WriteSeeds};

} // namespace VeliraFuzz
