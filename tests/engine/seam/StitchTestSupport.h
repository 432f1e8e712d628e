#pragma once

#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdio>
#include <memory>
#include <vector>

namespace StitchTestSupport {

// The library's presets and display unit, installed for the lifetime of the object.
class FakeStitchLibrary : public Velira::IStitchPresetLibrary
{
public:
    int GetUnitMode() const override { return unitMode; }
    int GetStitchPresetCount() const override { return int(stitches.size()); }
    Velira::StitchProperty* GetStitchProperty(int index) override
    {
        // An index outside the list gives null, while the file name lookups use at() and throw.
        return index >= 0 && index < int(stitches.size()) ? stitches[std::size_t(index)].get() : nullptr;
    }
    QString GetStitchPresetFileName(int index) const override { return stitchFileNames.at(std::size_t(index)); }
    int GetMultiStitchPresetCount() const override { return int(multiStitches.size()); }
    Velira::MultiStitchProperty* GetMultiStitchProperty(int index) override
    {
        return index >= 0 && index < int(multiStitches.size()) ? multiStitches[std::size_t(index)].get() : nullptr;
    }
    QString GetMultiStitchPresetFileName(int index) const override
    {
        return multiStitchFileNames.at(std::size_t(index));
    }
    int GetThreadPresetCount() const override { return int(threads.size()); }
    // The pointer goes into the vector's storage, so adding a thread afterwards can leave it
    // dangling.
    const Velira::ThreadPreset* GetThreadPreset(int index) const override { return &threads.at(std::size_t(index)); }

    int unitMode = 4;
    std::vector<std::unique_ptr<Velira::StitchProperty>> stitches;
    std::vector<QString> stitchFileNames;
    std::vector<std::unique_ptr<Velira::MultiStitchProperty>> multiStitches;
    std::vector<QString> multiStitchFileNames;
    std::vector<Velira::ThreadPreset> threads;

    // Declared last so that the vectors exist before the library is registered and are destroyed
    // after it is withdrawn.
    Velira::ScopedService<Velira::IStitchPresetLibrary> stitchPresetLibrarySlot{this};
};

// A small picture file at path.
inline bool WritePicture(const QString& path, QColor colour = Qt::white, int width = 8, int height = 4)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture.save(path);
}

// Bytes laid out by write, and a stream that reads them back.
template <typename Write>
QByteArray Bytes(Write write)
{
    FILE* stream = std::tmpfile();
    write(stream);
    // The size is the stream position after writing, not the file's length, so a writer that seeks
    // back also shortens the result.
    const long size = std::ftell(stream);
    QByteArray bytes(size, '\0');
    std::rewind(stream);
    const std::size_t read = std::fread(bytes.data(), 1, std::size_t(size), stream);
    std::fclose(stream);
    bytes.truncate(qsizetype(read));
    return bytes;
}

struct StreamCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using Stream = std::unique_ptr<FILE, StreamCloser>;

inline Stream Reading(const QByteArray& bytes)
{
    FILE* stream = std::tmpfile();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    // Without the rewind, reading would start at the end of the bytes just written.
    std::rewind(stream);
    return Stream(stream);
}

template <typename T>
void Put(FILE* stream, const T& value)
{
    Velira::BinaryRecord::Write(stream, value);
}

} // namespace StitchTestSupport
