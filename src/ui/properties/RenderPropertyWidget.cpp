/*
 * Builds the page that edits the render settings: image size, unit, resolution, presets and
 * quality. Rows read and write the bound settings through small getter and setter functions, while
 * slots on some rows do the work that touches several values at once, on the library's current
 * settings. These slots cut the page's signals first and join them again at the end, so that
 * values they write into other rows do not start further slots. A typed width or height also goes
 * into the "Custom" preset and its file. Binding the page again is what brings changed settings
 * back into the rows.
 */
#include "ui/properties/RenderPropertyWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/renderlink/RenderProperties.h"
#include "ui/properties/OpenSaveHeader.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/properties/VLSpinboxT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>

#include <utility>

using namespace Velira;

namespace render_page_detail {

using RenderSettingsType = RenderProperties;
using RenderIntGetter = std::function<int(const RenderSettingsType&)>;
using RenderIntSetter = std::function<void(RenderSettingsType&, int)>;

// The names are read as Latin-1 and not translated, so they must stay within that character set.
QStringList RenderItemNames(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QLatin1String(name);
    return list;
}

// The stored value is the position of the chosen name in the list, so reordering or inserting
// names changes what already stored settings mean. The list is moved into the row and is the same
// for every settings object.
VLComboBoxT<RenderSettingsType, int>* RenderChoiceRow(QWidget* page, const QString& caption, RenderIntSetter set,
                                                      RenderIntGetter get, QStringList items)
{
    return new VLComboBoxT<RenderSettingsType, int>(
        std::move(set), std::move(get), [items = std::move(items)](const RenderSettingsType&) { return items; },
        caption, page);
}

VLDoubleSpinboxT<RenderSettingsType, float>* RenderSizeRow(QWidget* page, const QString& caption,
                                                           std::function<void(RenderSettingsType&, float)> set,
                                                           std::function<float(const RenderSettingsType&)> get)
{
    // The row's signals are off during the setup because a new spin box holds 0, below the
    // minimum: setting the range lifts it to 0.01, which would otherwise look like an edit. The
    // decimals come first, since the range is rounded to them. The same range serves all four
    // units.
    auto* control =
        new VLDoubleSpinboxT<RenderSettingsType, float>(std::move(set), std::move(get), true, caption, page);
    control->ConnectSignals(false);
    control->spinBox->setDecimals(2);
    control->spinBox->setRange(0.01, 10000.0);
    control->ConnectSignals(true);
    return control;
}

// Can be null, so callers test it before use.
MainFrameBase* RenderMainFrame()
{
    return Library::GetMainFrame();
}

// The slots write here, whereas loading and saving a file work on the first bound target.
RenderSettingsType& CurrentRenderSettings()
{
    return Library::GetRenderSettings();
}

// A preview command the page builds itself, sent as the setters send theirs.
void SendPreviewCommand(const QByteArray& command)
{
    // Without a main frame the command is dropped; the settings themselves are not affected.
    if (MainFrameBase* frame = RenderMainFrame()) {
        frame->SendRendererCommand(command);
        frame->ResumeRendererPreview();
    }
}

} // namespace render_page_detail

using namespace render_page_detail;

// The order matters: SetupPage makes the layout that the title bar and rows go into, the spacer
// comes last to keep them at the top, and the signals are connected only once the rows exist,
// because ConnectPageSignals passes over null rows.
RenderPropertyWidget::RenderPropertyWidget(QWidget* parent, QWidget* mainWindowWidget) : QWidget(parent)
{
    SetupPage();
    mainWindow = mainWindowWidget;
    CreateTitleBar();
    CreateControls();
    AddSpacerLayout(baseLayout);
    ConnectPageSignals();
}

// Rows parented to the page are deleted by the QWidget destructor, after this body, so their
// pointers can still be used here.
RenderPropertyWidget::~RenderPropertyWidget()
{
    DisconnectPageSignals();
}

// The remembered unit starts as 0, "Pixels", and is replaced by the unit row's index when settings
// are bound.
void RenderPropertyWidget::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("RenderProperty"), true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    rememberedUnit = 0;
}

void RenderPropertyWidget::CreateTitleBar()
{
    const OpenSaveHeader header = MakeOpenSaveHeader(nullptr, tr("Render"), "btnOpen", "btnSave");
    QWidget* bar = header.bar;
    connect(header.open, &QPushButton::clicked, this, &RenderPropertyWidget::OnRenderOpen);
    connect(header.save, &QPushButton::clicked, this, &RenderPropertyWidget::OnRenderSave);

    auto* item = new VLPropertyItem(nullptr);
    item->AddItem(bar);
    AddWidgetToLayout(item, baseLayout);
}

// Makes two groups: the image size rows, opened at once, and the quality rows, which start closed
// under "Render Quality". The setters given here also serve undo and redo, so they must give a
// correct result without the page's slots having run.
void RenderPropertyWidget::CreateControls()
{
    const QString groupColour = g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR;
    VLPropertyItem* imageSize = AddLabelItem(tr("Image Size"), groupColour);

    preset = new VLComboBoxT<Settings, int>(
        [](Settings&, int index) {
            // An index outside the list, such as the -1 of an empty choice, applies nothing.
            const auto& presets = Library::RenderPresets();
            if (index >= 0 && std::size_t(index) < presets.size())
                Library::ApplyRenderProperties(*presets[std::size_t(index)]);
        },
        [](const Settings& s) { return Library::FindRenderPropertiesIndex(s.name); },
        [](const Settings&) {
            QStringList names;
            for (const auto& p : Library::RenderPresets())
                names << p->name;
            return names;
        },
        tr("Preset"), this);
    // A preset changes the values behind other rows as well, so the page is bound again after a
    // choice.
    preset->pageToRefresh = this;
    AddSubPropertyItem(imageSize, preset, true);

    // The row's slot turns the image before the row writes the orientation; the setter turns it
    // only when the orientation changes, which is what undo and redo do.
    orientation = RenderChoiceRow(
        this, tr("Orientation"),
        [](Settings& s, int v) {
            // Decided before the next line overwrites the old orientation. Going from 0 to 1 turns
            // 210 by 297 into 297 by 210; the same value again, or one outside 0 and 1, leaves the
            // size alone. After the slot has run, both values are equal and no second turn
            // happens.
            const bool turns = v != s.orientation && v >= 0 && v < 2 && s.orientation >= 0 && s.orientation < 2;
            s.orientation = v;
            if (turns) {
                std::swap(s.width, s.height);
                s.ComputePixelSize();
            }
        },
        [](const Settings& s) { return s.orientation; }, RenderItemNames({"Portrait", "Landscape"}));
    AddSubPropertyItem(imageSize, orientation, true);

    width = RenderSizeRow(
        this, tr("Width (Pixels)"), [](Settings& s, float v) { s.width = v; },
        [](const Settings& s) { return s.width; });
    AddSubPropertyItem(imageSize, width, true);
    height = RenderSizeRow(
        this, tr("Height (Pixels)"), [](Settings& s, float v) { s.height = v; },
        [](const Settings& s) { return s.height; });
    AddSubPropertyItem(imageSize, height, true);

    // Likewise the unit: its slot converts the size first, undo and redo convert through the setter.
    unit = RenderChoiceRow(
        this, tr("Unit"),
        [](Settings& s, int v) {
            // After the slot has run the unit is already the new one, so the size is not converted
            // twice. The conversion needs the old unit and therefore comes before the assignment.
            if (v != s.unit) {
                ConvertImageSizeUnit(s.unit, v, s.resolution, s.width, s.height);
                s.unit = v;
                s.ComputePixelScale();
            }
        },
        [](const Settings& s) { return s.unit; }, RenderItemNames({"Pixels", "Inches", "Milimeters", "Centimeters"}));
    AddSubPropertyItem(imageSize, unit, true);

    resolution =
        new VLSpinboxT<Settings, int>([](Settings& s, int v) { s.resolution = v; },
                                      [](const Settings& s) { return s.resolution; }, tr("Resolution (ppi)"), this);
    // As in RenderSizeRow: the new spin box holds 0, and the range would lift it to 1 and pass for
    // an edit.
    resolution->ConnectSignals(false);
    resolution->spinBox->setRange(1, 10000);
    resolution->ConnectSignals(true);
    AddSubPropertyItem(imageSize, resolution, true);
    imageSize->OpenSubItem();

    renderQuality = RenderChoiceRow(
        this, tr("Render Quality"), [](Settings& s, int v) { s.renderQuality = v; },
        [](const Settings& s) { return s.renderQuality; }, RenderItemNames({"Draft Quality", "High Quality"}));
    renderQuality->SetFixedText(QStringLiteral("%1").arg(groupColour));
    VLPropertyItem* qualityRow = AddPropertyItem(renderQuality, baseLayout, true);

    auto* quality =
        new VLSpinSliderT<Settings, int>([](Settings& s, int v) { s.SetQuality(v); },
                                         [](const Settings& s) { return s.quality; }, tr("Quality (%)"), this);
    // Both ends are the values that the quality choice sets: 50 for draft and 100 for high.
    quality->SetRange(50, 100);
    quality->hSlider->setPageStep(5);
    AddSubPropertyItem(qualityRow, quality, true);

    // Shared by the two ray rows, which store the position: 1 stands for 256 and 2 for 1024.
    const QStringList rays =
        RenderItemNames({"64(Faster)", "256(Default)", "1024(Higher Quality)", "4096(Maximum Quality)"});
    // Each entry doubles the one before, so the stored position is the power of two: 3 means 8
    // samples and 5 means 32.
    AddSubPropertyItem(qualityRow,
                       RenderChoiceRow(
                           this, tr("Antialiasing Samples"), [](Settings& s, int v) { s.SetAntialiasingSamples(v); },
                           [](const Settings& s) { return s.antialiasingSamples; },
                           RenderItemNames({"1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024"})),
                       true);
    AddSubPropertyItem(qualityRow,
                       RenderChoiceRow(
                           this, tr("Max GI Bounce"), [](Settings& s, int v) { s.SetMaxGIBounce(v); },
                           [](const Settings& s) { return s.maxGIBounce; }, RenderItemNames({"2", "4", "6"})),
                       true);
    AddSubPropertyItem(qualityRow,
                       RenderChoiceRow(
                           this, tr("Max MC Rays"), [](Settings& s, int v) { s.SetMaxMCRays(v); },
                           [](const Settings& s) { return s.maxMCRays; }, rays),
                       true);
    AddSubPropertyItem(qualityRow,
                       RenderChoiceRow(
                           this, tr("Max IC Rays"), [](Settings& s, int v) { s.SetMaxICRays(v); },
                           [](const Settings& s) { return s.maxICRays; }, rays),
                       true);
    AddSubPropertyItem(qualityRow,
                       RenderChoiceRow(
                           this, tr("Use Secondary Irradiance Cache"),
                           [](Settings& s, int v) { s.SetUseSecondaryIrradianceCache(v); },
                           [](const Settings& s) { return s.useSecondaryIrradianceCache; },
                           RenderItemNames({"Never", "Final and Extended Quality"})),
                       true);
    if (qualityRow->ui.lbNone != nullptr)
        qualityRow->ui.lbNone->hide();
    qualityRow->ShowSubItem(false);
}

// Unique connections are needed because slots nest: a width edit calls UpdateCustomPreset, which
// connects everything before the width slot does so again. Without them, the next edit would run
// its slot twice. The preset row is not connected here, as it refreshes the page itself.
void RenderPropertyWidget::ConnectPageSignals()
{
    if (orientation != nullptr)
        connect(orientation, &VLPropertyWidget::VLCurrentIndexChanged, this, &RenderPropertyWidget::OnChangeOrientation,
                Qt::UniqueConnection);
    if (width != nullptr)
        connect(width, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeWidthValue,
                Qt::UniqueConnection);
    if (height != nullptr)
        connect(height, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeHeightValue,
                Qt::UniqueConnection);
    if (unit != nullptr)
        connect(unit, &VLPropertyWidget::VLCurrentIndexChanged, this, &RenderPropertyWidget::OnChangeUnit,
                Qt::UniqueConnection);
    if (resolution != nullptr)
        connect(resolution, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeResolution,
                Qt::UniqueConnection);
    if (renderQuality != nullptr)
        connect(renderQuality, &VLPropertyWidget::VLCurrentIndexChanged, this,
                &RenderPropertyWidget::OnChangeRenderQualityItem, Qt::UniqueConnection);
}

// There is no nesting count: a slot that calls another one finds the signals connected again when
// that call returns. Such a call therefore belongs at the end of the outer slot, as in the width
// and height slots.
void RenderPropertyWidget::DisconnectPageSignals()
{
    if (orientation != nullptr)
        disconnect(orientation, &VLPropertyWidget::VLCurrentIndexChanged, this,
                   &RenderPropertyWidget::OnChangeOrientation);
    if (width != nullptr)
        disconnect(width, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeWidthValue);
    if (height != nullptr)
        disconnect(height, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeHeightValue);
    if (unit != nullptr)
        disconnect(unit, &VLPropertyWidget::VLCurrentIndexChanged, this, &RenderPropertyWidget::OnChangeUnit);
    if (resolution != nullptr)
        disconnect(resolution, &VLPropertyWidget::vlEditingFinished, this, &RenderPropertyWidget::OnChangeResolution);
    if (renderQuality != nullptr)
        disconnect(renderQuality, &VLPropertyWidget::VLCurrentIndexChanged, this,
                   &RenderPropertyWidget::OnChangeRenderQualityItem);
}

// Null when nothing is selected or the first sorted target is not render settings; callers then
// skip their work.
RenderProperties* RenderPropertyWidget::FirstSettingsTarget() const
{
    return targetElements.empty() ? nullptr : dynamic_cast<RenderProperties*>(targetElements.front());
}

// An empty selection hides the page and returns before the rows are touched. Rows are bound only
// if the first element handed over, before sorting, is render settings.
void RenderPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    Element* first = targetElements.front();
    targetElements = SortedTargets(targetElements);
    if (dynamic_cast<RenderProperties*>(first) == nullptr)
        return;
    // A copy: the Preset row binds the page again while the loop runs.
    const std::vector<VLSubPropertyItemT*> controls = registeredControls;
    // Copied too, because a nested call assigns targetElements while this loop is still handing
    // the list out.
    const std::vector<Element*> bound = targetElements;
    for (VLSubPropertyItemT* control : controls)
        control->SetTargetElements(bound);
    // Read after the loop, when the unit row shows the bound settings. OnChangeUnit needs it as
    // the unit to convert from.
    rememberedUnit = unit->comboBox->currentIndex();
    UpdateUnitCaptions(rememberedUnit);
}

// The order must match the entries of the unit row. An index outside 0 to 3 leaves the captions as
// they are.
void RenderPropertyWidget::UpdateUnitCaptions(std::int32_t sizeUnit)
{
    static const char* const kUnitNames[] = {"Pixels", "Inches", "Milimeters", "Centimeters"};
    if (sizeUnit < 0 || sizeUnit > 3)
        return;
    const QString name = QLatin1String(kUnitNames[sizeUnit]);
    width->SetCaption(QStringLiteral("Width (%1)").arg(name));
    height->SetCaption(QStringLiteral("Height (%1)").arg(name));
}

// The row's signals are off so that a value written by the page does not count as an edit by the
// user. The box rounds to two decimals and keeps within 0.01 and 10000, so it can show something
// other than the value passed in.
void RenderPropertyWidget::ShowWidth(double value)
{
    width->ConnectSignals(false);
    width->spinBox->setValue(value);
    width->ConnectSignals(true);
}

void RenderPropertyWidget::ShowHeight(double value)
{
    height->ConnectSignals(false);
    height->spinBox->setValue(value);
    height->ConnectSignals(true);
}

// Used where the unit or resolution changes; a new width, height or orientation computes the pixel
// size instead.
void RenderPropertyWidget::UpdateImageScale()
{
    CurrentRenderSettings().ComputePixelScale();
}

// Runs before the row writes its own value. Storing the orientation here makes the row's setter
// see no change, so the size is turned once.
void RenderPropertyWidget::OnChangeOrientation(int index)
{
    DisconnectPageSignals();
    if (index < 2) {
        // Both are read before either is written, or the second would copy the first: 210 by 297
        // must become 297 by 210.
        const double shownWidth = width->spinBox->value();
        const double shownHeight = height->spinBox->value();
        ShowWidth(shownHeight);
        ShowHeight(shownWidth);
        Settings& settings = CurrentRenderSettings();
        // Taken back from the box, so the settings hold exactly the number shown.
        settings.width = float(width->spinBox->value());
        settings.orientation = index;
        settings.height = float(height->spinBox->value());
        settings.ComputePixelSize();
    }
    ConnectPageSignals();
}

// The settings get the width before UpdateCustomPreset runs, since the typed size is kept in the
// preset from there.
void RenderPropertyWidget::OnChangeWidthValue()
{
    DisconnectPageSignals();
    Settings& settings = CurrentRenderSettings();
    settings.width = width->GetValue();
    settings.ComputePixelSize();
    UpdateCustomPreset();
    ConnectPageSignals();
}

void RenderPropertyWidget::OnChangeHeightValue()
{
    DisconnectPageSignals();
    Settings& settings = CurrentRenderSettings();
    settings.height = height->GetValue();
    settings.ComputePixelSize();
    UpdateCustomPreset();
    ConnectPageSignals();
}

// Keeps a typed size in the "Custom" preset, selects that preset and rewrites its file, so each
// finished width or height edit writes to disk. A negative index means that no preset has the
// name.
void RenderPropertyWidget::UpdateCustomPreset()
{
    DisconnectPageSignals();
    const int index = Library::FindRenderPropertiesIndex(QStringLiteral("Custom"));
    // Without a "Custom" preset there is nothing to keep the typed size in.
    if (index >= 0) {
        // Must come before the row selects "Custom", because choosing a preset applies it: the
        // other way round, the old stored size would replace the typed one.
        Library::StoreRenderSizeInPreset(index);
        // For example, a landscape image 1920 wide and 1080 high ends up in the preset as 1080 by
        // 1920.
        RenderProperties& custom = *Library::RenderPresets()[std::size_t(index)];
        // Presets hold the portrait size and choosing one turns it for a landscape image: a
        // landscape size is kept turned back, so that choosing "Custom" gives the typed image again.
        if (CurrentRenderSettings().orientation == 1)
            std::swap(custom.width, custom.height);
        // The row's own edit: the preset is applied and recorded, and the page bound again.
        if (preset->comboBox->currentIndex() != index)
            preset->comboBox->setCurrentIndex(index);
        const QString folder = GetPresetFolderPath(PathKindId::RenderProperty);
        QString path = QDir(folder).filePath(QStringLiteral("Custom.isp"));
        if (path.isEmpty())
            path = folder + QStringLiteral("/Custom.isp");
        // A failed save is reported to the user, but the preset in memory keeps the new size.
        QString cause;
        if (!custom.SaveImageSizePreset(path, &cause))
            ShowSaveFailure(path, cause);
    }
    ConnectPageSignals();
}

// The combo box already shows the new unit when this runs, so the old one comes from
// rememberedUnit. Going from pixels to centimeters converts from 0 to 3.
void RenderPropertyWidget::OnChangeUnit(int index)
{
    DisconnectPageSignals();
    float w = float(width->spinBox->value());
    float h = float(height->spinBox->value());
    const std::int32_t r = resolution->spinBox->value();
    if (index != rememberedUnit)
        ConvertImageSizeUnit(rememberedUnit, index, r, w, h);
    ShowWidth(w);
    ShowHeight(h);
    Settings& settings = CurrentRenderSettings();
    // The settings take the converted numbers unrounded, while the boxes show two decimals. The
    // next unit change starts from the boxes.
    settings.width = w;
    settings.height = h;
    // Equal to what the row writes next, so its setter does not convert again.
    settings.unit = index;
    UpdateUnitCaptions(index);
    rememberedUnit = index;
    UpdateImageScale();
    ConnectPageSignals();
}

// The width and height keep their numbers; only the scale is computed anew, and the "Custom"
// preset is left alone.
void RenderPropertyWidget::OnChangeResolution()
{
    DisconnectPageSignals();
    CurrentRenderSettings().resolution = resolution->GetValue();
    UpdateImageScale();
    ConnectPageSignals();
}

// Sets the whole group of quality values from one choice. An index other than 0 or 1 is stored
// without touching the group.
void RenderPropertyWidget::OnChangeRenderQualityItem(int index)
{
    DisconnectPageSignals();
    // The preview waits until the whole group has been sent.
    RenderSettingsApplying = true;
    Settings& settings = CurrentRenderSettings();
    settings.renderQuality = index;
    // Draft: the stored positions stand for 8 samples, 2 bounces, 256 rays of both kinds and no
    // secondary cache. Values assigned directly to a field need their command sent beside them.
    if (index == 0) {
        settings.SetQuality(50);
        settings.antialiasingSamples = 3;
        SendPreviewCommand(RenderProperties::AntialiasingSamplesCommand(3));
        settings.SetMaxGIBounce(0);
        settings.maxMCRays = 1;
        SendPreviewCommand(RenderProperties::MaxMCRaysCommand(1));
        settings.maxICRays = 1;
        SendPreviewCommand(RenderProperties::MaxICRaysCommand(1));
        settings.SetUseSecondaryIrradianceCache(0);
    } else if (index == 1) {
        // High: 32 samples, 4 bounces, 1024 rays of both kinds and the secondary cache on.
        settings.SetQuality(100);
        settings.antialiasingSamples = 5;
        SendPreviewCommand(RenderProperties::AntialiasingSamplesCommand(5));
        settings.maxGIBounce = 1;
        SendPreviewCommand(RenderProperties::MaxGIBounceCommand(1));
        settings.maxMCRays = 2;
        SendPreviewCommand(RenderProperties::MaxMCRaysCommand(2));
        settings.maxICRays = 2;
        SendPreviewCommand(RenderProperties::MaxICRaysCommand(2));
        settings.SetUseSecondaryIrradianceCache(1);
    }
    // Cleared before the last resume, which lets the preview start with the complete group.
    RenderSettingsApplying = false;
    if (MainFrameBase* frame = RenderMainFrame())
        frame->ResumeRendererPreview();
    if (FirstSettingsTarget() != nullptr) {
        // A copy, because SetTargetElements assigns the member that it would otherwise be reading
        // from. Binding again shows the new group values in their rows.
        const std::vector<Element*> bound = targetElements;
        SetTargetElements(bound);
    }
    ConnectPageSignals();
}

void RenderPropertyWidget::OnRenderOpen()
{
    OpenOrSaveRdp(false);
}

void RenderPropertyWidget::OnRenderSave()
{
    OpenOrSaveRdp(true);
}

// Both directions share the dialog and the pausing of the 3D view. An empty name means no file was
// chosen and nothing is read or written.
void RenderPropertyWidget::OpenOrSaveRdp(bool save)
{
    DisconnectPageSignals();
    // No simulation step may run while the dialog is up.
    MainFrameBase* frame = RenderMainFrame();
    if (frame != nullptr)
        frame->SuspendView3DTimer();

    static constexpr SettingsFileKind kRenderFiles{PathKindId::RenderProperty, "Render Property File (*.rdp)",
                                                   "Render Property File (*.rdp)", "rdp", "CurrentRDPFilePath"};
    const QString name = AskSettingsFile(this, !save, save ? tr("Save File") : tr("Open File"), kRenderFiles);
    if (!name.isEmpty()) {
        if (save)
            SaveRdpFile(name);
        else
            LoadRdpFile(name);
    }

    // Reached after a cancelled dialog as well, so the timer suspended above does not stay off.
    if (frame != nullptr) {
        frame->ReleaseViewInteraction();
        frame->SetView3DTimerRunning(true);
    }
    ConnectPageSignals();
}

// Writes the first bound settings, and nothing when there are none. The rows are bound again
// whether or not the save succeeded.
void RenderPropertyWidget::SaveRdpFile(const QString& path)
{
    if (RenderProperties* settings = FirstSettingsTarget()) {
        QString cause;
        if (!settings->SaveRenderSettings(path, &cause))
            ShowSaveFailure(path, cause);
        const std::vector<Element*> bound = targetElements;
        SetTargetElements(bound);
    }
}

void RenderPropertyWidget::LoadRdpFile(const QString& path)
{
    if (RenderProperties* settings = FirstSettingsTarget()) {
        // Loading works on the object the rows are bound to, so they must be bound again to show
        // its values.
        settings->LoadRenderSettings(path);
        const std::vector<Element*> bound = targetElements;
        SetTargetElements(bound);
    }
}
