#include "FuzzTarget.h"
#include "engine/core/Services.h"

#include "engine/core/MainFrameBase.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "engine/material/Texture.h"

#include "support/RecordBytes.h"
#include <QtCore/QFile>

using namespace Velira;

namespace VeliraFuzz {

namespace FabricRecordsTarget {
namespace {

constexpr unsigned kCurrentVersion = 261;

enum Reader : unsigned
{
    FabricRecord,       // Fabric::ReadBinary of the garment file's version
    PhysicalPreset,     // PatternPhysicalProperty::Read of a binary preset record (its version inside)
    PhysicalPresetText, // PatternPhysicalProperty::Read of a text preset (versions 1 to 3)
    TextureRecord,      // Texture::Read of the material record's version (a text line before 50)
    MaterialRecord,     // Material::ReadBinary of the garment file's version (text before 50)
    MaterialLatest,     // Material::ReadLatestBinary of fabric and button-style files
    MaterialList,       // Material2DList::ReadBinary with back and side faces
    MaterialListPreset, // Material2DList::ReadPresetBinary with a back face
    FrontMaterials,     // Material2DList::ReadFrontMaterials
    FabricFileRecord,   // Fabric::ReadFabricFileRecord of the fabric-file version (tiny sizes when odd)
    FabricFile,         // Fabric::LoadFromFile: the bytes as a ".zfab" file when the version is odd, else ".fab"
    ReaderCount,
};

void WriteFabric(const Fabric& fabric, std::FILE* stream)
{
    fabric.WriteBinary(stream);
}

// Face materials wait in the library's material list for its purge; a run leaves none behind.
struct PurgeAfterRun
{
    ~PurgeAfterRun() { IMaterialLibrary::Get().PurgeMaterials(); }
};

bool RunMaterialReader(unsigned reader, unsigned version, std::FILE* stream)
{
    const QString folder = QStringLiteral("/nonexistent-velira-folder/");
    switch (reader) {
    case MaterialRecord: {
        Material material;
        if (!material.ReadBinary(stream, folder, version))
            return false;
        if (version >= 203)
            CheckWrittenReadsBack(
                "fabric_records", material, [](const Material& m, std::FILE* s) { m.WriteBinary(s); },
                [](Material& again, std::FILE* s) { return again.ReadBinary(s, QString(), 261); });
        return true;
    }
    case MaterialLatest: {
        Material material;
        return material.ReadLatestBinary(stream, folder, version);
    }
    case MaterialList: {
        Material2DList list;
        if (!list.ReadBinary(stream, folder, version, true, true))
            return false;
        if (list.GetColorwayEntryCount() != IMaterialLibrary::Get().GetColorwayCount())
            OracleFailed("fabric_records", "a material list read back does not have one entry per colorway");
        return true;
    }
    case MaterialListPreset: {
        Material2DList list;
        return list.ReadPresetBinary(stream, folder, version, true, false);
    }
    default: {
        Material2DList list;
        return list.ReadFrontMaterials(stream, folder, version);
    }
    }
}

QByteArray RestOf(std::FILE* stream)
{
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, qsizetype(n));
    return bytes;
}

// A failed load leaves the fabric as it was.
bool LoadFabricFile(RecordReaderInput& input)
{
    MainFrameBase mainFrame;
    const ScopedService<MainFrameBase> frameSlot(&mainFrame);
    const QByteArray bytes = RestOf(input.stream.get());
    const QString path =
        FreshWorkFolder() + ((input.version & 1) != 0 ? QStringLiteral("input.zfab") : QStringLiteral("input.fab"));
    if (!WriteBytes(path, reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()))) {
        return false;
    }
    Fabric fabric(QStringLiteral("Kept"), false);
    fabric.physical.friction = 0.75f;
    const QByteArray before = Written([&fabric](std::FILE* s) { WriteFabric(fabric, s); });
    const bool loaded = fabric.LoadFromFile(path);
    if (!loaded && Written([&fabric](std::FILE* s) { WriteFabric(fabric, s); }) != before)
        OracleFailed("fabric_records", "a fabric file that failed to load changed the fabric");
    if (loaded && fabric.GetName() != QLatin1String("Kept"))
        OracleFailed("fabric_records", "loading a fabric file renamed the fabric");
    return loaded;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet("fabric_records");
    const PurgeAfterRun purge;
    if (input.reader >= MaterialRecord && input.reader <= FrontMaterials)
        return RunMaterialReader(input.reader, input.version, input.stream.get());
    if (input.reader == PhysicalPreset || input.reader == PhysicalPresetText) {
        PatternPhysicalProperty property;
        return property.Read(input.stream.get(), QString(), input.reader == PhysicalPreset);
    }
    if (input.reader == TextureRecord) {
        // The image path of the record is looked for beside a project that does not exist.
        Texture texture{QString(), QString()};
        if (!texture.Read(input.stream.get(), QStringLiteral("/nonexistent-velira-folder/"), input.version))
            return false;
        if (!(texture.m_Angle > -360.f && texture.m_Angle < 360.f))
            OracleFailed("fabric_records", "a texture angle read back is not within one turn");
        return true;
    }
    if (input.reader == FabricFileRecord) {
        Fabric fabric;
        if (!fabric.ReadFabricFileRecord(input.stream.get(), QString(), input.version, (input.version & 1) != 0))
            return false;
        // The current fabric-file record is the garment record; the reader keeps the fabric's name.
        CheckWrittenReadsBack("fabric_records", fabric, WriteFabric, [&fabric](Fabric& again, std::FILE* s) {
            again.name = fabric.name;
            return again.ReadFabricFileRecord(s, QString(), Fabric::kFabricFileVersion, false);
        });
        return true;
    }
    if (input.reader == FabricFile)
        return LoadFabricFile(input);
    Fabric fabric;
    if (!fabric.ReadBinary(input.stream.get(), QString(), input.version))
        return false;
    CheckWrittenReadsBack("fabric_records", fabric, WriteFabric,
                          [](Fabric& again, std::FILE* s) { return again.ReadBinary(s, QString(), kCurrentVersion); });
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    Fabric fabric;
    fabric.name = QStringLiteral("Denim");
    fabric.SetFaceInUse(true, 1);
    PatternPhysicalProperty& p = fabric.physical;
    p.name = QStringLiteral("Heavy denim");
    p.presetIndex = 4;
    p.density = 0.00045f;
    p.stretchWeft = 35000.f;
    p.stretchWarp = 42000.f;
    p.shear = 1200.f;
    p.bendingWeft = 800.f;
    p.bendingWarp = 900.f;
    p.bucklingRatioWeft = 0.4f;
    p.bucklingRatioWarp = 0.5f;
    p.internalDamping = 0.1f;
    p.friction = 0.3f;
    p.bucklingStiffnessWeft = 60.f;
    p.bucklingStiffnessWarp = 70.f;
    const QByteArray record = Written([&fabric](std::FILE* s) { WriteFabric(fabric, s); });
    seeds.push_back(RecordInput(FabricRecord, kCurrentVersion, record));
    // Versions 249 to 260 hold the same layout.
    seeds.push_back(RecordInput(FabricRecord, 249, record));
    // The fabric files: the record behind its version, alone and saved as ".zfab".
    seeds.push_back(RecordInput(FabricFileRecord, Fabric::kFabricFileVersion, record));
    const QByteArray fab = Written([&fabric](std::FILE* s) {
        const qint32 version = Fabric::kFabricFileVersion;
        std::fwrite(&version, sizeof version, 1, s);
        WriteFabric(fabric, s);
    });
    seeds.push_back(RecordInput(FabricFile, 0, fab));
    const QString zfab = FreshWorkFolder() + QStringLiteral("seed.zfab");
    if (fabric.SaveToFile(zfab)) {
        QFile saved(zfab);
        if (saved.open(QIODevice::ReadOnly))
            seeds.push_back(RecordInput(FabricFile, 1, saved.readAll()));
    }

    // Nothing writes the preset records: record version, name, density, stretch, shear, bending
    // weft, damping, buckling ratio (a pair from record version 6), friction, buckling stiffness
    // (a pair from 6), bending warp; version 4 ends with the vertex value.
    for (const qint32 version : {4, 5, 6}) {
        VeliraTest::RecordBytes preset;
        preset << version;
        preset.String("Light jersey");
        preset << 0.0002f << 12000.f << 15000.f << 300.f << 100.f << 0.2f << 0.6f;
        if (version >= 6)
            preset << 0.7f;
        preset << 0.25f << 20.f;
        if (version >= 6)
            preset << 25.f;
        preset << 120.f;
        if (version == 4)
            preset << 1.f;
        seeds.push_back(RecordInput(PhysicalPreset, 0, ToByteArray(preset.data)));
    }
    seeds.push_back(RecordInput(PhysicalPreset, 0, Written([&p](std::FILE* s) { p.WriteBinary(s); })));
    // Nothing writes the text presets of the first versions either.
    for (const char* text : {"Version: 1\n\"Old\" 0.001 10 20 30 1500 0.002 0.6\n",
                             "Version: 2\n\"Old\" 0.001 10 20 30 1500 0.002 0.6 0.1 0.7 1700|^^|",
                             "Version: 3\n\"Old\" 0.001 10 20 30 1500 0.002 0.6 0.1 0.7 1700 4|^^|"})
        seeds.push_back(RecordInput(PhysicalPresetText, 0, QByteArray(text)));

    // A texture record without image, and the text line of old material records.
    Texture texture{QString(), QString()};
    texture.m_Type = Texture::kNormalMap;
    texture.m_Width = 25.f;
    texture.m_Height = 40.f;
    texture.SetAngle(-30.f);
    texture.m_OffsetU = 3.f;
    seeds.push_back(
        RecordInput(TextureRecord, kCurrentVersion, Written([&texture](std::FILE* s) { texture.WriteBinary(s); })));
    seeds.push_back(
        RecordInput(TextureRecord, 49, QByteArray("\"cloth.png\"\n4 10497 10497 9987 9729 0 0 0 0 3 0 25 40 725\n")));

    // Materials with a texture record, and face-material lists of every layout.
    Material material;
    material.m_OpacityMode = 2;
    material.m_Desaturation = true;
    material.m_NormalMapMode = Material::kImageNormalMap;
    auto* shared = new Texture();
    shared->m_Type = Texture::kSpecularMap;
    shared->m_Width = 30.f;
    IMaterialLibrary::Get().AddTexture(shared);
    material.SetTexture(shared);
    const QByteArray materialRecord = Written([&material](std::FILE* s) { material.WriteBinary(s); });
    for (const unsigned version : {kCurrentVersion, 203u, 100u})
        seeds.push_back(RecordInput(MaterialRecord, version, materialRecord));
    // Records before version 74 end after the opacity mode with the texture count.
    seeds.push_back(RecordInput(MaterialRecord, 60, materialRecord.left(164) + QByteArray(4, '\0')));
    seeds.push_back(RecordInput(MaterialLatest, 6, materialRecord));
    seeds.push_back(
        RecordInput(MaterialRecord, 44,
                    QByteArray("Material: 0.4 0.4 0.4 1 0.4 0.4 0.4 1 0.65 0.65 0.65 1 0.65 0.65 0.65 1 0 0 "
                               "0 1 0 0 0 1 0 0 0 1 0 0 0 1 9 9 1 0 0 0 0 0.5 0\nTextureCount: 1\n"
                               "\"cloth.png\"\n0 10497 10497 9987 9729 0 0 0 0 3 0 25 40 725\n")));
    Material2DList list;
    list.GetMaterial2D(0)->SetFace(Material2D::kBack, new FaceMaterial);
    list.GetMaterial2D(0)->SetFace(Material2D::kSide, new FaceMaterial);
    list.GetMaterial2D(0)->GetFace(Material2D::kBack)->CopyFrom(material);
    const QByteArray listRecord = Written([&list](std::FILE* s) { list.WriteBinary(s, true, true); });
    seeds.push_back(RecordInput(MaterialList, kCurrentVersion, listRecord));
    seeds.push_back(RecordInput(MaterialListPreset, 8, listRecord));
    // Before 249 (and fabric files before 8) a list is one entry without count; 217 to 226 (3 to 5)
    // lead each face with the base texture's angle and size.
    QByteArray placedFace(12, '\0');
    placedFace += char(1);
    placedFace += materialRecord;
    seeds.push_back(RecordInput(MaterialList, 220, placedFace + placedFace + placedFace));
    seeds.push_back(RecordInput(MaterialListPreset, 4, placedFace + placedFace));
    seeds.push_back(RecordInput(FrontMaterials, kCurrentVersion, materialRecord + char(1)));
}

} // namespace
} // namespace FabricRecordsTarget

const Target kFabricRecords = {"fabric_records", FabricRecordsTarget::Run, FabricRecordsTarget::WriteSeeds};

} // namespace VeliraFuzz
