#pragma once

#include "engine/cloth/trim/ButtonStyleBase.h"

#include <QtCore/QString>
#include <memory>
#include <vector>

namespace Velira {

class ButtonHole;
class Fabric;
class Material;
class PrintTexture;

// Buttonhole style: the slit's length and the sides of the cloth it shows on, the hole graphic (a
// print texture whose front material carries the hole image; its width and height are the hole's
// size) and where along the slit a fastened button binds.
class ButtonHoleStyle : public ButtonStyleBase
{
public:
    ButtonHoleStyle();
    // Reads the style file at path, as the button style's file constructor does.
    ButtonHoleStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                    bool partOfGarment);
    // A copy of source: its hole graphic (with a fabric of its own), then everything CopyFrom takes
    // with the size.
    explicit ButtonHoleStyle(const ButtonHoleStyle& source);
    ButtonHoleStyle& operator=(const ButtonHoleStyle&) = delete;
    ~ButtonHoleStyle() override;

    // Takes the source's values (CopyBaseFrom), length, sides, natural width, the look of its hole
    // graphic (its fabric, with textures of its own) and, with copySize, the hole size and the bind
    // position. The style's buttonholes take the new material.
    void CopyFrom(const ButtonHoleStyle& source, bool withName, bool copySize = true);
    // Reads the style file into a temporary style and, when that worked, takes its look, not its
    // name (CopyFrom), and, with copySize, its size and bind position. The file path becomes path either
    // way; false when the file could not be read.
    bool LoadFromFile(const QString& path) override { return LoadFromFile(path, true); }
    bool LoadFromFile(const QString& path, bool copySize);

    // The same values (IsSameBase, IsSameValues), name, slit, bind position and hole graphic's look:
    // what the library asks before it lets a garment's style stand for its default one.
    bool IsSameStyle(const ButtonHoleStyle& other) const;

    // The hole graphic's fabric; the style must have a hole graphic.
    Fabric* GetFabric() const;
    // The hole graphic's material of a face, none without a hole graphic.
    Material* GetMaterial(int side) override;

    // Makes the hole graphic from the image at imagePath: a rectangle of the image's pixel counts
    // taken as millimetres, centred on the origin, whose own fabric's front material of the current
    // colorway (of every colorway with allColorways) takes the image as base texture. False, with
    // the style unchanged, when the image cannot be read.
    bool MakePrintTexture(const QString& imagePath, bool allColorways);

    // The hole's width and height, mm: the graphic's size, the style's size (the width), and the
    // size of every buttonhole of the style, which are placed again.
    void SetHoleSize(float holeWidth, float holeHeight);
    // The width in the library's display unit; the height follows with the graphic's aspect.
    void SetSizeInDisplayUnits(float value);
    float GetSizeInDisplayUnits() const;

    // Where a fastened button binds along the slit, percent: 0 at its first end, 100 at the other.
    float GetBindPosition() const { return bindPosition; }
    // Stores the bind position and places the style's buttonholes again.
    void SetBindPosition(float value);

    // The buttonholes of the 2D editor's pieces and of the cloth's pieces that use this style, each
    // once.
    void CollectButtonHoles(std::vector<ButtonHole*>& out) const;
    // Places every buttonhole of the style on the 2D editor's pieces again (their lock points
    // follow the size and bind position); the cloth's simulation data is dropped first.
    void RefreshButtonHoles();
    // Every buttonhole of the style is resized by ratio of the graphic's size.
    void RescaleItems(float ratio);

    // The thumbnail of the front material of every colorway from its base texture.
    void RefreshColorwayMaterials() override;

    QString GetFilePath() const { return filePath; }

    float length = 0.f;
    // 0 both sides, 1 front, 2 back.
    qint32 side = 0;
    // Absent until made from the hole image or copied from another style.
    std::unique_ptr<PrintTexture> printTexture;
    float bindPosition = 50.f;
    // The style file last read or loaded.
    QString filePath;

protected:
    bool CollectPackedFiles(std::set<QString>& files) const override;
    bool ReadPackedFiles(const QString& folder) override;
    void WriteOwnFields(FILE* stream) const override;
    bool ReadOwnFields(FILE* stream, unsigned int version) override;
    // The print size, the bind position, the hole graphic's fabric record, then the slit's length
    // and sides.
    void WriteDataFilePart(FILE* stream) const override;
    // The print size (from version 5) and the bind position (from version 3, in a garment from
    // garment version 246; 50 before); then the hole graphic is made from the packed image (a file
    // below version 5 takes the image's size, fitted to the style's size when it has one) and its
    // fabric record read (from version 4), then the slit's settings; a file below version 4 holds
    // one material record instead, the front of every colorway. False when the packed image does
    // not decode.
    bool ReadDataFilePart(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                          const QString& folder) override;
};

} // namespace Velira
