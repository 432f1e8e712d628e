#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QImage>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class PuckeringProperty;
class SewingStyleStitchProperty;
class StitchProperty;

// The set of stitches sewn together along one line: five stitch slots, each with the puckering it
// pulls into the fabric, under a preset name. A topstitch style holds one.
class MultiStitchProperty : public Element
{
public:
    MultiStitchProperty();
    MultiStitchProperty(const MultiStitchProperty& other);
    MultiStitchProperty& operator=(const MultiStitchProperty&) = delete;
    ~MultiStitchProperty() override;

    // Type 43, preset 0, name "None", no slots and no preview; on a freshly built object only.
    void Reset();
    // Five default slots, each with a stitch puckering of the default image.
    void CreateDefaultSlots(const QString& slotName);
    // Deletes every slot, puckering and the preview.
    void Clear();

    // Takes over the other's stitch settings; nothing when other is this object.
    void Assign(const MultiStitchProperty& other);
    // True when both describe the same stitches, chosen from the same preset of the list.
    static bool IsEqual(const MultiStitchProperty& a, const MultiStitchProperty& b);
    bool IsEqual(const MultiStitchProperty& other) const { return IsEqual(*this, other); }
    // True when both sew the same stitches, whatever the page made of them: the preset's place in
    // the list (which garment files do not record) and the puckerings' active flags may differ.
    static bool HasSameStitches(const MultiStitchProperty& a, const MultiStitchProperty& b);

    // Assigns the library's preset n - 1 (0 and 1 both give the first one).
    void SetPresetIndex(int n);
    // The slots in use first, then the others, each group in its former order.
    void SortStitchesByUse();
    void ResetStitchMaterials();
    void CheckPuckeringKinds() const;
    // The stitch property of a slot, or none.
    StitchProperty* GetStitchProperty(int index) const;
    // The puckering of a slot, or none.
    PuckeringProperty* GetPuckering(int index) const;

    void Write(FILE* file) const;
    // False when the record is damaged; the property then holds the slots read so far.
    bool Read(FILE* file, const QString& folder, unsigned int version);
    void CollectFiles(std::set<QString>& files) const;

    // The 36 x 36 preview.
    void UpdatePreview() override { BuildPreview(36, 36); }
    // A pictureWidth x 36 preview of the slots in use, drawn over span pixels.
    void BuildPreview(int pictureWidth, int span);

    // The ".MSTP" preset.
    void SaveToFile(const QString& path);
    bool LoadFromFile(const QString& path) override;

    // Never empty: a property without a preset is "None".
    QString presetName = QStringLiteral("None");
    qint32 presetIndex = 0;
    std::vector<SewingStyleStitchProperty*> m_Stitches; // owned
    std::vector<PuckeringProperty*> m_Puckerings;       // owned, one per slot
    std::unique_ptr<QImage> m_Preview;
};

} // namespace Velira
