#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/seam/MultiStitchProperty.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <cstdio>
#include <memory>

namespace Velira {

class Material2D;
class PresetArchive;

// A named, shareable stitch look (type 42): a multi-stitch property and the small picture the
// style lists show. Lines that carry a band refer to one style each and hold a reference on it.
//
// The pictures are QImage so that styles can be made and copied without a GUI application (tests,
// loaders); the list widgets turn them into pixmaps when they show them.
class TopStitchStyleProperty : public Element
{
public:
    TopStitchStyleProperty()
    {
        LoadDefaultPreview();
        Initialize(QString());
    }
    TopStitchStyleProperty(const TopStitchStyleProperty&) = delete;
    TopStitchStyleProperty& operator=(const TopStitchStyleProperty&) = delete;
    ~TopStitchStyleProperty() override { ReleaseParts(); }

    static QString GetDefaultPreviewPath()
    {
        return GetProgramFolderPath() + QStringLiteral("Preset/DefaultImage/SST_base.png");
    }

    // Type 42 and the bare base picture; no stitch definition and no file preview. A missing base
    // image gives an empty picture.
    void LoadDefaultPreview()
    {
        type = ElementType::TopStitchStyleProperty;
        preview = std::make_unique<QImage>(GetDefaultPreviewPath());
        stitchDefinition.reset();
        filePreview.reset();
    }

    // Names the style (an empty name becomes "Stitch_Style"), sets the texts the library's name
    // generator uses, clears the in-use mark and gives the style a fresh empty stitch definition.
    void Initialize(const QString& styleName)
    {
        name = styleName.isEmpty() ? QStringLiteral("Stitch_Style") : styleName;
        defaultName = QStringLiteral("Default_Stitch_Style");
        category = QStringLiteral("StitchStyle");
        extraText.clear();
        type = ElementType::TopStitchStyleProperty;
        SetUsed2(false);
        stitchDefinition = std::make_unique<MultiStitchProperty>();
    }

    // Takes the other's name, stitches and picture; nothing when other is this style.
    void Assign(const TopStitchStyleProperty& other)
    {
        if (&other == this)
            return;
        name = other.name;
        if (stitchDefinition && other.stitchDefinition && stitchDefinition != other.stitchDefinition)
            stitchDefinition->Assign(*other.stitchDefinition);
        preview = other.preview ? std::make_unique<QImage>(*other.preview) : nullptr;
    }

    // Deletes the stitch definition and both pictures.
    void ReleaseParts()
    {
        stitchDefinition.reset();
        preview.reset();
        filePreview.reset();
    }

    // Rebuilds the list picture: the base image with the stitches painted on it.
    void UpdatePreview() override { BuildPreview(true); }

    static QString GetFilePreviewBasePath()
    {
        return GetProgramFolderPath() + QStringLiteral("Preset/DefaultImage/SST_File_base.png");
    }

    // The style record: the name and the stitches; records of version 261 and below carry a seam
    // allowance after them, which is read and dropped. False when the record is damaged; the
    // stitches are then left as they were.
    bool ReadBinary(FILE* file, const QString& folder, unsigned int version);
    // The style record at the current version.
    void WriteBinary(FILE* file) const;

    // The base image with the 36 x 36 stitch picture painted at its corner (rebuilt first with
    // refresh).
    void BuildPreview(bool refresh);
    // The thumbnail of preset files: the file base image with a 72-wide stitch picture.
    const QImage& BuildFilePreview();
    // Copies the given stitches into the style's own (made first when there are none).
    void SetMultiStitchProperty(const MultiStitchProperty& stitches);
    // The colorway's face materials of a slot's stitch, or none.
    Material2D* GetStitchMaterial2D(int slot, int colorway) const;
    // How many of the first five slots are in use.
    int CountStitchesInUse() const;

    // The "Name" of the style page: stores the name, then has the style list, both views and the
    // colorway list refreshed.
    void SetStyleName(const QString& text);

    // A ".sst" preset; false when it was not written (the user has been told).
    bool SaveToFile(const QString& path);
    // Reads an ".sst" or older ".sew" preset; true when a data file was read. The style is named
    // after the file whatever the record holds.
    bool LoadFromFile(const QString& path) override;
    // LoadFromFile through archive, whose folder holds the files it unpacked afterwards.
    bool LoadFromFile(const QString& path, PresetArchive& archive);

    std::unique_ptr<MultiStitchProperty> stitchDefinition;
    std::unique_ptr<QImage> preview;
    // The thumbnail made for preset files; none until a preset is saved.
    std::unique_ptr<QImage> filePreview;
};

} // namespace Velira
