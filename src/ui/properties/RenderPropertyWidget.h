#pragma once

#include "ui/properties/PropertyEditorUtil.h"

#include <QtWidgets/QWidget>

#include <cstdint>

namespace Velira {
class MainFrameBase;
class RenderProperties;
} // namespace Velira

template <typename T, typename V>
class VLComboBoxT;
template <typename T, typename V>
class VLDoubleSpinboxT;
template <typename T, typename V>
class VLSpinboxT;

// The page of the external renderer's render settings: the image size (preset, orientation, unit,
// width, height, resolution) and the render quality with the preview options it sets, each row edit
// one undo step on the pattern editor, and Open and Save buttons for ".rdp" files.
//
// The rows edit the bound settings; the page's own slots keep the derived image data of the
// library's current settings in line (pixel scale and size, the landscape exchange, the unit
// conversion, the "Custom" preset) and send the quality group to the renderer.
class RenderPropertyWidget : public QWidget, public PropertyEditorUtil
{
    Q_OBJECT
public:
    // mainWindow: the window the page lives in (not owned; may be null).
    RenderPropertyWidget(QWidget* parent, QWidget* mainWindow);
    ~RenderPropertyWidget() override;

    void SetTargetElements(const std::vector<Velira::Element*>& elements) override;

    // On the first target when it is a render settings object; the page is bound again after.
    void SaveRdpFile(const QString& path);
    void LoadRdpFile(const QString& path);

    // The Width and Height captions of a size unit (0 pixels, 1 inches, 2 millimetres, 3
    // centimetres); another unit leaves them.
    void UpdateUnitCaptions(std::int32_t unit);

public slots:
    void OnRenderOpen();
    void OnRenderSave();
    // These run before the row's control writes its new index.
    void OnChangeOrientation(int index);
    void OnChangeUnit(int index);
    void OnChangeRenderQualityItem(int index);
    // These run after the row's control wrote its value.
    void OnChangeWidthValue();
    void OnChangeHeightValue();
    void OnChangeResolution();

private:
    using Settings = Velira::RenderProperties;

    void SetupPage();
    void CreateTitleBar();
    void CreateControls();
    void ConnectPageSignals();
    void DisconnectPageSignals();
    // Pixels per unit from unit and resolution, then the pixel size; the render window is told.
    void UpdateImageScale();
    // The "Custom" preset takes the current size and becomes the chosen preset; written to its file.
    void UpdateCustomPreset();
    void OpenOrSaveRdp(bool save);
    // A value put into the Width or Height box without it being applied or recorded.
    void ShowWidth(double value);
    void ShowHeight(double value);
    Velira::RenderProperties* FirstSettingsTarget() const;

    QWidget* mainWindow = nullptr;
    VLComboBoxT<Settings, int>* preset = nullptr;
    VLComboBoxT<Settings, int>* orientation = nullptr;
    VLDoubleSpinboxT<Settings, float>* width = nullptr;
    VLDoubleSpinboxT<Settings, float>* height = nullptr;
    VLComboBoxT<Settings, int>* unit = nullptr;
    VLSpinboxT<Settings, int>* resolution = nullptr;
    VLComboBoxT<Settings, int>* renderQuality = nullptr;
    // The unit the Width and Height boxes show their values in.
    std::int32_t rememberedUnit = 0;
};
