#include "engine/cloth/trim/ButtonHoleStyle.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/IClothSimulation.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/scene/PatternEditorPieces.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/seam/IStitchPresetLibrary.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_button_hole_style {

// The bind position of a style whose record was written before it had one: the slit's middle.
constexpr float kDefaultBindPosition = 50.f;

} // namespace detail_button_hole_style

ButtonHoleStyle::ButtonHoleStyle() : ButtonStyleBase(false, ElementType::ButtonHoleStyle) {}

ButtonHoleStyle::ButtonHoleStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                                 bool partOfGarment)
    : ButtonHoleStyle()
{
    filePath = path;
    LoadAtConstruction(path, defaultStyle, garmentVersion, loaded, partOfGarment);
}

ButtonHoleStyle::ButtonHoleStyle(const ButtonHoleStyle& source) : ButtonHoleStyle()
{
    if (source.printTexture != nullptr)
        printTexture = std::make_unique<PrintTexture>(*source.printTexture, Matrix3());
    CopyFrom(source, true, true);
}

ButtonHoleStyle::~ButtonHoleStyle()
{
    printTexture.reset();
    filePath.clear();
}

void ButtonHoleStyle::CopyFrom(const ButtonHoleStyle& source, bool withName, bool copySize)
{
    if (&source == this)
        return;
    CopyBaseFrom(source, withName);
    length = source.length;
    side = source.side;
    naturalWidth = source.naturalWidth;
    // The look: the graphic's fabric with textures of its own. A style that had no graphic takes a
    // copy of the source's (both sizes then come from it).
    if (source.printTexture != nullptr) {
        if (printTexture == nullptr) {
            printTexture = std::make_unique<PrintTexture>(*source.printTexture, Matrix3());
        } else if (printTexture->fabric != nullptr && source.printTexture->fabric != nullptr) {
            printTexture->fabric->CopyFrom(*source.printTexture->fabric, 1);
            printTexture->fabric->UpdatePreview();
        }
    }
    std::vector<ButtonHole*> holes;
    CollectButtonHoles(holes);
    for (ButtonHole* hole : holes) {
        if (MatMesh* mesh = hole->FindMatMesh(0))
            mesh->SetMaterial(hole->GetMaterial(0));
        if (Texture* base = hole->FaceTexture(0, Texture::kBaseTexture))
            hole->UpdateTextureSize(0, base);
    }
    // The placed buttonholes are placed again (and the cloth's drape dropped) only for a size or
    // bind position that differs.
    if (copySize) {
        if (source.printTexture == nullptr)
            size = source.size;
        else if (const float w = source.printTexture->width, h = source.printTexture->height;
                 printTexture == nullptr || printTexture->width != w || printTexture->height != h || width != w ||
                 height != h || size != w)
            SetHoleSize(w, h);
        if (bindPosition != source.bindPosition)
            SetBindPosition(source.bindPosition);
    }
    RefreshColorwayMaterials();
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

bool ButtonHoleStyle::LoadFromFile(const QString& path, bool copySize)
{
    bool loaded = false;
    const ButtonHoleStyle read(path, false, 0u, loaded, false);
    // The style keeps its own name: the file gives its look.
    if (loaded)
        CopyFrom(read, false, copySize);
    filePath = path;
    return loaded;
}

bool ButtonHoleStyle::IsSameStyle(const ButtonHoleStyle& other) const
{
    // Everything the style file carries counts, the bind position among them: a garment's style
    // taken for the default one gives its buttonholes the default's values. Each graphic owns its
    // fabric: the looks are compared, not the fabric objects.
    if (!IsSameBase(other) || !IsSameValues(other) || name != other.name || length != other.length ||
        side != other.side || bindPosition != other.bindPosition)
        return false;
    const Fabric* mine = printTexture != nullptr ? printTexture->fabric : nullptr;
    const Fabric* theirs = other.printTexture != nullptr ? other.printTexture->fabric : nullptr;
    if (mine == nullptr || theirs == nullptr)
        return mine == theirs;
    return printTexture->width == other.printTexture->width && printTexture->height == other.printTexture->height &&
           mine->IsEqual(*theirs);
}

Fabric* ButtonHoleStyle::GetFabric() const
{
    vlAssert(printTexture != nullptr, __FILE__, __LINE__);
    return printTexture != nullptr ? printTexture->fabric : nullptr;
}

Material* ButtonHoleStyle::GetMaterial(int faceSide)
{
    return printTexture != nullptr ? printTexture->GetMaterial(faceSide) : nullptr;
}

bool ButtonHoleStyle::MakePrintTexture(const QString& imagePath, bool allColorways)
{
    // The picture is decoded, not only its header read: a hole image whose pixels cannot be had
    // makes no graphic, and the loader tells the user why.
    QImage picture;
    if (!LoadImageToImage(picture, imagePath))
        return false;
    const QSize pixels = picture.size();
    auto graphic =
        std::make_unique<PrintTexture>(nullptr, float(pixels.width()), float(pixels.height()), vec2(), false, false);
    Fabric* own = graphic->fabric;
    if (!vlAssert(own != nullptr, __FILE__, __LINE__))
        return false;
    Material* front = own->GetMaterial(Material2D::kFront);
    Texture* texture = front != nullptr ? IMaterialLibrary::Get().LoadTexture(imagePath, QString()) : nullptr;
    if (texture == nullptr)
        return false;
    texture->m_Type = Texture::kBaseTexture;
    front->SetTextureFromImage(texture);
    // Every colorway shows the same hole.
    if (allColorways) {
        for (int colorway = 0; colorway < IMaterialLibrary::Get().GetColorwayCount(); ++colorway) {
            Material* face = own->GetFaceMaterial(colorway, Material2D::kFront);
            if (face != nullptr && face != front)
                face->CopyFrom(*front);
        }
    }
    own->UpdatePreview();
    printTexture = std::move(graphic);
    return true;
}

void ButtonHoleStyle::SetHoleSize(float holeWidth, float holeHeight)
{
    std::vector<ButtonHole*> holes;
    CollectButtonHoles(holes);
    if (printTexture != nullptr) {
        printTexture->width = holeWidth;
        printTexture->height = holeHeight;
    }
    width = holeWidth;
    height = holeHeight;
    for (ButtonHole* hole : holes)
        hole->SetSize(holeWidth, holeHeight);
    // Unlike a button style's, a new hole size rescales nothing more: the buttonholes took it.
    size = holeWidth;
    RefreshButtonHoles();
}

void ButtonHoleStyle::SetSizeInDisplayUnits(float value)
{
    const float holeWidth = IStitchPresetLibrary::UnitToMillimeters(value);
    const float graphicWidth = printTexture != nullptr ? printTexture->width : width;
    const float graphicHeight = printTexture != nullptr ? printTexture->height : height;
    // The hole image keeps its proportions; a graphic without a width has none to keep.
    const float holeHeight = graphicWidth > 0.f ? holeWidth * graphicHeight / graphicWidth : graphicHeight;
    SetHoleSize(holeWidth, holeHeight);
}

float ButtonHoleStyle::GetSizeInDisplayUnits() const
{
    return IStitchPresetLibrary::MillimetersToUnit(size);
}

void ButtonHoleStyle::SetBindPosition(float value)
{
    bindPosition = value;
    if (!PatternEditorPieces::Current().empty())
        RefreshButtonHoles();
    // A fastened button holds on at the new lock point.
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>()) {
        if (const std::vector<ButtonArbiter*>* arbiters = editor->GetButtonArbiters()) {
            for (ButtonArbiter* arbiter : *arbiters) {
                if (arbiter != nullptr)
                    arbiter->Rebuild();
            }
        }
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

void ButtonHoleStyle::CollectButtonHoles(std::vector<ButtonHole*>& out) const
{
    const std::vector<Transformer*> pieces = GarmentPieces();
    for (Transformer* piece : pieces) {
        auto* pattern = dynamic_cast<Pattern*>(piece);
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (hole != nullptr && hole->style == this && std::find(out.begin(), out.end(), hole) == out.end())
                out.push_back(hole);
        }
    }
}

void ButtonHoleStyle::RefreshButtonHoles()
{
    std::vector<ButtonHole*> holes;
    for (Transformer* piece : PatternEditorPieces::Current()) {
        auto* pattern = dynamic_cast<Pattern*>(piece);
        if (pattern == nullptr)
            continue;
        for (FabricShape2D* graphic : pattern->PrintTextures) {
            auto* hole = dynamic_cast<ButtonHole*>(graphic);
            if (hole != nullptr && hole->style == this)
                holes.push_back(hole);
        }
    }
    // A style that no buttonhole uses (a copy kept for undo, a style in the list alone) leaves the
    // cloth's drape as it is.
    if (holes.empty())
        return;
    if (IClothSimulation* cloth = Services::Get<IClothSimulation>())
        cloth->ClearSimulationData();
    for (ButtonHole* hole : holes)
        hole->UpdatePlacement(true);
}

void ButtonHoleStyle::RescaleItems(float ratio)
{
    if (printTexture == nullptr)
        return;
    std::vector<ButtonHole*> holes;
    CollectButtonHoles(holes);
    for (ButtonHole* hole : holes)
        hole->SetSize(ratio * printTexture->width, ratio * printTexture->height);
}

void ButtonHoleStyle::RefreshColorwayMaterials()
{
    if (printTexture == nullptr || printTexture->fabric == nullptr)
        return;
    for (int colorway = 0; colorway < IMaterialLibrary::Get().GetColorwayCount(); ++colorway) {
        // The hole shows its image alone: no diffuse map in the thumbnail.
        if (Material* front = printTexture->fabric->GetFaceMaterial(colorway, Material2D::kFront))
            front->UpdateThumbnail(false);
    }
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshButtonHoleStyleItem(this);
}

bool ButtonHoleStyle::CollectPackedFiles(std::set<QString>& files) const
{
    if (sourceFile.isEmpty() || sourceFile == QStringLiteral("NULL"))
        return true;
    // A style whose hole image is gone is written without it, as before; one whose image cannot be
    // read would come back without its look: refuse it.
    if (!QFileInfo::exists(sourceFile))
        return true;
    if (!QImageReader(sourceFile).canRead())
        return false;
    files.insert(sourceFile);
    CollectFabricImages(printTexture != nullptr ? printTexture->fabric : nullptr, files);
    return true;
}

bool ButtonHoleStyle::ReadPackedFiles(const QString& folder)
{
    // The record keeps the hole's size as the style's width and height.
    size = width;
    if (sourceFile.isEmpty() || sourceFile == QStringLiteral("NULL"))
        return true;
    // The image was packed under its file name alone; a style written without its image keeps the
    // name it had.
    const QString unpacked = folder + QLatin1Char('/') + sourceFile;
    if (!QFileInfo::exists(unpacked))
        return true;
    // A packed image that does not decode leaves the file unread: a style without its hole is not
    // the style the file holds (the image loader told the user why).
    if (!MakePrintTexture(unpacked, false))
        return false;
    sourceFile = unpacked;
    // The stored size wins; a record without one takes the image's.
    if (width > 0.f && height > 0.f) {
        printTexture->width = width;
        printTexture->height = height;
    } else {
        width = printTexture->width;
        height = printTexture->height;
    }
    size = width;
    return true;
}

void ButtonHoleStyle::WriteDataFilePart(FILE* stream) const
{
    const float printWidth = printTexture != nullptr ? printTexture->width : width;
    const float printHeight = printTexture != nullptr ? printTexture->height : height;
    BinaryRecord::Write(stream, printWidth);
    BinaryRecord::Write(stream, printHeight);
    BinaryRecord::Write(stream, bindPosition);
    WriteFabricRecord(stream, printTexture != nullptr ? printTexture->fabric : nullptr);
    // Beyond the fabric record: the slit's settings, which readers of the bare layout pass by. A
    // style read from a file of the former record carries them (the side decides which face of the
    // cloth shows the hole): without them here such a style would not come back as it was saved.
    BinaryRecord::Write(stream, length);
    BinaryRecord::Write(stream, side);
}

bool ButtonHoleStyle::ReadDataFilePart(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                                       const QString& folder)
{
    constexpr unsigned int kBindDataVersion = 3;
    constexpr unsigned int kBindGarmentVersion = 246;
    constexpr unsigned int kFabricRecordDataVersion = 4;
    constexpr unsigned int kPrintSizeDataVersion = 5;
    float printWidth = 0.f;
    float printHeight = 0.f;
    const bool hasPrintSize = version >= kPrintSizeDataVersion;
    if (hasPrintSize &&
        (!BinaryRecord::Read(stream, printWidth) || !BinaryRecord::Read(stream, printHeight) ||
         !std::isfinite(printWidth) || !std::isfinite(printHeight) || printWidth < 0.f || printHeight < 0.f))
        return false;
    float bind = detail_button_hole_style::kDefaultBindPosition;
    const bool hasBind = embedded ? enclosingVersion >= kBindGarmentVersion : version >= kBindDataVersion;
    if (hasBind && (!BinaryRecord::Read(stream, bind) || !std::isfinite(bind)))
        return false;
    bindPosition = bind;

    // The hole graphic from the packed image; the stored print size wins over the image's.
    const float styleSize = size;
    width = printWidth;
    height = printHeight;
    if (!TakePackedFiles(folder))
        return false;
    size = styleSize;
    // A record without the print size gives the hole the picture's size on the cloth, by the
    // picture's resolution, not its pixel counts.
    if (printTexture != nullptr && !hasPrintSize) {
        const Material* front =
            printTexture->fabric != nullptr ? printTexture->fabric->GetMaterial(Material2D::kFront) : nullptr;
        const Texture* base = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
        float physicalWidth = 0.f;
        float physicalHeight = 0.f;
        if (base != nullptr)
            base->GetImageSize(physicalWidth, physicalHeight);
        else
            // The hole keeps the picture's pixel counts.
            ShowMessage(QCoreApplication::translate("ButtonHoleStyle", "ButtonHoleStyle GenTexture Fail."));
        if (physicalWidth > 0.f && physicalHeight > 0.f) {
            printTexture->width = physicalWidth;
            printTexture->height = physicalHeight;
            width = physicalWidth;
            height = physicalHeight;
        }
    }
    if (printTexture != nullptr && !hasPrintSize && size > 0.f && printTexture->width > 0.f) {
        const float scale = size / printTexture->width;
        printTexture->width = size;
        printTexture->height *= scale;
        width = printTexture->width;
        height = printTexture->height;
    } else if (printTexture != nullptr && !hasPrintSize) {
        size = printTexture->width;
    }
    Fabric* holeFabric = printTexture != nullptr ? printTexture->fabric : nullptr;
    if (version < kFabricRecordDataVersion) {
        // One material record, read only for a style whose hole graphic was made: the front of
        // every colorway. It ends the file, so a file that ends before it, or holds one this
        // program cannot make out, still gives the hole its image's look.
        Material read;
        if (holeFabric == nullptr || RemainingBytes(stream) == 0 ||
            !read.ReadLatestBinary(stream, folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'),
                                   version))
            return true;
        for (int colorway = 0; colorway < holeFabric->GetColorwayEntryCount(); ++colorway) {
            if (Material* front = holeFabric->GetFaceMaterial(colorway, Material2D::kFront))
                front->CopyFrom(read);
        }
        holeFabric->UpdatePreview();
        return true;
    }
    // The fabric record counts only for a style whose hole graphic was made; for the others it is
    // read past to reach the slit's settings after it, and a damaged one ends the reading there.
    if (!ReadFabricRecord(stream, holeFabric, folder))
        return holeFabric == nullptr;
    if (holeFabric != nullptr)
        holeFabric->UpdatePreview();
    if (RemainingBytes(stream) < long(sizeof(float) + sizeof(qint32)))
        return true;
    float readLength = 0.f;
    qint32 readSide = 0;
    if (!BinaryRecord::Read(stream, readLength) || !BinaryRecord::Read(stream, readSide) || readSide < 0 ||
        readSide > 2)
        return false;
    length = readLength;
    side = readSide;
    return true;
}

void ButtonHoleStyle::WriteOwnFields(FILE* stream) const
{
    BinaryRecord::Write(stream, length);
    BinaryRecord::Write(stream, side);
    BinaryRecord::Write(stream, bindPosition);
}

bool ButtonHoleStyle::ReadOwnFields(FILE* stream, unsigned int /*version*/)
{
    float readLength = 0.f;
    qint32 readSide = 0;
    if (!BinaryRecord::Read(stream, readLength) || !BinaryRecord::Read(stream, readSide) || readSide < 0 ||
        readSide > 2)
        return false;
    // The bind position ends the record; a style written before it had one binds in the middle.
    float readBind = detail_button_hole_style::kDefaultBindPosition;
    if (RemainingBytes(stream) >= long(sizeof(float)) && !BinaryRecord::Read(stream, readBind))
        return false;
    length = readLength;
    side = readSide;
    bindPosition = readBind;
    return true;
}

} // namespace Velira
