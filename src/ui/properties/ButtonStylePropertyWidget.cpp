/*
 * Builds the page of button styles or, with buttonMode off, of buttonhole styles, and loads and
 * saves such styles as files. SetTargetElements binds the registered rows first, then the material
 * page, and the preset selector only if the first style is of the page's kind. Opening and saving
 * do not use those bound elements: they ask the library for the garment's selected styles. After a
 * file is chosen and loaded, the page binds itself again to show the new values.
 */
#include "ui/properties/ButtonStylePropertyWidget.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "ui/properties/OpenSaveHeader.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/properties/VLEditorT.h"
#include "ui/properties/VLPresetSelectWidget.h"
#include "ui/properties/VLSpinSliderT.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>

using namespace Velira;

// Makes the caption bar above the material page. It has no parent when it is returned, so the
// caller has to give it one or put it into a widget that owns it.
QWidget* CreateMaterialHeaderWidget()
{
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QObject::tr("Material"), header);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(g_colorAndStyleSheet.VL_HIGHLIGHT_GROUP_COLOR));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setFixedHeight(25);
    label->setAutoFillBackground(true);
    layout->addWidget(label);
    // The spacer takes the width that is left and so keeps the label at the left edge.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return header;
}

namespace {

// The garment's visible and selected styles of the page's kind, in list order.
template <typename Style>
std::vector<Style*> SelectedGarmentStyles(ButtonStyleLists<Style>& lists)
{
    std::vector<Style*> styles;
    lists.shown.GetSelectedStyles(styles);
    return styles;
}

} // namespace

ButtonStylePropertyWidget::ButtonStylePropertyWidget(QWidget* parent, bool buttonMode)
    : QWidget(parent), buttonMode(buttonMode)
{
    SetupBaseLayout(this, QStringLiteral("Button Style Properties"), true);
    if (layout() == nullptr)
        new QGridLayout(this);
    setWindowFlags(Qt::FramelessWindowHint);

    const OpenSaveHeader heading =
        MakeOpenSaveHeader(this, buttonMode ? tr("Button") : tr("Buttonhole"), "btnStyleOpen", "btnStyleSave");
    QWidget* header = heading.bar;
    openButton = heading.open;
    saveButton = heading.save;
    connect(openButton, &QPushButton::clicked, this, &ButtonStylePropertyWidget::OnOpen);
    connect(saveButton, &QPushButton::clicked, this, &ButtonStylePropertyWidget::OnSave);
    auto* headerRow = new VLPropertyItem(header);
    headerRow->AddItem(header);
    AddWidgetToLayout(headerRow, baseLayout);

    // Name and setter come from the base classes, so the same row serves both kinds of style.
    AddPropertyItem(
        new VLEditorT<ButtonStyleBase, QString>(&ButtonStyleBase::SetNameProperty, &Element::GetName, tr("Name"), this),
        baseLayout, true);
    presetSelect = new VLPresetSelectWidget(this, buttonMode ? 1 : 0);
    // Not registered, because SetTargetElements binds it under a condition the other rows do not
    // have.
    AddPropertyItem(presetSelect, baseLayout, false);

    const QString unit = QStringLiteral(" (") + Library::GetUnitSuffix() + QStringLiteral(")");
    // A size is a length: the box takes none below 0 (and refuses 0 itself). A button scaled to a
    // negative size would no longer follow its style's later sizes.
    const auto lengthOnly = [this](auto* row) {
        // Raising the minimum can clamp the box's value; with the signals off that does not count
        // as an edit.
        row->ConnectSignals(false);
        row->spinBox->setMinimum(0.0);
        row->ConnectSignals(true);
        // Either mode calls this once, so sizeBox is the size row of the page's own kind.
        sizeBox = row->spinBox;
        AddPropertyItem(row, baseLayout, true);
    };
    if (buttonMode) {
        lengthOnly(new VLDoubleSpinboxT<ButtonHeadStyle, float>(&ButtonHeadStyle::SetSizeInDisplayUnits,
                                                                &ButtonHeadStyle::GetSizeInDisplayUnits, false,
                                                                tr("Size") + unit, true, 0, this));
    } else {
        lengthOnly(new VLDoubleSpinboxT<ButtonHoleStyle, float>(&ButtonHoleStyle::SetSizeInDisplayUnits,
                                                                &ButtonHoleStyle::GetSizeInDisplayUnits, false,
                                                                tr("Size") + unit, true, 5, this));
        auto* bind = new VLSpinSliderT<ButtonHoleStyle, float>(
            &ButtonHoleStyle::SetBindPosition, &ButtonHoleStyle::GetBindPosition, tr("Bind Position"), this);
        bind->ConnectSignals(false);
        // The style holds the bind position as a float, but the row offers whole steps from 0 to
        // 100.
        bind->hSlider->setRange(0, 100);
        bind->hSlider->setPageStep(10);
        bind->spinBox->setRange(0, 100);
        bind->ConnectSignals(true);
        AddPropertyItem(bind, baseLayout, true);
    }

    QWidget* materialHeader = CreateMaterialHeaderWidget();
    // Parented at once, since CreateMaterialHeaderWidget returns it without an owner.
    materialHeader->setParent(this);
    auto* materialRow = new VLPropertyItem(materialHeader);
    materialRow->AddItem(materialHeader);
    AddWidgetToLayout(materialRow, baseLayout);
    // Buttonholes get the layout with fabric faces, buttons the plain one.
    materialPage = new PageMaterial(this, !buttonMode);
    // For buttonholes the texture row stays in the page but takes no input. The pointer is tested
    // because the page may have no such row.
    if (!buttonMode)
        if (materialPage->textureRow != nullptr)
            materialPage->textureRow->setEnabled(false);
    if (explicitSubItemMargins)
        materialRow->AddSubItem(materialPage, subItemLeftMargin, subItemRightMargin);
    else
        materialRow->AddSubItem(materialPage);
    materialRow->OpenSubItem();
    AddSpacerLayout(baseLayout);
}

ButtonStylePropertyWidget::~ButtonStylePropertyWidget() = default;

// Shows the page for a selection that is not empty, but changes no control unless the first sorted
// element is a button or buttonhole style; otherwise they keep their last binding.
void ButtonStylePropertyWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    targetElements = elements;
    if (targetElements.empty()) {
        hide();
        return;
    }
    show();
    targetElements = SortedTargets(targetElements);
    const Element* first = targetElements.empty() ? nullptr : targetElements.front();
    if (first == nullptr ||
        (first->type != ElementType::ButtonHeadStyle && first->type != ElementType::ButtonHoleStyle))
        return;
    for (VLSubPropertyItemT* control : registeredControls)
        control->SetTargetElements(targetElements);
    materialPage->SetTargetElements(targetElements);
    // True when kind and page agree: a buttonhole style on the buttonhole page compares false with
    // false and binds the presets, while on the button page it compares false with true and leaves
    // them alone.
    if ((first->type == ElementType::ButtonHeadStyle) == buttonMode)
        presetSelect->SetTargetElements(targetElements);
}

// Lets the user pick a style file and loads it into the selected styles of the garment. The 3D
// view's timer is suspended for the whole time, since the event loop of a modal dialog would let
// it go on firing. There is no return on the way, so a cancelled dialog also reaches the call that
// resumes it.
void ButtonStylePropertyWidget::OnOpen()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->SuspendView3DTimer();
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    // Each kind remembers its last folder under its own key; the asset folder is used until one
    // has been stored.
    const QString key = buttonMode ? QStringLiteral("CurrentBTNFilePath") : QStringLiteral("CurrentBTHFilePath");
    QString folder = store.value(key).toString();
    if (folder.isEmpty())
        folder = GetAssetFolderPath() + (buttonMode ? QStringLiteral("Materials/Button/ButtonHead/")
                                                    : QStringLiteral("Materials/Button/ButtonHole/"));
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), folder,
                                                      buttonMode ? QStringLiteral("BTN Files (*.btn)")
                                                                 : QStringLiteral("BTH Files (*.bth)"));
    // The path is empty when the dialog is cancelled; then neither the stored folder nor a style
    // changes.
    if (!path.isEmpty()) {
        // Stores the folder alone, with a closing slash: D:/trims/round.btn leaves D:/trims/ for
        // the next time.
        store.setValue(key, QFileInfo(path).absolutePath() + QLatin1Char('/'));
        if (buttonMode)
            ButtonStyleLists<ButtonHeadStyle>::LoadFileIntoStyles(SelectedGarmentStyles(Library::ButtonStyles()), path);
        else
            ButtonStyleLists<ButtonHoleStyle>::LoadFileIntoStyles(SelectedGarmentStyles(Library::ButtonHoleStyles()),
                                                                  path);
        // Passes the member to a method that assigns its argument to that same member; assigning a
        // vector to itself leaves it as it was.
        SetTargetElements(targetElements);
    }
    if (frame != nullptr)
        frame->ResumeView3DTimer();
}

// Offers the name of the first selected style as the file name, so a style called Round on the
// button page gives Round.btn. With no style selected nothing happens.
void ButtonStylePropertyWidget::OnSave()
{
    QString name;
    if (buttonMode) {
        const std::vector<ButtonHeadStyle*> styles = SelectedGarmentStyles(Library::ButtonStyles());
        if (styles.empty())
            return;
        name = styles.front()->name + QStringLiteral(".btn");
    } else {
        const std::vector<ButtonHoleStyle*> styles = SelectedGarmentStyles(Library::ButtonHoleStyles());
        if (styles.empty())
            return;
        name = styles.front()->name + QStringLiteral(".bth");
    }
    // The number has to match the extension built above: 52 goes with .btn and 53 with .bth.
    // Without a main frame nothing is saved.
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->SaveFile(buttonMode ? 52 : 53, false, name, 1);
}
