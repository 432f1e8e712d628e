#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/seam/MultiStitchProperty.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <memory>

namespace Velira {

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

    // Rebuilds the list picture from the base image.
    void UpdatePreview() override { preview = std::make_unique<QImage>(GetDefaultPreviewPath()); }

    // The stitch records of preset files are not readable yet: report the file as not loaded
    // rather than hand back an empty style as if it had been read.
    bool LoadFromFile(const QString&) override { return false; }

    std::unique_ptr<MultiStitchProperty> stitchDefinition;
    std::unique_ptr<QImage> preview;
    // The thumbnail made for preset files; none until a preset is saved.
    std::unique_ptr<QImage> filePreview;
};

} // namespace Velira
