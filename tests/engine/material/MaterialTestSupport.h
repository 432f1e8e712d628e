#pragma once

#include "engine/core/Services.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"

#include <QtCore/QByteArray>

#include <cstdio>
#include <memory>
#include <vector>

namespace VeliraTest {

// The library side of materials for a test: its own texture and material lists, a chosen number
// of colorways, and a count of the colorway-list rebuilds. Registered while it lives; on
// destruction it deletes whatever nobody holds any more.
class TestMaterialLibrary : public Velira::MaterialLibraryStore
{
public:
    explicit TestMaterialLibrary(int colorwayCount = 1)
        : MaterialLibraryStore(textureList, materialList), colorways(colorwayCount)
    {}
    ~TestMaterialLibrary() override
    {
        PurgeMaterials();
        
    }
    TestMaterialLibrary(const TestMaterialLibrary&) = delete;
    TestMaterialLibrary& operator=(const TestMaterialLibrary&) = delete;

    int GetColorwayCount() const override { return colorways; }
    int GetCurrentColorwayIndex() const override { return current; }
    void UpdateColorwayMaterials() override { ++colorwayUpdates; }
    void SetCurrentColorway(int index, bool, bool) override { current = index; }

    int colorways;
    int current = 0;
    int colorwayUpdates = 0;

private:
    std::vector<Velira::Texture*> textureList;
    std::vector<Velira::Material*> materialList;
    Velira::ScopedService<Velira::IMaterialLibrary> materialLibrarySlot{this};
};

// A picture that counts as uploaded (copies of textures keep only such pictures) without an OpenGL
// context: the texture id is a stand-in that is cleared again before the image would delete it.
class UploadedImage : public Velira::Image
{
public:
    UploadedImage() { m_TextureId = 1; }
    ~UploadedImage() override { m_TextureId = 0; }
    UploadedImage(const UploadedImage&) = delete;
    UploadedImage& operator=(const UploadedImage&) = delete;
};

struct MaterialStreamCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using MaterialStream = std::unique_ptr<FILE, MaterialStreamCloser>;

// A scratch stream holding the bytes, at its start.
inline MaterialStream StreamWith(const QByteArray& bytes)
{
    MaterialStream f(std::tmpfile());
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f.get());
    std::rewind(f.get());
    return f;
}

// Everything write(stream) puts into a scratch stream.
template <typename Write>
QByteArray BytesWritten(Write&& write)
{
    MaterialStream f(std::tmpfile());
    write(f.get());
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    QByteArray bytes(int(size), '\0');
    if (size > 0 && std::fread(bytes.data(), 1, std::size_t(size), f.get()) != std::size_t(size))
        bytes.clear();
    return bytes;
}

// Bytes left between the stream's position and its end.
inline long BytesLeft(FILE* f)
{
    const long at = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long end = std::ftell(f);
    std::fseek(f, at, SEEK_SET);
    return end - at;
}

} // namespace VeliraTest
