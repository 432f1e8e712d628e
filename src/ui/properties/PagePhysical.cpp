/*
 * Lets the user edit, load and save the physical parameters of fabrics. The constructor builds a
 * preset row and a table-driven set of slider rows, and SetTargetElements later binds them to the
 * elements handed in. Edits in the rows act on those bound elements, while file loads and saves
 * look up their fabrics in the current selection, through CollectLoadTargets and FindSaveSource.
 * After a preset or a file dialog the page is bound again, so that its rows show the values the
 * fabrics now have.
 */
#include "ui/properties/PagePhysical.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PhysicalSliderScale.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

#include <algorithm>

using namespace Velira;

namespace {

using FabricSlider = VLDoubleSpinSliderT<Fabric, float>;

const char* const kFileFilter = "Physical Property Files (*.PSP)";

// One parameter row of the twelve.
struct ParameterRow
{
    // Marked for translation in the table but stored untranslated; tr() looks it up when the row
    // is built, in the same "PagePhysical" context.
    const char* caption;
    const char* unit;
    // False for units shown exactly as written, such as "(g/mm2)", and for empty ones;
    // CreateParameterRows then skips tr().
    bool translateUnit;
    int kind;
    int decimals;
    // Member pointers let one loop serve every parameter, so a new row needs a const getter and a
    // setter of exactly these float signatures.
    float (Fabric::*get)() const;
    void (Fabric::*set)(float);
};

// Captions and units in the order of the "Detail" section.
const ParameterRow kParameterRows[] = {
    {QT_TRANSLATE_NOOP("PagePhysical", "Stretch-Weft"), QT_TRANSLATE_NOOP("PagePhysical", "Stiffness (g/s2)"), true,
     PhysicalPropertyKind::StretchWeft, 0, &Fabric::GetStretchWeft, &Fabric::SetStretchWeft},
    {QT_TRANSLATE_NOOP("PagePhysical", "Stretch-Warp"), QT_TRANSLATE_NOOP("PagePhysical", "Stiffness (g/s2)"), true,
     PhysicalPropertyKind::StretchWarp, 0, &Fabric::GetStretchWarp, &Fabric::SetStretchWarp},
    {QT_TRANSLATE_NOOP("PagePhysical", "Shear"), QT_TRANSLATE_NOOP("PagePhysical", "Stiffness (g/s2)"), true,
     PhysicalPropertyKind::Shear, 0, &Fabric::GetShear, &Fabric::SetShear},
    {QT_TRANSLATE_NOOP("PagePhysical", "Bending-Weft"), "", false, PhysicalPropertyKind::BendingWeft, 0,
     &Fabric::GetBendingWeft, &Fabric::SetBendingWeft},
    {QT_TRANSLATE_NOOP("PagePhysical", "Bending-Warp"), "", false, PhysicalPropertyKind::BendingWarp, 0,
     &Fabric::GetBendingWarp, &Fabric::SetBendingWarp},
    {QT_TRANSLATE_NOOP("PagePhysical", "Buckling Ratio-Weft"), QT_TRANSLATE_NOOP("PagePhysical", "Length Ratio [0~1]"),
     true, PhysicalPropertyKind::BucklingRatioWeft, 2, &Fabric::GetBucklingRatioWeft, &Fabric::SetBucklingRatioWeft},
    {QT_TRANSLATE_NOOP("PagePhysical", "Buckling Ratio-Warp"), QT_TRANSLATE_NOOP("PagePhysical", "Length Ratio [0~1]"),
     true, PhysicalPropertyKind::BucklingRatioWarp, 2, &Fabric::GetBucklingRatioWarp, &Fabric::SetBucklingRatioWarp},
    {QT_TRANSLATE_NOOP("PagePhysical", "Buckling Stiffness-Weft"), "[0~1]", false,
     PhysicalPropertyKind::BucklingStiffnessWeft, 2, &Fabric::GetBucklingStiffnessWeft,
     &Fabric::SetBucklingStiffnessWeft},
    {QT_TRANSLATE_NOOP("PagePhysical", "Buckling Stiffness-Warp"), "[0~1]", false,
     PhysicalPropertyKind::BucklingStiffnessWarp, 2, &Fabric::GetBucklingStiffnessWarp,
     &Fabric::SetBucklingStiffnessWarp},
    {QT_TRANSLATE_NOOP("PagePhysical", "Internal Damping"), "", false, PhysicalPropertyKind::InternalDamping, 6,
     &Fabric::GetInternalDamping, &Fabric::SetInternalDamping},
    {QT_TRANSLATE_NOOP("PagePhysical", "Density"), "(g/mm2)", false, PhysicalPropertyKind::Density, 6,
     &Fabric::GetDensity, &Fabric::SetDensity},
    {QT_TRANSLATE_NOOP("PagePhysical", "Friction Coefficient"), "[0~1]", false,
     PhysicalPropertyKind::FrictionCoefficient, 2, &Fabric::GetFriction, &Fabric::SetFriction},
};

// A file button drawn by its style sheet's pictures; where the resources lack them, the icon
// theme's open or save icon stands in.
QToolButton* FileButton(QWidget* parent, const char* name, const char* picture, VLIcons::Icon standIn)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    const QString base =
        QStringLiteral(":VeliraRuzivodi/Resources/Property/property_btn_%1").arg(QLatin1String(picture));
    // The three states differ only in the picture's suffix; %1 occurs three times and the single
    // arg() call fills them all.
    button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(%1_none.png);}"
                                         "QToolButton:hover{border-image: url(%1_over.png);}"
                                         "QToolButton:pressed{border-image: url(%1_on.png);}")
                              .arg(base));
    if (QPixmap(
            QStringLiteral(":/VeliraRuzivodi/Resources/Property/property_btn_%1_none.png").arg(QLatin1String(picture)))
            .isNull())
        button->setIcon(VLIcons::Get(standIn));
    return button;
}

// Skips null and fabrics already listed, and keeps the order of first appearance. Several lines,
// or a shape and its twin, may share one fabric, which must still be listed once.
void AppendOnce(std::vector<Fabric*>& fabrics, Fabric* fabric)
{
    if (fabric != nullptr && std::find(fabrics.begin(), fabrics.end(), fabric) == fabrics.end())
        fabrics.push_back(fabric);
}

// All three conditions are needed: an open outline or a hole encloses no region of its own, and an
// unselected shape is not the user's choice.
bool IsBondedRegion(const Shape2D& shape)
{
    return shape.IsSelected() && shape.m_LineList.IsClosed() && !shape.m_IsHole;
}

// The tape fabric of every selected, taped line of the outline, and of the twin outline's line with
// the same index.
void AppendTapeFabrics(std::vector<Fabric*>& fabrics, Shape2D& outline)
{
    // Stays null when there is no twin or the twin is not a Shape2D; the lines of this outline are
    // still handled then.
    auto* twin = dynamic_cast<Shape2D*>(outline.GetTwin());
    for (std::size_t i = 0; i < outline.m_LineList.size(); ++i) {
        const Line* line = outline.m_LineList[i];
        if (line == nullptr || !line->m_SeamTaping || !line->IsSelected())
            continue;
        AppendOnce(fabrics, line->m_SeamTapeFabric);
        if (twin != nullptr && i < twin->m_LineList.size() && twin->m_LineList[i] != nullptr)
            AppendOnce(fabrics, twin->m_LineList[i]->m_SeamTapeFabric);
    }
}

// A bonded region's own fabric, and its twin's.
void AppendBondFabrics(std::vector<Fabric*>& fabrics, Shape2D& shape)
{
    // Only the shape itself is tested. Its twin's fabric follows along even when the twin is not
    // selected.
    if (!IsBondedRegion(shape))
        return;
    AppendOnce(fabrics, shape.GetOwnFabric());
    if (auto* twin = dynamic_cast<Shape2D*>(shape.GetTwin()))
        AppendOnce(fabrics, twin->GetOwnFabric());
}

// The tape fabric of the first selected, taped line of the outline; none when that line has no
// tape fabric.
Fabric* FirstSelectedTapeFabric(const Shape2D& outline)
{
    for (std::size_t i = 0; i < outline.m_LineList.size(); ++i) {
        const Line* line = outline.m_LineList[i];
        if (line != nullptr && line->m_SeamTaping && line->IsSelected())
            return line->m_SeamTapeFabric;
    }
    return nullptr;
}

// The preset row. A chosen preset replaces all twelve parameters and the name of every bound
// fabric, so its undo step keeps the whole physical property of each: undoing through the index
// alone would write the first preset instead of the values the fabric had.
class PhysicalPresetCombo : public VLComboBoxT<Fabric, int>
{
public:
    explicit PhysicalPresetCombo(QWidget* parent)
        : VLComboBoxT<Fabric, int>([](Fabric& fabric, int index) { fabric.SetPhysicalPreset(index); },
                                   [](const Fabric& fabric) { return fabric.GetPhysicalPresetIndex(); },
                                   [](const Fabric&) { return Fabric::GetPhysicalPresetNames(); }, QString(), parent)
    {}

    using VLComboBoxT<Fabric, int>::OnCurrentIndexChanged;
    // The index argument is ignored; the combo box is asked for its current index instead, and
    // that one value serves both the signal and the choice of the preset.
    void OnCurrentIndexChanged(int /*index*/) override
    {
        // The presets the fabric's own preset accessors read.
        const std::vector<const PatternPhysicalProperty*> presets = IMaterialLibrary::Get().GetPhysicalPresets();
        const int current = ComboBoxSteps::GetCurrentIndex(*this);
        // An index outside the list falls back to the first preset: with five presets, 4 takes the
        // last one, while -1 and 5 both take the first. Only an empty list gives null.
        const PatternPhysicalProperty* preset = presets.empty() ? nullptr
                                                : current >= 0 && std::size_t(current) < presets.size()
                                                    ? presets[std::size_t(current)]
                                                    : presets.front();
        // Leaves before the signals are disconnected, so there is nothing to restore on this path.
        if (preset == nullptr)
            return;
        // The signals stay off until the page has been bound again, because that binding reaches
        // this combo box too and must not count as another choice by the user. Any return added in
        // between has to connect them again.
        ConnectSignals(false);
        // Listeners hear of the new index before the fabrics receive the preset.
        emit VLCurrentIndexChanged(current);
        ApplyToTargets<Fabric, PatternPhysicalProperty>(
            &Fabric::GetPhysicalProperty,
            [](Fabric& fabric, const PatternPhysicalProperty& property) { fabric.SetPhysicalProperty(property); },
            *preset, recordUndo != 0, syncLevel);
        // A copy, since the page hands the list back to its registered controls, this one among
        // them, and that may overwrite the member while it is being read.
        const std::vector<Element*> bound = targetElements;
        if (pageToRefresh != nullptr)
            pageToRefresh->SetTargetElements(bound);
        ConnectSignals(true);
    }
};

// The selected shapes of the first selected element's kind, in id order; kind becomes that kind
// (-1 for an empty selection).
std::vector<Shape2D*> SelectedShapesOfFirstKind(int& kind)
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    kind = -1;
    std::vector<Shape2D*> shapes;
    for (const SelectedElement& entry : selection) {
        Element* element = entry.GetElement();
        if (element == nullptr)
            continue;
        // The first non-null entry fixes the kind, whether or not it is a Shape2D. If it is not
        // one, kind is still set, but shapes of other kinds later in the selection are passed
        // over.
        if (kind == -1)
            kind = element->type;
        if (element->type != kind)
            continue;
        if (auto* shape = dynamic_cast<Shape2D*>(element))
            shapes.push_back(shape);
    }
    return shapes;
}

} // namespace

PagePhysical::PagePhysical(QWidget* parent, int pageMode) : QWidget(parent), mode(pageMode)
{
    // The order matters: the rows go into the base layout set up here, CreatePresetRow places a
    // combo box that must already exist, and CreateParameterRows hangs its sliders under
    // detailItem.
    SetupPage();
    presetCombo = new PhysicalPresetCombo(this);
    // A chosen preset changes every parameter: the whole page shows them again.
    presetCombo->pageToRefresh = this;
    CreatePresetRow();
    detailItem = AddLabelItem(baseLayout, tr("Detail"), this);
    CreateParameterRows();
}

PagePhysical::~PagePhysical() = default;

void PagePhysical::SetupPage()
{
    SetupBaseLayout(this, QStringLiteral("PhysicalProperty"), false);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Left and top borders share one colour, right and bottom another, so %3 and %4 each stand
    // twice in the text.
    setStyleSheet(
        QStringLiteral("QWidget {background: %1;}QWidget QComboBox {background: %2; border: 1px "
                       "solid;border-left-color: %3; border-top-color: %3; border-right-color: %4; "
                       "border-bottom-color: %4;}")
            .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BG_INPUTBOX_NORMAL_COLOR,
                 g_colorAndStyleSheet.VL_BORDER_TOP_1DEPTH_COLOR, g_colorAndStyleSheet.VL_BORDER_BOTTOM_1DEPTH_COLOR));
}

void PagePhysical::CreatePresetRow()
{
    presetRow = new QWidget();
    auto* row = new QHBoxLayout(presetRow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Preset"), presetRow);
    caption->setFixedHeight(25);
    caption->setAutoFillBackground(true);
    row->addWidget(caption);
    // The expanding spacer takes up the spare width, which keeps the combo box and the file
    // buttons at the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Created as a child of the page, the combo box now belongs to the row and is destroyed with
    // it.
    presetCombo->setParent(presetRow);
    presetCombo->setFixedHeight(19);
    row->addWidget(presetCombo);
    row->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    QToolButton* open = FileButton(presetRow, "btnPhysicalOpen", "open", VLIcons::FileOpen);
    QToolButton* save = FileButton(presetRow, "btnPhysicalSave", "save", VLIcons::FileSave);
    row->addWidget(open);
    row->addWidget(save);
    connect(open, &QToolButton::clicked, this, &PagePhysical::OnPressOpen);
    connect(save, &QToolButton::clicked, this, &PagePhysical::OnPressSave);

    auto* item = new VLPropertyItem(nullptr);
    item->AddItem(presetRow);
    AddWidgetToLayout(item, baseLayout);
    // Registration is what lets SetTargetElements reach the combo box, which is placed by hand
    // here inside a composite row.
    registeredControls.push_back(presetCombo);
}

void PagePhysical::CreateParameterRows()
{
    for (const ParameterRow& parameter : kParameterRows) {
        const QString unit = parameter.translateUnit ? tr(parameter.unit) : QString::fromLatin1(parameter.unit);
        auto* control =
            new FabricSlider(tr(parameter.caption), unit, this, parameter.kind, parameter.get, parameter.set);
        // Decimals follow the size of the values: stiffness rows show whole numbers, ratios two
        // places, density and damping six.
        control->SetDecimals(parameter.decimals);
        AddPlainSubPropertyItem(detailItem, control);
    }
}

void PagePhysical::SetTargetElements(const std::vector<Element*>& elements)
{
    // Kept so that OpenOrSaveFile can bind the same elements again after the dialog.
    targetElements = elements;
    ShowFabricSubPage(this, targetElements, registeredControls);
}

void PagePhysical::OnPressOpen()
{
    OpenOrSaveFile(true);
}

void PagePhysical::OnPressSave()
{
    OpenOrSaveFile(false);
}

void PagePhysical::OpenOrSaveFile(bool open)
{
    // No simulation step may run while the dialog is up.
    MainFrameBase* frame = Library::GetMainFrame();
    // Paired with the resume at the end. A cancelled dialog takes that path too, so an early
    // return in between would leave the timer suspended.
    if (frame != nullptr)
        frame->SuspendView3DTimer();

    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kPathSettingsStore));
    const QString filter = QLatin1String(kFileFilter);
    const QString name = open ? QFileDialog::getOpenFileName(this, tr("Open File"),
                                                             GetDefaultFolderPath(PathKindId::PhysicalProperty), filter)
                              : GetSaveFileName(this, tr("Save File"), GetLastFolderPath(PathKindId::PhysicalProperty),
                                                filter, {QStringLiteral("PSP")});
    // The name is empty when the user cancels; then neither the stored folder nor the binding
    // changes.
    if (!name.isEmpty()) {
        // Stores the folder with a closing slash, so "/work/cotton.psp" is kept as "/work/". This
        // happens before the file is read or written, so the folder is remembered even if that
        // fails.
        store.setValue(QStringLiteral("CurrentPSPFilePath"), QFileInfo(name).absolutePath() + QLatin1Char('/'));
        if (open)
            LoadPhysicalPropertyFile(name);
        else
            SavePhysicalPropertyFile(name);
        // SetTargetElements assigns to targetElements, so it is given a copy rather than the
        // member itself.
        const std::vector<Element*> bound = targetElements;
        SetTargetElements(bound);
    }

    if (frame != nullptr)
        frame->ResumeView3DTimer();
}

// Fabric mode asks the library for the selected fabrics. The other modes go through the selected
// shapes, where the kind of the first selected element decides which branch applies; any kind
// other than an outline or an internal shape yields an empty list.
std::vector<Fabric*> PagePhysical::CollectLoadTargets() const
{
    std::vector<Fabric*> fabrics;
    if (mode == FabricMode) {
        std::vector<Element*> selected;
        Library::GetSelectedFabrics(selected);
        // Only the first selected fabric takes the file.
        if (!selected.empty())
            AppendOnce(fabrics, dynamic_cast<Fabric*>(selected.front()));
        return fabrics;
    }
    int firstType = -1;
    // The range expression runs once before the loop body, so firstType is already set when the
    // body reads it.
    for (Shape2D* shape : SelectedShapesOfFirstKind(firstType)) {
        if (firstType == ElementType::PatternOutline) {
            auto* pattern = dynamic_cast<Pattern*>(shape);
            if (pattern == nullptr)
                continue;
            if (mode == SeamTapeMode) {
                AppendTapeFabrics(fabrics, *pattern);
                continue;
            }
            // A selected pattern does not bring in all its regions: AppendBondFabrics still
            // requires each internal shape to be selected itself.
            for (Shape2D* internal : pattern->InternalShapes) {
                if (internal != nullptr)
                    AppendBondFabrics(fabrics, *internal);
            }
        } else if (firstType == ElementType::InternalShape) {
            if (mode == SeamTapeMode) {
                // Among internal shapes only holes contribute tape fabrics, and AppendBondFabrics
                // takes only shapes that are no holes, so one shape never serves both modes.
                if (shape->m_IsHole)
                    AppendTapeFabrics(fabrics, *shape);
                continue;
            }
            AppendBondFabrics(fabrics, *shape);
        }
    }
    return fabrics;
}

void PagePhysical::LoadPhysicalPropertyFile(const QString& path)
{
    const std::vector<Fabric*> fabrics = CollectLoadTargets();
    // Without a target the file is not even opened, and no message appears.
    if (fabrics.empty())
        return;
    PatternPhysicalProperty loaded;
    // An unreadable file would hand every fabric the defaults of a new record: the fabrics keep
    // their values instead, and the user learns why nothing changed.
    if (!loaded.LoadFromFile(path)) {
        ShowMessage(tr("Failed to load. Corrupted file."));
        return;
    }
    for (Fabric* fabric : fabrics)
        fabric->SetPhysicalProperty(loaded);
    // Shows the new values for callers that load without the dialog. It binds all selected
    // fabrics, although only the first one took the file.
    if (mode == FabricMode) {
        std::vector<Element*> selected;
        Library::GetSelectedFabrics(selected);
        // Iterates over a copy, so that a control changing the registered list while it is being
        // bound cannot invalidate the loop.
        for (VLSubPropertyItemT* control : std::vector<VLSubPropertyItemT*>(registeredControls))
            control->SetTargetElements(selected);
    }
}

// Searches by precedence: a selected fabric wins over any shape; within a pattern, a taped outline
// line comes before the bonded regions.
Fabric* PagePhysical::FindSaveSource() const
{
    std::vector<Element*> selectedFabrics;
    Library::GetSelectedFabrics(selectedFabrics);
    if (!selectedFabrics.empty())
        return dynamic_cast<Fabric*>(selectedFabrics.front());

    int firstType = -1;
    for (Shape2D* shape : SelectedShapesOfFirstKind(firstType)) {
        if (firstType == ElementType::PatternOutline) {
            auto* pattern = dynamic_cast<Pattern*>(shape);
            if (pattern == nullptr)
                continue;
            // A null result, from no taped line or from one without a fabric, lets the search go
            // on to the pattern's internal shapes.
            if (Fabric* tape = FirstSelectedTapeFabric(*pattern))
                return tape;
            for (Shape2D* internal : pattern->InternalShapes) {
                // The first bonded region ends the search in this pattern, with or without a
                // fabric of its own.
                if (internal != nullptr && IsBondedRegion(*internal)) {
                    if (Fabric* own = internal->GetOwnFabric())
                        return own;
                    // Leaves only the inner loop; the next selected pattern is still searched.
                    break;
                }
            }
        } else if (firstType == ElementType::InternalShape) {
            if (shape->m_IsHole) {
                if (Fabric* tape = FirstSelectedTapeFabric(*shape))
                    return tape;
                continue;
            }
            // Unlike the outline branch, the first bonded region here ends the whole search, even
            // if its own fabric is null and nothing gets saved.
            if (IsBondedRegion(*shape))
                return shape->GetOwnFabric();
        } else {
            // All shapes in the list share the first kind, so no later one could match either.
            return nullptr;
        }
    }
    return nullptr;
}

void PagePhysical::SavePhysicalPropertyFile(const QString& path)
{
    const Fabric* fabric = FindSaveSource();
    // Returns before the timer is touched, so no restart is owed.
    if (fabric == nullptr)
        return;
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame != nullptr)
        frame->StopView3DTimer();
    QString cause;
    // The cause goes on a second line only when there is one. A failure does not return early, so
    // the timer is started again either way.
    if (!fabric->physical.SaveToFile(path, &cause))
        ShowMessage(tr("Failed to save the file.") + (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause));
    if (frame != nullptr)
        frame->StartView3DTimer();
}

// Qt does not draw style sheet backgrounds for a direct QWidget subclass by itself, so the page
// paints its own.
void PagePhysical::paintEvent(QPaintEvent* /*event*/)
{
    PaintStyledBackground(this);
}
