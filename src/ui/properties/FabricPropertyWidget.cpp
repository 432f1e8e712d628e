/*
 * Binds the selected fabrics to rows of controls and carries out the page's commands: open, save
 * and reset. The constructor makes the rows once; SetTargetElements then points the controls at a
 * selection, and ApplyModeRule picks the rows to show. Material pages are bound late, through
 * currentTab, which OnCurrentChangedOnTab keeps in step with the tabs. The commands take their
 * fabrics from Library's selection and not from targetElements, and open and reset end by binding
 * the page again so that it shows the new values.
 */
#include "ui/properties/FabricPropertyWidget.h"

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/library/UnReResetMaterial.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PagePhysical.h"
#include "ui/properties/PageTextureTransform.h"
#include "ui/properties/VLComboBoxT.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/VLPropertyItem.h"
#include "ui/widgets/VLTabWidget.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace Velira;

namespace {

// The main window's mode of placing patterns on fabric.
constexpr int kPlacementOnFabricMode = 3;
// The file kind of fabric files in the save dispatcher.
constexpr int kFabricFileKind = 45;

QPushButton* TitleButton(QWidget* parent, const QString& text, const char* name, VLIcons::Icon icon)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(73, 19);
    button->setAutoFillBackground(true);
    button->setIcon(VLIcons::Get(icon));
    button->setIconSize(QSize(19, 19));
    return button;
}

QString ResetButtonStyle()
{
    return QStringLiteral(
        "QToolButton {background-image: url(:VeliraRuzivodi/Resources/Property/property_btn_reset_none.png);} "
        "QToolButton:hover {background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_reset_over.png); }QToolButton:pressed "
        "{background-repeat: no-repeat; background-image: "
        "url(:VeliraRuzivodi/Resources/Property/property_btn_reset_on.png); }");
}

// Keeps the order of Library's selection and drops whatever is not a Fabric. The result may be
// empty.
std::vector<Fabric*> SelectedFabrics()
{
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    std::vector<Fabric*> fabrics;
    for (Element* element : selected)
        if (auto* fabric = dynamic_cast<Fabric*>(element))
            fabrics.push_back(fabric);
    return fabrics;
}

} // namespace

FabricPropertyWidget::FabricPropertyWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FabricProperty"));
    SetupBaseLayout(this, QStringLiteral("FabricProperty"), true);
    setWindowFlags(Qt::FramelessWindowHint);

    AddTitleRow();
    // The controls know no fabric yet: they get a setter and a getter that take the fabric as an
    // argument, and SetTargetElements supplies the targets later.
    nameControl = new VLEditorT<Fabric, QString>([](Fabric& fabric, QString name) { fabric.SetName(name); },
                                                 [](const Fabric& fabric) { return fabric.GetName(); }, tr("Name"),
                                                 contentWidget);
    nameRow = AddPropertyItem(nameControl, baseLayout, true);

    rollWidthControl = new VLComboBoxT<Fabric, int>(
        [](Fabric& fabric, int preset) { fabric.SetRollWidthPreset(preset); },
        [](const Fabric& fabric) { return fabric.GetRollWidthPreset(); },
        [](const Fabric&) { return Fabric::GetRollWidthPresetNames(); }, tr("Roll Width"), true, 0, contentWidget);
    rollWidthRow = AddPropertyItem(rollWidthControl, baseLayout, true);
    inchesControl =
        new VLDoubleSpinboxT<Fabric, float>([](Fabric& fabric, float inches) { fabric.SetRollWidthInches(inches); },
                                            [](const Fabric& fabric) { return fabric.GetRollWidthInches(); }, false,
                                            QStringLiteral("(in)"), true, 0, contentWidget);
    millimetresControl =
        new VLDoubleSpinboxT<Fabric, float>([](Fabric& fabric, float millimetres) { fabric.SetRollWidth(millimetres); },
                                            [](const Fabric& fabric) { return fabric.GetRollWidth(); }, false,
                                            QStringLiteral("(mm)"), true, 0, contentWidget);
    inchesControl->spinBox->setDecimals(3);
    millimetresControl->spinBox->setDecimals(2);
    for (auto* control : {inchesControl, millimetresControl}) {
        control->spinBox->setSingleStep(1.0);
        // A roll is some width wide: the box takes none below 0, and the row refuses 0 itself.
        control->ConnectSignals(false);
        // Setting a minimum can clamp the shown value and make the box report a change, so its
        // signals are cut for this call and joined again after it.
        control->spinBox->setMinimum(0.0);
        control->ConnectSignals(true);
        AddSubPropertyItem(rollWidthRow, control, true);
    }
    // A new preset shows its width, a typed width its preset.
    rollWidthControl->linkedControls = {inchesControl, millimetresControl};
    // The three controls show one and the same width, so each lists the other two: 60 typed as
    // inches, for example, has to appear as 1524 in the millimetre box.
    inchesControl->linkedControls = {rollWidthControl, millimetresControl};
    millimetresControl->linkedControls = {rollWidthControl, inchesControl};

    AddMaterialRows();

    physicalRow = AddLabelItem(tr("Physical Property"), g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR);
    physicalPage = new PagePhysical(this, 0);
    if (explicitSubItemMargins)
        physicalRow->AddSubItem(physicalPage, subItemLeftMargin, subItemRightMargin);
    else
        physicalRow->AddSubItem(physicalPage);
    physicalRow->OpenSubItem();

    AddSpacerLayout(baseLayout);
}

FabricPropertyWidget::~FabricPropertyWidget() = default;

void FabricPropertyWidget::AddTitleRow()
{
    auto* title = new QWidget(contentWidget);
    auto* line = new QHBoxLayout(title);
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Fabric"), title);
    caption->setFixedHeight(25);
    caption->setAutoFillBackground(true);
    line->addWidget(caption);
    line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    openButton = TitleButton(title, tr("Open"), "btnFabricOpen", VLIcons::FileOpen);
    saveButton = TitleButton(title, tr("Save"), "btnFabricSave", VLIcons::FileSave);
    line->addWidget(openButton);
    line->addWidget(saveButton);
    connect(openButton, &QPushButton::clicked, this, &FabricPropertyWidget::OnFabricOpen);
    connect(saveButton, &QPushButton::clicked, this, &FabricPropertyWidget::OnFabricSave);
    titleRow = AddPropertyItem(title, baseLayout, false);
}

void FabricPropertyWidget::AddMaterialRows()
{
    auto* header = new QWidget(contentWidget);
    auto* line = new QHBoxLayout(header);
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Material"), header);
    caption->setFixedHeight(25);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR));
    line->addWidget(caption);
    line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    resetButton = new QToolButton(header);
    resetButton->setObjectName(QStringLiteral("btnMaterialReset"));
    resetButton->setFixedSize(19, 19);
    resetButton->setIconSize(QSize(19, 19));
    resetButton->setToolTip(tr("Reset Material"));
    resetButton->setStyleSheet(ResetButtonStyle());
    line->addWidget(resetButton);
    connect(resetButton, &QToolButton::clicked, this, &FabricPropertyWidget::OnResetMaterial);
    materialRow = AddPropertyItem(header, baseLayout, false);

    // The index is the face number: 0 front, 1 back, 2 side. OnCurrentChangedOnTab turns a page's
    // position in this array into currentTab, so the order here must stay, whatever order the tabs
    // take.
    materialPages[0] = new PageMaterial(this, true);
    materialPages[1] = new PageMaterial(this, 1, PageMaterial::kOwnMaterial);
    materialPages[2] = new PageMaterial(this, 2, PageMaterial::kOwnMaterial);
    tabs = new VLTabWidget(materialPages[0], tr("Front"));
    tabs->setParent(contentWidget);
    tabs->AddTab(materialPages[1], tr("Back"));
    tabs->AddTab(materialPages[2], tr("Side"));
    if (explicitSubItemMargins)
        materialRow->AddSubItem(tabs, subItemLeftMargin, subItemRightMargin);
    else
        materialRow->AddSubItem(tabs);
    // Connected after the three tabs are in, so filling the tab widget does not run the slot while
    // the page is half built.
    connect(tabs, &VLTabWidget::currentChanged, this, &FabricPropertyWidget::OnCurrentChangedOnTab);

    opacityControl =
        new VLSpinSliderT<Fabric, int>([](Fabric& fabric, int percent) { fabric.SetOpacityPercent(percent); },
                                       [](const Fabric& fabric) {
                                           // Reading the front face changes nothing.
                                           return const_cast<Fabric&>(fabric).GetOpacityPercent();
                                       },
                                       tr("Opacity"), contentWidget);
    opacityControl->SetRange(0, 100);
    // The opacity lies under the material row, beside the tabs, because it belongs to the fabric
    // as a whole and not to the face in the current tab.
    opacityRow = AddSubPropertyItem(materialRow, opacityControl, true);
    materialRow->OpenSubItem();
}

void FabricPropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    // With no targets the controls are not bound anew; the page is only hidden, and currentTab
    // keeps its value for the next selection.
    if (elements.empty()) {
        targetElements.clear();
        hide();
        return;
    }
    show();
    targetElements = elements;
    targetElements = SortedTargets(targetElements);
    // The type test looks at the first element in the caller's order, not in the sorted one.
    // Callers that rebind the present targets pass a copy of targetElements, since the assignments
    // above would otherwise change the list this reference reads.
    Element* first = elements.front();
    if (first == nullptr || (first->type != ElementType::PatternOutline && first->type != ElementType::Fabric))
        return;

    // Controls and pages are bound from a local copy, so a change to targetElements while they are
    // being bound cannot disturb the list they are given.
    const std::vector<Element*> bound = targetElements;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(bound);
    // currentTab must be a valid face number here; OnCurrentChangedOnTab sets it only to 0, 1 or
    // 2.
    materialPages[currentTab]->SetTargetElements(bound);
    physicalPage->SetTargetElements(bound);
    ApplyModeRule();
}

void FabricPropertyWidget::ApplyModeRule()
{
    const MainFrameBase* frame = Library::GetMainFrame();
    // Without a main window the page counts as being outside placement mode and shows its full set
    // of rows.
    const bool placement = frame != nullptr && frame->GetPlayMode() == kPlacementOnFabricMode;
    titleRow->setVisible(!placement);
    materialRow->setVisible(!placement);
    opacityRow->setVisible(!placement);
    physicalRow->setVisible(!placement);
    nameRow->setVisible(true);
    rollWidthRow->setVisible(placement);
}

void FabricPropertyWidget::OnCurrentChangedOnTab(int tab)
{
    // The tabs can be dragged into another order: the face is that of the page the tab holds, not
    // the tab's place in the row.
    QWidget* shown = tabs->tabs->widget(tab);
    // The page's position in the array is its face. If the side page was dragged to the first
    // place, tab is 0 but the page is found at position 2, so currentTab becomes 2.
    const auto page = std::find(std::begin(materialPages), std::end(materialPages), shown);
    // An index without a widget, such as -1, or a widget that is no material page falls back to
    // the front face. The front page's tab is looked up with indexOf, as it too may have been
    // dragged away from the first place.
    if (shown == nullptr || page == std::end(materialPages)) {
        currentTab = 0;
        tabs->SetCurrentIndex(tabs->tabs->indexOf(materialPages[0]));
        return;
    }
    currentTab = static_cast<int>(page - std::begin(materialPages));
    // The page just shown may still hold an earlier selection, so it is bound now. Without targets
    // there is nothing to bind, and the next SetTargetElements does it.
    if (!targetElements.empty())
        (*page)->SetTargetElements(std::vector<Element*>(targetElements));
}

void FabricPropertyWidget::OnFabricOpen()
{
    MainFrameBase* frame = Library::GetMainFrame();
    // The 3D view's timer stays suspended while the file dialog is open and the file is loaded.
    // Cancelling also runs on to the resume call at the end, so a return added in between would
    // leave the timer suspended.
    if (frame != nullptr)
        frame->SuspendView3DTimer();

    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kPathSettingsStore));
    QString folder = store.value(QStringLiteral("CurrentFabricFilePath")).toString();
    // Without a remembered folder the dialog starts in the fabric folder of the program's assets.
    if (folder.isEmpty())
        folder = GetAssetFolderPath() + QStringLiteral("Materials/Fabric");
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), folder, QStringLiteral("Fabric Files (*.fab *.zfab)"));
    if (!path.isEmpty()) {
        // The folder is remembered only after a file was chosen, with a slash at its end: choosing
        // /work/cloth/a.zfab stores /work/cloth/. Cancelling keeps the earlier folder.
        store.setValue(QStringLiteral("CurrentFabricFilePath"), QFileInfo(path).absolutePath() + QLatin1Char('/'));
        currentFabricFilePath = path;
        FabricLibrary::LoadFabricFile(SelectedFabrics(), path, true);
        // The targets are the same as before, but their values may have been replaced by the file,
        // so the controls are bound again to read them.
        SetTargetElements(std::vector<Element*>(targetElements));
    }

    if (frame != nullptr)
        frame->ResumeView3DTimer();
}

void FabricPropertyWidget::OnFabricSave()
{
    const std::vector<Fabric*> fabrics = SelectedFabrics();
    MainFrameBase* frame = Library::GetMainFrame();
    if (fabrics.empty() || frame == nullptr)
        return;
    // The name handed on comes from the first selected fabric: one called Denim gives Denim.zfab.
    // The test above makes sure that front() has an element.
    frame->SaveFile(kFabricFileKind, false, fabrics.front()->GetName() + QStringLiteral(".zfab"), 0);
}

// Collects each face that differs from the defaults, keeps a copy of its material, changes the
// face, and records everything as one undo step at the end.
void FabricPropertyWidget::OnResetMaterial()
{
    // A freshly constructed Material is both the measure for what counts as changed and the source
    // for the front face's new values.
    const Material defaults;
    const std::vector<Fabric*> fabrics = SelectedFabrics();
    SelectionList before;
    // The selection for undo has to be collected before the first face changes; its counterpart
    // for redo is collected after the last one.
    Library::CollectSelectedElements(before);

    std::vector<Fabric*> changed;
    std::vector<int> faces;
    std::vector<std::unique_ptr<Material>> kept;
    for (Fabric* fabric : fabrics) {
        for (int face = Material2D::kFront; face <= Material2D::kSide; ++face) {
            // The front is always examined, the back and side only while the fabric uses them. A
            // face not in use has no look of its own to reset.
            if ((face == Material2D::kBack && !fabric->useBackFace) ||
                (face == Material2D::kSide && !fabric->useSideFace))
                continue;
            Material* material = fabric->GetMaterial(face);
            // A face that already equals the defaults is left out, so it neither enters the undo
            // step nor causes one.
            if (material == nullptr || material->IsEqual(defaults))
                continue;
            // The copy must be made before either branch below, because both change or give up the
            // material it is taken from.
            kept.push_back(std::make_unique<Material>(*material));
            // The front cannot be switched off in favour of another face, so its material is
            // overwritten in place and the fabrics are notified.
            if (face == Material2D::kFront) {
                material->CopyFrom(defaults);
                material->NotifyFabrics();
            } else {
                // The face shows the front again; its own material goes.
                fabric->SetFaceInUse(false, face);
                fabric->UpdateMaterialNames();
            }
            // The three lists run in parallel, one entry per face and not per fabric. If A has its
            // front and side reset and B its front, changed is A, A, B, faces is 0, 2, 0 and kept
            // holds three materials.
            changed.push_back(fabric);
            faces.push_back(face);
        }
    }
    // When no face differed there is no undo step, and the page needs no new binding.
    if (changed.empty())
        return;
    SelectionList after;
    Library::CollectSelectedElements(after);
    // The lists are moved into the record and must not be used after this call, so the selection
    // is fetched again below to bind the page.
    LibraryUndoStep::Record<UnReResetMaterial>(std::move(changed), std::move(faces), std::move(kept), std::move(before),
                                               std::move(after));
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    SetTargetElements(selected);
}
