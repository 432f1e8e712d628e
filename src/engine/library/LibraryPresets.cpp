// The preset collections of the library: the readers that fill them from their folders, the thread
// preset text, the presets read on first use and the lookups by name.
#include "engine/library/Library.h"

#include "engine/core/LibraryPurge.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/ImageLibrary.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/solver/GroundTriangle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>

namespace Velira {

namespace detail_presets {

// The files of folder matching pattern in any letter case, by name without regard to case; none
// for a missing folder.
QStringList ListPresetFiles(const QString& folder, const QString& pattern)
{
    // QDir takes an empty path as the current directory, so without this check an unset folder
    // would list whatever files lie there.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString JoinPath(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName);
}

// The folder of the stitch images: "stpFilePath" of the "Path" store whenever it is set.
QString StitchImageFolder()
{
    const QString stored = ReadPathSetting(QStringLiteral("stpFilePath"));
    return stored.isEmpty() ? GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/") : stored;
}

QString TranslatedNone()
{
    return QCoreApplication::translate("Library", "None");
}

// Returns the first preset whose name matches exactly, letter case included, or -1. Each entry is
// dereferenced, so this suits only collections without null slots, unlike the stitch presets that
// are read on first use. Callers spell out the Preset type because a lambda does not convert to
// the function pointer while the type is still being deduced.
template <typename Preset>
int FindByName(const std::vector<std::unique_ptr<Preset>>& presets, const QString& name,
               QString (*nameOf)(const Preset&))
{
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (nameOf(*presets[i]) == name)
            return int(i);
    }
    return -1;
}

// Reads every matching file of folder into a fresh preset and appends it whatever the reader said.
template <typename Preset>
void AppendEveryFile(std::vector<std::unique_ptr<Preset>>& presets, const QString& folder, const QString& pattern)
{
    for (const QString& file : ListPresetFiles(folder, pattern)) {
        auto preset = std::make_unique<Preset>();
        preset->LoadFromFile(JoinPath(folder, file));
        presets.push_back(std::move(preset));
    }
}

// The preset of a slot, read from folder and its file name when first asked for and kept whatever
// the reader said; null outside the slots.
template <typename Preset>
Preset* ReadOnFirstUse(std::vector<std::unique_ptr<Preset>>& presetSlots, const QStringList& fileNames, int index,
                       const QString& folder)
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned value.
    if (index < 0 || std::size_t(index) >= presetSlots.size())
        return nullptr;
    std::unique_ptr<Preset>& slot = presetSlots[std::size_t(index)];
    if (slot == nullptr) {
        slot = std::make_unique<Preset>();
        // The slots and file names run in parallel, so the slot's index also picks its file. The
        // slot is filled before reading, so a file that fails is not tried again on the next
        // request.
        slot->LoadFromFile(JoinPath(folder, fileNames.value(index)));
    }
    return slot.get();
}

} // namespace detail_presets

using namespace detail_presets;

void Library::LoadPhysicalPropertyPresets()
{
    LoadPhysicalPropertyPresets(GetPresetFolderPath(PathKindId::PhysicalProperty));
}

void Library::LoadPhysicalPropertyPresets(const QString& folder)
{
    // Presets are appended without clearing the collection, so reading the same folder twice lists
    // its presets twice.
    AppendEveryFile(physicalPresets, folder, QStringLiteral("*.PSP"));
}

void Library::LoadSimulationPropertyPresets()
{
    AppendEveryFile(simulationPresets, GetPresetFolderPath(PathKindId::SimulationProperty), QStringLiteral("*.smp"));
}

void Library::LoadRenderPropertyPresets()
{
    AppendEveryFile(renderPresets, GetPresetFolderPath(PathKindId::RenderProperty), QStringLiteral("*.isp"));
}

void Library::LoadStitchPresetNames()
{
    for (const QString& file : ListPresetFiles(StitchImageFolder(), QStringLiteral("*.STP"))) {
        // Each name is added together with an empty slot, which keeps index i the same in both
        // lists. The file itself is read when GetStitchProperty first asks for that index.
        stitchPresetNames.push_back(file);
        stitchPresets.push_back(nullptr);
    }
}

void Library::LoadMultiStitchPresetNames()
{
    // The "None" entry has no file. Its slot is filled here, so the read on first use finds a
    // preset and does not look for a file called "None". Starting from empty lists with files
    // A.MSTP and B.MSTP, index 0 is this entry and index 2 reads B.MSTP.
    auto none = std::make_unique<MultiStitchProperty>();
    none->ResetStitchMaterials();
    none->presetName = TranslatedNone();
    multiStitchPresets.push_back(std::move(none));
    // The name list holds the untranslated word, while the preset carries the translated one for
    // its own name.
    multiStitchPresetNames.push_back(QStringLiteral("None"));
    for (const QString& file :
         ListPresetFiles(GetPresetFolderPath(PathKindId::MultiStitch), QStringLiteral("*.MSTP"))) {
        multiStitchPresetNames.push_back(file);
        multiStitchPresets.push_back(nullptr);
    }
}

void Library::AddNoneSeamAllowancePreset()
{
    auto none = std::make_unique<SeamAllowanceProperty>();
    none->m_Name = TranslatedNone();
    AddSeamAllowancePreset(std::move(none));
}

void Library::LoadSeamAllowancePresets()
{
    const QString folder = GetPresetFolderPath(PathKindId::SeamAllowancePuckering);
    for (const QString& file : ListPresetFiles(folder, QStringLiteral("*.SAP"))) {
        auto preset = std::make_unique<SeamAllowanceProperty>();
        if (!preset->LoadFromFile(JoinPath(folder, file)))
            return;
        // Drops the four characters of the extension, so "Soft.SAP", eight characters long,
        // becomes "Soft". This runs after the load, so the file name wins over any name the reader
        // may have set.
        preset->m_Name = file.left(std::max<qsizetype>(0, file.size() - 4));
        AddSeamAllowancePreset(std::move(preset));
    }
}

void Library::LoadTopStitchStylePresets()
{
    const QString folder = GetPresetFolderPath(PathKindId::MultiStitch);
    for (const QString& file : ListPresetFiles(folder, QStringLiteral("*.SEW"))) {
        auto style = std::make_unique<TopStitchStyleProperty>();
        // The default preview and initial state are set up before the file is read, so the file's
        // values are applied last.
        style->LoadDefaultPreview();
        style->Initialize(QString());
        if (!style->LoadFromFile(JoinPath(folder, file)))
            return;
        // A style that is already listed is refused and freed inside the call, so the result needs
        // no handling here.
        AddTopStitchStylePreset(std::move(style));
    }
}

void Library::LoadThreadPresets()
{
    QFile file(GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Thread_Preset.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // When the file cannot be opened the user sees the reason and the thread presets stay as
        // they were.
        ShowMessage(file.errorString());
        return;
    }
    ParseThreadPresets(file.readAll(), threadPresets);
}

// Appends one record for each line after the marker that splits into exactly six fields; other
// lines are skipped. For example, "Poly | 1 | 40 | 2 | 3 | 0.25" gives the name Poly, thread kind
// 1, yarn count 40, ply 2, tex index 3 and thickness 0.25. A number that does not parse becomes 0
// and the record is still kept.
void Library::ParseThreadPresets(const QByteArray& text, std::vector<ThreadPreset>& records)
{
    const QByteArray marker("[Thread Preset]");
    bool started = false;
    for (QByteArray line : text.split('\n')) {
        // Text passed in directly can still have Windows line endings, which the text mode of
        // LoadThreadPresets would have removed.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains(marker)) {
            started = true;
            continue;
        }
        if (!started)
            continue;
        // The separator includes the spaces around the bar, so "Poly|1|40|2|3|0.25" stays one
        // field and is dropped.
        const QStringList parts = QString::fromUtf8(line).split(QStringLiteral(" | "));
        if (parts.size() != 6)
            continue;
        ThreadPreset record;
        record.name = parts[0];
        record.threadKind = parts[1].toInt();
        record.cottonCountYarn = parts[2].toInt();
        record.cottonCountPly = parts[3].toInt();
        record.texIndex = parts[4].toInt();
        record.thickness = parts[5].toFloat();
        records.push_back(record);
    }
}

void Library::AddSeamAllowancePreset(std::unique_ptr<SeamAllowanceProperty> preset)
{
    if (preset != nullptr)
        seamAllowancePresets.push_back(std::move(preset));
}

bool Library::AddTopStitchStylePreset(std::unique_ptr<TopStitchStyleProperty> style)
{
    if (style == nullptr)
        return false;
    // A style is a duplicate only when both its name and its stitches match. Two missing
    // definitions count as the same, one missing definition as different. Two styles of the same
    // name with different stitches are therefore both listed.
    for (const TopStitchStyleProperty* listed : topStitchStylePresets) {
        const bool sameStitches = listed->stitchDefinition != nullptr && style->stitchDefinition != nullptr
                                      ? listed->stitchDefinition->IsEqual(*style->stitchDefinition)
                                      : listed->stitchDefinition == nullptr && style->stitchDefinition == nullptr;
        if (listed->name == style->name && sameStitches)
            return false;
    }
    // The list holds a counted reference and takes the raw pointer over from the unique_ptr. From
    // here ReleaseTopStitchStylePresets decides who deletes the style.
    style->referCount++;
    topStitchStylePresets.push_back(style.release());
    return true;
}

void Library::PublishTopStitchStylePresets()
{
    TopStitchStylePropertyLibrary& list = ProvideTopStitchStyleList();
    ElementPointerLibrary<TopStitchStyleProperty>* store = GetTopStitchStyleStore();
    for (TopStitchStyleProperty* preset : topStitchStylePresets) {
        if (preset == nullptr)
            continue;
        if (store != nullptr && store->FindEqual(preset) == ElementPointerLibrary<TopStitchStyleProperty>::NotFound)
            store->push_back(preset);
        // When the shown list already has an equal style, that one is made visible again and the
        // preset is not added beside it.
        const unsigned int shown = list.FindEqual(preset);
        if (shown != TopStitchStylePropertyLibrary::NotFound && list[shown] != nullptr) {
            list[shown]->Show();
            continue;
        }
        preset->Show();
        list.push_back(preset);
    }
}

void Library::ReleaseTopStitchStylePresets()
{
    // A published preset belongs to the topstitch style store, which deletes it with the others.
    ElementPointerLibrary<TopStitchStyleProperty>* store = GetTopStitchStyleStore();
    // The store is searched by pointer, not by equality: an equal but separate style in the store
    // does not own this preset, which must then be deleted here.
    for (TopStitchStyleProperty* style : topStitchStylePresets) {
        style->referCount = 0;
        if (store == nullptr || std::find(store->begin(), store->end(), style) == store->end())
            delete style;
    }
    topStitchStylePresets.clear();
}

int Library::GetWebcamImageIndex()
{
    ImageLibrary& images = ImageLibrary::Instance();
    // The position is searched anew on each call because it can change as images are removed. It
    // is -1 when the image library no longer lists the image.
    if (webcamImage != nullptr) {
        const auto found = std::find(images.begin(), images.end(), webcamImage);
        return found == images.end() ? -1 : int(found - images.begin());
    }
    // A blank image gets no texture of its own, and the image library keeps only images with one:
    // the webcam's starts as a black frame, in the current context. Its frame stays readable for
    // the image's lifetime.
    static const std::vector<uchar> black(std::size_t(640) * 480 * 3, 0);
    // The frame has three bytes per pixel, 640 * 480 * 3 = 921600 bytes in all, and the buffer is
    // static so that it outlives the image.
    const int index = images.AddFrameImage(black.data(), 640, 480);
    if (index < 0)
        return -1;
    webcamImage = images[std::size_t(index)];
    // This reference keeps the image through purges of unreferenced images until
    // ReleaseWebCamImage or ReleasePresetCollections gives it back.
    webcamImage->referCount++;
    return index;
}

Image* Library::CreateWebCamImage()
{
    // The index call creates the image on first use and sets webcamImage, so it has to run before
    // the pointer is read.
    return GetWebcamImageIndex() < 0 ? nullptr : webcamImage;
}

void Library::ReleaseWebCamImage()
{
    if (webcamImage == nullptr)
        return;
    webcamImage->MinusRefer();
    // The pointer is cleared before the purge because the purge may delete the image. The purge
    // covers the whole image library, so other unreferenced images go as well.
    webcamImage = nullptr;
    DeleteUnreferencedElements(ImageLibrary::Instance());
}

StitchProperty* Library::GetStitchProperty(int index)
{
    // Takes the same index that FindStitchPresetIndex returns for a file name; its -1 for an
    // unknown name gives null here.
    return ReadOnFirstUse(stitchPresets, stitchPresetNames, index, StitchImageFolder());
}

MultiStitchProperty* Library::GetMultiStitchProperty(int index)
{
    return ReadOnFirstUse(multiStitchPresets, multiStitchPresetNames, index,
                          GetPresetFolderPath(PathKindId::MultiStitch));
}

int Library::FindPhysicalPropertyPresetIndex(const QString& name)
{
    return FindByName<PatternPhysicalProperty>(physicalPresets, name,
                                               [](const PatternPhysicalProperty& p) { return p.name; });
}

int Library::FindSimulationPropertiesIndex(const QString& name)
{
    return FindByName<SimulationProperties>(simulationPresets, name,
                                            [](const SimulationProperties& p) { return p.presetName; });
}

void Library::SelectSimulationProperties(int index)
{
    if (index < 0 || std::size_t(index) >= simulationPresets.size())
        return;
    ApplySimulationProperties(*simulationPresets[std::size_t(index)]);
}

void Library::ApplySimulationProperties(const SimulationProperties& preset)
{
    // Copies the listed values one by one into the active settings, so anything not named here
    // keeps its active value. A new preset field takes effect only when it is added to this list.
    SimulationProperties& active = GetSimulationSettings();
    if (&preset == &active)
        return;
    active.presetName = preset.presetName;
    active.SetTimeStep(preset.timeStep);
    active.SetNumberOfSimulation(preset.numberOfSimulation);
    const DeforTarvicProperty& from = preset.parameters;
    DeforTarvicProperty& to = active.parameters;
    to.airDamping = from.airDamping;
    to.gravity = from.gravity;
    active.SetCGIterationCount(from.cgIterationCount);
    active.SetSelfCollisionIterationCount(from.selfCollisionIterationCount);
    to.cgFinishCondition = from.cgFinishCondition;
    to.cgResidual = from.cgResidual;
    to.proximityVertexTriangle = from.proximityVertexTriangle;
    to.proximityEdgeEdge = from.proximityEdgeEdge;
    to.intersectionResolution = from.intersectionResolution;
    to.selfCollisionTriangleVertex = from.selfCollisionTriangleVertex;
    to.selfCollisionEdgeEdge = from.selfCollisionEdgeEdge;
    to.avatarCollisionTriangleVertex = from.avatarCollisionTriangleVertex;
    to.avatarCollisionVertexTriangle = from.avatarCollisionVertexTriangle;
    to.layerBasedCollision = from.layerBasedCollision;
    to.groundCollision = from.groundCollision;
    to.groundHeight = from.groundHeight;
    to.avoidanceStiffness = from.avoidanceStiffness;
    // The ground triangle has its own collision switch and height beside the ones in the
    // parameters, so both places must be set or they would disagree.
    GroundTriangle& ground = GetGround();
    ground.collisionEnabled = from.groundCollision;
    ground.SetHeight(from.groundHeight);
    // Apply comes last so that it works on the complete set of new values.
    active.Apply();
}

int Library::FindRenderPropertiesIndex(const QString& name)
{
    return FindByName<RenderProperties>(renderPresets, name, [](const RenderProperties& p) { return p.name; });
}

int Library::FindStitchPresetIndex(const QString& fileName)
{
    // The name must include the extension and match in letter case, as in the folder listing; the
    // result is -1 when it is not there.
    return int(stitchPresetNames.indexOf(fileName));
}

void Library::ApplyRenderProperties(const RenderProperties& preset)
{
    RenderProperties& active = GetRenderSettings();
    if (&preset == &active)
        return;
    // The flag is up while the four fields are changed one after another and is lowered before
    // Apply, which runs with it off. Orientation and resolution are not taken from the preset.
    RenderSettingsApplying = true;
    active.name = preset.name;
    active.width = preset.width;
    active.height = preset.height;
    active.unit = preset.unit;
    RenderSettingsApplying = false;
    active.Apply();
}

void Library::StoreRenderSizeInPreset(int index)
{
    if (index < 0 || std::size_t(index) >= renderPresets.size())
        return;
    // Changes the preset in memory only and leaves its name alone. Orientation and resolution are
    // stored too, although ApplyRenderProperties does not copy them back.
    RenderProperties& preset = *renderPresets[std::size_t(index)];
    const RenderProperties& renderSettings = GetRenderSettings();
    preset.orientation = renderSettings.orientation;
    preset.width = renderSettings.width;
    preset.height = renderSettings.height;
    preset.unit = renderSettings.unit;
    preset.resolution = renderSettings.resolution;
}

void Library::ReleasePresetCollections()
{
    physicalPresets.clear();
    simulationPresets.clear();
    renderPresets.clear();
    threadPresets.clear();
    // Slots and file names are cleared together, since a later read would otherwise pair new slots
    // with old names.
    stitchPresets.clear();
    stitchPresetNames.clear();
    multiStitchPresets.clear();
    multiStitchPresetNames.clear();
    seamAllowancePresets.clear();
    // These are raw pointers that the store may own, so clearing the vector alone would not free
    // the unpublished ones.
    ReleaseTopStitchStylePresets();
    // Only the reference is given back here; unlike ReleaseWebCamImage, this does not purge the
    // image library.
    if (webcamImage != nullptr) {
        webcamImage->MinusRefer();
        webcamImage = nullptr;
    }
}

} // namespace Velira
