#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>
#include <cstdio>
#include <set>
#include <vector>

namespace Velira {

// What button styles (ButtonHeadStyle) and buttonhole styles (ButtonHoleStyle) share: the kind of
// style, its size, the file its look was made from, the fabric it is cut from, and the style file
// (".btn" or ".bth": a preset container whose data file "<name>.bnd" holds an int32 version, the
// base record and the kind's own part; files of earlier releases hold a "<name>.btn.tmp" or
// "<name>.bth.tmp" data file with the style record instead).
class Fabric;
class Transformer;

// The files a style names that may be unset: empty in the style, "NULL" in a style file and in the
// button preset maker.
bool IsStyleFileSet(const QString& path);

class ButtonStyleBase : public Element
{
public:
    ButtonStyleBase(bool buttonStyle, qint32 elementType) : isButtonStyle(buttonStyle) { type = elementType; }
    ~ButtonStyleBase() override = default;

    // Same kind, sizes and source file name, wherever the file lies: a style read from a garment
    // has its model in the garment's extraction folder, the same style of the program in the
    // program's folder.
    bool IsSameBase(const ButtonStyleBase& other) const;

    // Same kind, natural width, bottom offset and size, and the same file names (wherever their
    // folders are) of the model (or hole image), the thumbnail and the hole map: what the library
    // compares when a garment brings its styles.
    bool IsSameValues(const ButtonStyleBase& other) const;

    // Refreshes the textures of the style's material in every colorway. The styles carry no
    // colorway materials of their own yet, so there is nothing to refresh.
    virtual void RefreshColorwayMaterials() {}

    // Takes the values of the source's base part: kind, sizes, source file and pictures (each style
    // keeps its own fabric); with
    // withName also its name (a style file read into a style names it, a preset applied to it
    // does not).
    void CopyBaseFrom(const ButtonStyleBase& source, bool withName)
    {
        kind = source.kind;
        width = source.width;
        height = source.height;
        sourceFile = source.sourceFile;
        thumbnail = source.thumbnail;
        thumbnailFile = source.thumbnailFile;
        holeMapFile = source.holeMapFile;
        if (withName)
            name = source.name;
    }

    // The name the property page sets: the style's list entry and the colorway panel show it.
    void SetNameProperty(const QString& text);

    // Writes the style file; false when it could not be written (the old file then stays), with
    // failure (when given) saying why.
    bool SaveToFile(const QString& path, QString* failure = nullptr) const;
    // Reads a style file into this style. In a garment the garment's version is used for the record
    // instead of the file's own. False when the file could not be read (the user has been told why).
    bool LoadFromFile(const QString& path) override { return LoadStyleFile(path, 0, false); }
    bool LoadStyleFile(const QString& path, unsigned int garmentVersion, bool partOfGarment);

    // The style record of the earlier data files: the base fields, then the kind's own.
    void WriteRecord(FILE* stream) const;
    // False when the record is damaged (the user is told the file is corrupted); the style then
    // keeps its former values.
    bool ReadRecord(FILE* stream, unsigned int version);

    // ---- The ".bnd" data file ----------------------------------------------------------------
    // Its version as written: 2 added the size, 3 a buttonhole's bind position, 4 the fabric record
    // in place of a single material, 5 a buttonhole's print size. Later versions are refused.
    static constexpr qint32 kDataFileVersion = 5;
    // The base record: name, kind, natural width, size, then the thumbnail, model, hole image and
    // hole map files by name ("NULL" when unset).
    void WriteBaseRecord(FILE* stream) const;
    // Reads the base record of a data file of version, or, in a garment (embedded), of the garment's
    // version: the size is there from data version 2 (garment 244). The files keep their stored
    // names. False, the style unchanged, when the record is damaged.
    bool ReadBaseRecord(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion);
    // What follows the version word in the data file: the base record and the kind's part.
    void WriteDataRecord(FILE* stream) const;
    // Reads that of a data file of version unpacked into folder (embedded: inside a garment of
    // enclosingVersion); false when it is damaged.
    bool ReadDataRecord(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                        const QString& folder);
    // The fabric record's version inside style files.
    static constexpr qint32 kFabricRecordVersion = 8;
    // ---------------------------------------------------------------------------------------------

    // The thumbnail's image file; the style's preview picture becomes that image when it can be
    // read (a style file carries it as its thumbnail). An unset path ("NULL" or empty) leaves the
    // picture as it is.
    void SetThumbnailFile(const QString& path);

    // Record versions: 265 holds kind, sizes, the source file and the kind's own fields; 266 adds
    // the name, natural width, size, thumbnail file and hole map file.
    static constexpr qint32 kFirstFileFieldsVersion = 266;
    static constexpr qint32 kRecordVersion = kFirstFileFieldsVersion;

    // The style's scale on its items: size over natural width (1 while the natural width is unset).
    float GetStyleScale() const { return naturalWidth > 0.f ? size / naturalWidth : 1.f; }

    const bool isButtonStyle;
    // Set only on the style the library made its default one.
    bool isDefaultStyle = false;
    qint32 kind = 0;
    float width = 0.f;
    float height = 0.f;
    QString sourceFile;
    // The fabric the style is dressed in: a button style's own one; a buttonhole style's look is its
    // print texture's fabric, and this stays null.
    Element* fabric = nullptr; // not owned
    // Width of the model at scale 1, and the diameter (buttons) or hole width (buttonholes), mm.
    float naturalWidth = 1.f;
    float size = 0.f;
    // Height (y) of the model's bottom surface on the button axis.
    float bottomOffset = 0.f;
    // The picture the preset picker shows: the style file's thumbnail, none when it has none.
    QImage thumbnail;
    // The thumbnail's image file and a buttonhole's map image: packed into the style file when they
    // exist; empty when unset. The map is carried, not otherwise used.
    QString thumbnailFile;
    QString holeMapFile;

protected:
    // The pieces buttons and buttonholes can lie on: the 2D editor's, then those only the cloth
    // simulates, each once.
    static std::vector<Transformer*> GarmentPieces();

    // What the file constructors of both kinds do: read the style file at path, success reported
    // through loaded only.
    void LoadAtConstruction(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                            bool partOfGarment)
    {
        isDefaultStyle = defaultStyle;
        loaded = LoadStyleFile(path, garmentVersion, partOfGarment);
    }

    // The files the style file packs beside its data file; false when the style cannot be written
    // (its model cannot be read).
    virtual bool CollectPackedFiles(std::set<QString>& /*files*/) const { return true; }
    // After the record was read from a style file unpacked into folder: a button style finds its
    // packed model there and prepares it, a buttonhole style makes its graphic from its packed
    // image. False when a packed file is there but does not make the style the file holds.
    virtual bool ReadPackedFiles(const QString& /*folder*/) { return true; }
    // ReadPackedFiles, remembering a refusal: the file is then not read, and not as a damaged one
    // (the model or image reader had its say, or there was nothing to say).
    bool TakePackedFiles(const QString& folder)
    {
        packedFileRefused = !ReadPackedFiles(folder);
        return !packedFileRefused;
    }
    bool packedFileRefused = false;

    virtual void WriteOwnFields(FILE* stream) const = 0;
    virtual bool ReadOwnFields(FILE* stream, unsigned int version) = 0;

    // Bytes left in stream after the read position; 0 when it cannot be told.
    static long RemainingBytes(FILE* stream);
    // Writes fabric's record (a fresh fabric's when there is none) at kFabricRecordVersion.
    static void WriteFabricRecord(FILE* stream, const Fabric* fabric);
    // Reads a fabric record version and the record into fabric (into a scratch fabric when there is
    // none), its textures found in folder; false when it is damaged or of a later version.
    static bool ReadFabricRecord(FILE* stream, Fabric* fabric, const QString& folder);
    // Adds the existing image files of fabric's textures (every colorway) to files.
    static void CollectFabricImages(const Fabric* fabric, std::set<QString>& files);

    // The kind's part of the ".bnd" data file, after the base record.
    virtual void WriteDataFilePart(FILE* stream) const = 0;
    // Reads it from a data file of version unpacked into folder, preparing the model or hole image
    // the base record named (the packed files' paths are rebuilt first). False when it is damaged.
    virtual bool ReadDataFilePart(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                                  const QString& folder) = 0;

private:
    // The thumbnail's packed image rebuilt in folder and, when it can be read, the style's picture;
    // else the container's picture of the style file at path.
    void TakeThumbnail(const QString& path, const QString& folder);
    // Reads the ".bnd" data file at dataPath; false when it was not read (told where the user
    // needs to know).
    bool ReadDataFile(const QString& dataPath, const QString& folder, bool embedded, unsigned int enclosingVersion);
};

} // namespace Velira
