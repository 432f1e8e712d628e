#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <array>

class VLPropertyItem;
template <typename T, typename V>
class VLCheckboxT;
template <typename T, typename V>
class VLDoubleSpinboxT;

namespace Velira {
class Fabric;
}

// Lets a style sheet's background reach a plain QWidget subclass: the sub-pages of the material and
// fabric pages draw their background through their style.
void PaintStyledBackground(QWidget* widget);

// The selection step the fabric sub-pages share: an empty list hides the page (false); otherwise
// the page shows itself and, when the first element is a pattern outline or a fabric, every control
// receives the list as given; for any other first element the controls keep their binding.
bool ShowFabricSubPage(QWidget* page, const std::vector<Velira::Element*>& targets,
                       const std::vector<VLSubPropertyItemT*>& controls);

// The "Texture Transformation" sub-page of one face of the selected fabrics (front 0, back 1,
// side 2; a face without a material of its own edits the front's): the angle and the repeat size
// of the base texture, of the normal map and of the specular map, and the face's aspect-ratio
// lock. The map rows are built only while the stored graphic option "useShader" is not "false",
// and shown only while both the shader and the normal-map options are on.
class PageTextureTransform : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    PageTextureTransform(QWidget* parent, int faceMode);
    ~PageTextureTransform() override;

    // An empty list hides the page. Otherwise the page shows itself and, when the first element is
    // a pattern outline or a fabric, hands the list as given to every control; the map rows follow
    // the graphic options of that moment whatever the first element.
    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    int GetFaceMode() const { return faceMode; }
    // Null when the map rows were not built. Map index 0 base texture, 1 normal map, 2 specular map.
    VLDoubleSpinboxT<Velira::Fabric, float>* GetAngleControl(int map) const { return angle[std::size_t(map)]; }
    VLDoubleSpinboxT<Velira::Fabric, float>* GetWidthControl(int map) const { return width[std::size_t(map)]; }
    VLDoubleSpinboxT<Velira::Fabric, float>* GetHeightControl(int map) const { return height[std::size_t(map)]; }
    VLCheckboxT<Velira::Fabric, bool>* GetAspectLockControl() const { return aspectLock; }
    bool HasMapRows() const { return mapRows[0] != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupPage();
    // The angle, width and height rows of one map (texture type), linked width to height.
    void AddMapRows(int map, int textureType, const QString& angleCaption, const QString& widthCaption,
                    const QString& heightCaption, const QString& unitSuffix);

    int faceMode = 0;
    std::array<VLDoubleSpinboxT<Velira::Fabric, float>*, 3> angle{};
    std::array<VLDoubleSpinboxT<Velira::Fabric, float>*, 3> width{};
    std::array<VLDoubleSpinboxT<Velira::Fabric, float>*, 3> height{};
    VLCheckboxT<Velira::Fabric, bool>* aspectLock = nullptr;
    // The rows of the normal-map and specular-map controls (angle, width, height of each).
    std::array<VLPropertyItem*, 6> mapRows{};
};
