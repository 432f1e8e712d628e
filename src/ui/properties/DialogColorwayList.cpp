/*
 * Runs the colorway editor panel, which shows the colorways of the material store either as
 * editable columns beside a header of row names or, in viewer mode, as bare snapshots. The button
 * and slider slots change the view state (mode, grid, snapshot ratio) or the store and then ask
 * for a rebuild, which happens in colorway play mode alone. A rebuild throws the old widgets away
 * and makes new ones from the store, so the widgets hold no colorway data that would have to be
 * saved. While a column is being dragged the rebuild is put off until the drag has ended. A
 * refresh is the lighter path: it keeps the columns and lets each one update itself.
 */
#include "ui/properties/DialogColorwayList.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/view/View3DBase.h"
#include "ui/properties/ColorwayLayoutWidget.h"
#include "ui/properties/ColorwayListItemWidget.h"
#include "ui/properties/DialogCoordinationViewer.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Velira;

namespace colorway_editor_detail {

// Ends in a slash, because the sheets append the bare file name to it.
const char* const kColorwayImages = ":VeliraRuzivodi/Resources/Property/";

// The three-state picture sheet of an icon button; disabled adds a fourth picture.
QString ColorwayIconButtonSheet(const char* name, const char* base, const char* disabled = nullptr)
{
    // The base name gets a suffix per state: "property_btn_add" gives property_btn_add_none.png,
    // property_btn_add_over.png and property_btn_add_on.png. The rules select by object name, so
    // the name given here has to equal the button's objectName or the sheet has no effect.
    QString sheet = QStringLiteral("QPushButton#%1 {border-image: none; border-style:none; background-image: "
                                   "url(%2%3_none.png); background-repeat: none; border: none;}"
                                   "QPushButton#%1:hover {background-image: url(%2%3_over.png);}"
                                   "QPushButton#%1:pressed {background-image: url(%2%3_on.png);}")
                        .arg(QLatin1String(name), QLatin1String(kColorwayImages), QLatin1String(base));
    // Unlike the base, this is a whole file name with its extension; nothing is appended to it.
    // Without it a disabled button keeps the normal picture.
    if (disabled != nullptr)
        sheet += QStringLiteral("QPushButton#%1:disabled {background-image: url(%2%3);}")
                     .arg(QLatin1String(name), QLatin1String(kColorwayImages), QLatin1String(disabled));
    return sheet;
}

// Selects by type instead of object name, so one sheet serves all the text buttons. Colours and
// font are read from the theme at the call, so after a theme change the sheet has to be made and
// set again.
QString ColorwayTextButtonSheet()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    // The border image is cut 2 pixels from each edge, which keeps the corners undistorted while
    // the middle stretches to button widths as different as 70 and 100. %1 is the picture prefix,
    // %2 the font, %3 the text colour and %4 the text colour when disabled.
    return QStringLiteral("QPushButton {border-image: url(%1obj_txtbtn_bg_none.png) 2; border-width: 2px; font: %2; "
                          "color: %3;}QPushButton:hover {border-image: url(%1obj_txtbtn_bg_over.png) 2;}"
                          "QPushButton:pressed {border-image: url(%1obj_txtbtn_bg_press.png) 2;}"
                          "QPushButton:disabled {border-image: url(%1obj_txtbtn_bg_deact.png) 2; color: %4;}")
        .arg(QLatin1String(kColorwayImages), theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_SMALLBUTTON_NORMAL_COLOR,
             theme.VL_FONT_LIST_READONLY_COLOR);
}

// The button comes without a picture; it appears once a sheet made for the same object name is
// set, which ApplyTheme or, for the grid button, BuildViewer does.
QPushButton* ColorwayIconButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    return button;
}

// The icon is a file name within the property pictures; null gives a button with text alone.
QPushButton* ColorwayTextButton(QWidget* parent, const char* name, const QString& text, int width, const char* icon)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 23);
    if (icon != nullptr) {
        button->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Property/") + QLatin1String(icon)));
        button->setIconSize(QSize(19, 19));
    }
    return button;
}

// The frame's own border is switched off in the sheet, so that the theme's line picture, repeated
// sideways, is what draws the rule.
QFrame* ColorwayRule(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("QFrame {border: none; background-image: url(%1); background-repeat: repeat-x;}")
                            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    return line;
}

// The proposal for a new colorway's name: the copy base of the current name with the next number
// above those the colorways already carry after it.
QString ProposedColorwayName(const ColorWay& colorways, const QString& current)
{
    // With the base "Red" and the colorways "Red", "Red_1" and "Red_3", the proposal is "Red_4":
    // the gap at 2 is not filled, and with no numbered name it would be "Red_1".
    const QString base = Library::MakeCopyBaseName(current);
    int highest = 0;
    for (const Coordination& colorway : colorways.m_Coordinations) {
        // The text between the first and the second occurrence of the base: "Red_3" gives "_3". A
        // name without the base, or one that is just the base, gives an empty text and is skipped.
        const QString after = colorway.GetName().section(base, 1, 1);
        if (after.isEmpty())
            continue;
        bool ok = false;
        // Takes what stands between the first and the second underscore, so "_3" and "_3_x" both
        // give 3. A text that is no number leaves ok false and does not count.
        const int number = after.section(QLatin1Char('_'), 1, 1).toInt(&ok);
        if (ok && number > highest)
            highest = number;
    }
    return base + QLatin1Char('_') + QString::number(highest + 1);
}

// A new colorway named name made from the colorway at source: every owner's set copied, button
// styles and stitch lines with their own textures, the others sharing theirs.
Coordination CopyOfColorway(const Coordination& source, int sourceIndex, const QString& name)
{
    using Kind = LibraryColorwaySets::OwnerKind;
    // Indexed by the owner kind's value, 0 to 4; the Coordination constructor at the end takes the
    // five lists in that same order.
    std::vector<Material2D*> sets[5];
    for (int k = 0; k < 5; ++k) {
        const auto kind = static_cast<Kind>(k);
        // Sharing avoids duplicating textures; for buttons and stitches the copy gets its own, so
        // that the two colorways do not hold the same texture objects.
        const int mode =
            kind == Kind::Button || kind == Kind::Stitch ? Material2D::kOwnTextures : Material2D::kShareTextures;
        std::vector<Material2DList*> owners;
        LibraryColorwaySets::CollectOwners(kind, owners);
        for (Material2DList* owner : owners) {
            // A list position stands for an owner. An owner without a material at the source index
            // therefore gets a null entry rather than none, which would shift all the later
            // materials onto the wrong owners.
            const Material2D* from = owner != nullptr ? owner->GetMaterial2D(sourceIndex) : nullptr;
            if (from == nullptr) {
                sets[k].push_back(nullptr);
                continue;
            }
            // Nothing here deletes the copies; the pointers go into the new Coordination.
            auto* copy = new Material2D();
            copy->CopyFrom(from, mode);
            sets[k].push_back(copy);
        }
    }
    // The new colorway starts with the source's snapshot, which still fits because the materials
    // are the same.
    return Coordination(name, source.GetImage(), sets[0], sets[1], sets[2], sets[3], sets[4]);
}

// The size of the 3D window the viewer's snapshots are shown against; empty without one.
QSize View3DSize()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr)
        return QSize();
    // The widget's actual size is preferred; the viewport numbers serve when the view's GL widget
    // is not a QWidget or there is none.
    if (auto* widget = qobject_cast<QWidget*>(view->GetGLWidget()))
        return widget->size();
    return QSize(view->viewportWidth, view->viewportHeight);
}

// The in-use marks the columns show only fabrics and styles with.
void MarkElementsInUse()
{
    // A local list, so that its address can be handed on even without a pattern editor; it is then
    // empty. The cloth list is passed by its own pointer, which stays null without a cloth
    // controller.
    std::vector<Pattern*> editorPatterns;
    if (PatternEditor* editor = Library::GetPatternEditor())
        editorPatterns = editor->GetPatterns();
    const std::vector<Pattern*>* clothPatterns = nullptr;
    if (ClothController* cloth = Library::GetClothController())
        clothPatterns = cloth->GetPatternList();
    FabricLibrary::UpdateUsedFlags(Library::GetShownFabrics());
    Library::ShownButtonStyles().MarkStylesInUse({&editorPatterns, clothPatterns});
    Library::ShownButtonHoleStyles().MarkStylesInUse({&editorPatterns, clothPatterns});
    if (TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList())
        styles->UpdateUsed2Flags();
}

} // namespace colorway_editor_detail

using namespace colorway_editor_detail;

// The order matters: BuildForm makes the widgets that the later steps use, and mainWindow is set
// before the first rebuild, which hands it to the viewer's cells and searches it for the 3D
// window's action. Outside colorway mode the panel starts without contents.
DialogColorwayList::DialogColorwayList(QWidget* parent, QWidget* mainWindowWidget) : QWidget(parent)
{
    BuildForm();
    setAcceptDrops(true);
    pushButtonChangeDisplayMode->setText(tr("VIEWER"));
    topWidget->show();
    // The copy button has no action.
    pushButtonCopy->hide();
    // Frameless; it lives in the main window's dock, so it is no window of its own.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, tr("Colorway Editor"), false, false);
    layout()->setMenuBar(titleBar);
    titleBar->hide();
    mainWindow = mainWindowWidget;
    ApplyTheme();
    RebuildInColorwayMode();
    adjustSize();

    connect(pushButtonNew, &QPushButton::clicked, this, &DialogColorwayList::OnAddCoordination);
    connect(pushButtonRename, &QPushButton::clicked, this, &DialogColorwayList::OnRename);
    connect(pushButtonDelete, &QPushButton::clicked, this, &DialogColorwayList::OnDeleteCoordination);
    connect(pushButtonChangeDisplayMode, &QPushButton::clicked, this, &DialogColorwayList::OnChangeDisplayMode);
    connect(horizontalSlider, &QSlider::valueChanged, this, &DialogColorwayList::OnSetSnapShotRatioSlider,
            Qt::UniqueConnection);
    connect(pushButtonPlus, &QPushButton::clicked, this, &DialogColorwayList::OnClickPlus);
    connect(pushButtonMinus, &QPushButton::clicked, this, &DialogColorwayList::OnClickMinus);
    connect(pushButtonGrid, &QPushButton::clicked, this, &DialogColorwayList::OnClickGridButton);
    connect(pushButtonUpdate, &QPushButton::clicked, this, &DialogColorwayList::OnClickUpdateButton);
    connect(pushButtonSaveImage, &QPushButton::clicked, this, &DialogColorwayList::OnClickSaveImage);
}

// Creates the fixed parts once: top buttons, a strip for measuring, the scroll area and the bottom
// bar. Rebuilds later fill just headerLabelsLayout and contentsLayout. Parents and layouts own the
// widgets, so there is no deletion by hand.
void DialogColorwayList::BuildForm()
{
    setObjectName(QStringLiteral("DialogColorwayList"));
    resize(294, 451);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    topWidget = new QWidget(this);
    topWidget->setObjectName(QStringLiteral("widget"));
    topWidget->setFixedHeight(40);
    auto* topRow = new QHBoxLayout(topWidget);
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->setSpacing(0);
    topRow->setContentsMargins(5, 5, 5, 5);
    pushButtonUpdate =
        ColorwayTextButton(topWidget, "pushButtonUpdate", tr("UPDATE"), 75, "obj_txtbtn_icon_update_none.png");
    pushButtonSaveImage =
        ColorwayTextButton(topWidget, "pushButtonSaveImage", tr("SAVE IMAGE"), 100, "obj_txtbtn_icon_save_none.png");
    pushButtonNew = ColorwayIconButton(topWidget, "pushButtonNew");
    pushButtonCopy = ColorwayIconButton(topWidget, "pushButtonCopy");
    pushButtonRename = ColorwayIconButton(topWidget, "pushButtonRename");
    pushButtonDelete = ColorwayIconButton(topWidget, "pushButtonDelete");
    pushButtonNew->setToolTip(tr("New Colorway"));
    pushButtonRename->setToolTip(tr("Rename Colorway"));
    pushButtonDelete->setToolTip(tr("Delete Colorway"));
    topRow->addWidget(pushButtonUpdate);
    topRow->addSpacing(5);
    topRow->addWidget(pushButtonSaveImage);
    topRow->addStretch();
    for (QPushButton* button : {pushButtonNew, pushButtonCopy, pushButtonRename, pushButtonDelete})
        topRow->addWidget(button);
    layout->addWidget(topWidget);
    layout->addWidget(ColorwayRule(this, "line"));

    // A strip without height whose width the viewer divides among the snapshots.
    probeWidget = new QWidget(this);
    probeWidget->setObjectName(QStringLiteral("widget_2"));
    probeWidget->setFixedHeight(0);
    auto* probeGrid = new QGridLayout(probeWidget);
    probeGrid->setObjectName(QStringLiteral("gridLayout"));
    probeGrid->setSpacing(0);
    probeGrid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(probeWidget);

    auto* scrollRow = new QHBoxLayout();
    scrollRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    scrollRow->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the contents grow with the viewport; the expanding spacers inside then take the spare
    // room.
    scrollArea->setWidgetResizable(true);
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* contentsGrid = new QGridLayout(contents);
    contentsGrid->setObjectName(QStringLiteral("gridLayout_2"));
    contentsGrid->setSpacing(0);
    contentsGrid->setContentsMargins(0, 0, 0, 0);
    auto* columnsRow = new QHBoxLayout();
    columnsRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    columnsRow->setContentsMargins(0, 0, 0, 0);
    headerWidget = new QWidget(contents);
    headerWidget->setObjectName(QStringLiteral("widget_3"));
    // Holds until BuildColumns fixes the width to the longest name.
    headerWidget->setMinimumWidth(100);
    auto* header = new QVBoxLayout(headerWidget);
    header->setObjectName(QStringLiteral("verticalLayout_2"));
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    headerSnapshot = new QWidget(headerWidget);
    headerSnapshot->setObjectName(QStringLiteral("snapShotWidget"));
    headerSnapshot->resize(200, 300);
    auto* nameLabel = new QLabel(headerWidget);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setFixedHeight(30);
    nameLabel->setAlignment(Qt::AlignCenter);
    headerLabelsLayout = new QVBoxLayout();
    headerLabelsLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    // Labels are 40 pixels high, so with this spacing one row name follows the other every 45
    // pixels. Changing either number moves the names against the picture rows of the columns.
    headerLabelsLayout->setSpacing(5);
    headerLabelsLayout->setContentsMargins(0, 5, 0, 0);
    header->addWidget(headerSnapshot);
    header->addWidget(nameLabel);
    header->addLayout(headerLabelsLayout);
    // Takes the spare height below the labels, which would otherwise be spread between them and
    // break the alignment with the columns.
    header->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentsLayout = new QGridLayout();
    contentsLayout->setObjectName(QStringLiteral("contentsLayout"));
    contentsLayout->setSpacing(0);
    columnsRow->addWidget(headerWidget);
    columnsRow->addLayout(contentsLayout);
    // Takes the spare width, so that a few columns stay at the left next to the header.
    columnsRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    contentsGrid->addLayout(columnsRow, 1, 0);
    contentsGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    scrollArea->setWidget(contents);
    scrollRow->addWidget(scrollArea);
    // The stretch of 1 gives the extra height to the scroll area; the bars above and below have
    // fixed heights.
    layout->addLayout(scrollRow, 1);

    layout->addWidget(ColorwayRule(this, "line_2"));
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_4"));
    bottom->setFixedHeight(40);
    auto* bottomBox = new QVBoxLayout(bottom);
    bottomBox->setObjectName(QStringLiteral("verticalLayout_5"));
    bottomBox->setSpacing(0);
    bottomBox->setContentsMargins(0, 0, 0, 0);
    auto* bottomRow = new QHBoxLayout();
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(5, 5, 5, 5);
    bottomBox->addLayout(bottomRow);
    pushButtonMinus = new QPushButton(QStringLiteral("-"), bottom);
    pushButtonMinus->setObjectName(QStringLiteral("pushButtonMinus"));
    pushButtonMinus->setFixedSize(20, 20);
    horizontalSlider = new QSlider(Qt::Horizontal, bottom);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    horizontalSlider->setFixedWidth(150);
    horizontalSlider->setRange(1, 100);
    // Set before the constructor connects valueChanged, so the starting value triggers no rebuild.
    horizontalSlider->setValue(50);
    pushButtonPlus = new QPushButton(QStringLiteral("+"), bottom);
    pushButtonPlus->setObjectName(QStringLiteral("pushButtonPlus"));
    pushButtonPlus->setFixedSize(20, 20);
    pushButtonPlus->setAutoDefault(false);
    pushButtonGrid = ColorwayIconButton(bottom, "pushButtonGrid");
    pushButtonGrid->setToolTip(tr("Grid"));
    pushButtonChangeDisplayMode = ColorwayTextButton(bottom, "pushButtonChangeDisplayMode", tr("VIEWER"), 70, nullptr);
    bottomRow->addWidget(pushButtonMinus);
    bottomRow->addWidget(horizontalSlider);
    bottomRow->addWidget(pushButtonPlus);
    bottomRow->addSpacing(5);
    bottomRow->addWidget(pushButtonGrid);
    bottomRow->addStretch();
    bottomRow->addWidget(pushButtonChangeDisplayMode);
    layout->addWidget(bottom);
    // The grid choice means something in the viewer only.
    pushButtonGrid->hide();
}

// Sets the sheets of the fixed parts. The grid button is left out, because its picture depends on
// the grid choice and BuildViewer sets it at each build.
void DialogColorwayList::ApplyTheme()
{
    setStyleSheet(DialogCoordinationViewer::WindowStyleSheet());
    pushButtonNew->setStyleSheet(ColorwayIconButtonSheet("pushButtonNew", "property_btn_add"));
    pushButtonRename->setStyleSheet(ColorwayIconButtonSheet("pushButtonRename", "property_btn_rename"));
    // Has a picture for the disabled state because RebuildList disables the button when a single
    // colorway is left.
    pushButtonDelete->setStyleSheet(
        ColorwayIconButtonSheet("pushButtonDelete", "property_btn_del", "property_btn_del_deactivate.png"));
    const QString plain = QStringLiteral("QPushButton {border: none; border-image: none; border-color: none; "
                                         "background-image: none; background-color: none;}");
    pushButtonPlus->setStyleSheet(plain);
    pushButtonMinus->setStyleSheet(plain);
    for (QPushButton* button : {pushButtonUpdate, pushButtonSaveImage, pushButtonChangeDisplayMode})
        button->setStyleSheet(ColorwayTextButtonSheet());
    scrollArea->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
}

void DialogColorwayList::keyPressEvent(QKeyEvent* event)
{
    // Escape goes on to the dock's window; no other key leaves the editor.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
}

// Reads the state from the checkable menu action, found by its object name. Without a main window
// or such an action the 3D window counts as not shown, which leaves the viewer empty and the
// update button without effect.
bool DialogColorwayList::Is3DWindowShown() const
{
    if (mainWindow == nullptr)
        return false;
    const auto* action = mainWindow->findChild<QAction*>(QStringLiteral("action_WindowCloth"));
    return action != nullptr && action->isChecked();
}

bool DialogColorwayList::InColorwayMode() const
{
    const MainFrameBase* frame = Library::GetMainFrame();
    return frame != nullptr && frame->GetPlayMode() == PlayModeColorway;
}

// The slots go through here, so they may run at any time: outside colorway mode the changed view
// state is kept and takes effect at the next rebuild.
void DialogColorwayList::RebuildInColorwayMode()
{
    if (InColorwayMode())
        RebuildList();
}

// To be called with true before a column's drag starts and with false after it has ended. However
// many rebuilds were asked for in between, one runs at the end.
void DialogColorwayList::SetDragRunning(bool running)
{
    dragRunning = running;
    if (!running && rebuildAfterDrag) {
        // Cleared before the rebuild, so that the request is used up and the end of the next drag
        // does not repeat it.
        rebuildAfterDrag = false;
        RebuildList();
    }
}

// The widgets leave the layouts at once but are deleted later, from the event loop, because a
// rebuild can be set off from within an event handler of one of these columns. Both lists are
// emptied, so no pointer to a dying widget remains in them.
void DialogColorwayList::ClearContents()
{
    for (QWidget* column : columns) {
        contentsLayout->removeWidget(column);
        column->deleteLater();
    }
    columns.clear();
    for (QWidget* label : headerLabels) {
        headerLabelsLayout->removeWidget(label);
        label->deleteLater();
    }
    headerLabels.clear();
}

void DialogColorwayList::RebuildList()
{
    // A drop on a column rebuilds the editor while the dragged column's drag still runs: the columns
    // go once it has ended.
    if (dragRunning) {
        rebuildAfterDrag = true;
        return;
    }
    pushButtonGrid->setVisible(viewerMode);
    // Comes before the test for an empty store, so that without colorways the panel ends up empty
    // instead of showing the old columns.
    ClearContents();
    const std::vector<Coordination>& colorways = Library::GetMaterialStore().GetColorways().m_Coordinations;
    if (colorways.empty())
        return;
    // At least one colorway has to remain; OnDeleteCoordination tests the same limit.
    pushButtonDelete->setEnabled(colorways.size() >= 2);
    // The row names belong to the columns' pictures, and the viewer has no such rows.
    headerWidget->setVisible(!viewerMode);
    if (viewerMode)
        BuildViewer(colorways);
    else
        BuildColumns(colorways);
    for (QWidget* column : columns)
        column->adjustSize();
    update();
}

void DialogColorwayList::BuildViewer(const std::vector<Coordination>& colorways)
{
    // The snapshot size is taken from the 3D window, so without it there is no size to build with
    // and the viewer stays empty.
    if (Library::GetMainFrame() == nullptr || !Is3DWindowShown())
        return;
    pushButtonGrid->setStyleSheet(grid ? ColorwayIconButtonSheet("pushButtonGrid", "property_btn_viewthumb")
                                       : ColorwayIconButtonSheet("pushButtonGrid", "property_btn_viewthumbLine"));
    // The strip lies outside the scroll area, so its width follows the panel and not the snapshots
    // laid out before.
    const int probeWidth = probeWidget->width();
    const QSize window = View3DSize();
    // At ratio 50 a 3D window of 1000 by 800 gives a box of 450 by 360; a strip 1000 wide then
    // holds 1000 / 450 = 2 snapshots per row.
    const int sw = int(window.width() * 0.9 * snapshotRatio / 100.0);
    const int sh = int(window.height() * 0.9 * snapshotRatio / 100.0);
    // A box of no width (a 3D window of a few pixels) leaves one snapshot per row.
    const int perRow = sw > 0 ? std::max(1, probeWidth / sw) : 1;
    int row = 0;
    for (std::size_t j = 0; j < colorways.size(); ++j) {
        // Without the grid all snapshots stand in row 0, from column 1 on. With it and two per
        // row, j = 0, 1, 2 go to columns 0, 1, 0, and the return to column 0 at j = 2 starts row
        // 1.
        int column = int(j) + 1;
        if (grid) {
            column = int(j) % perRow;
            if (j > 0 && column == 0)
                ++row;
        }
        const QImage image = colorways[j].GetImage();
        // A missing snapshot or a box without area gives a null image. Its cell is still made, at
        // least 1 wide, so that columns keeps one entry per colorway.
        const QImage fitted = image.isNull() || sw < 1 || sh < 1
                                  ? QImage()
                                  : image.scaled(sw, sh, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto* cell = new ColorwayLayoutWidget(this, mainWindow, std::max(1, fitted.width()));
        cell->pictureLabel = new QLabel(cell);
        cell->pictureLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        cell->pictureLabel->setFixedSize(fitted.size());
        cell->pictureLabel->setPixmap(QPixmap::fromImage(fitted));
        cell->gLayout->addWidget(cell->pictureLabel, 0, 0, Qt::AlignCenter);
        contentsLayout->addWidget(cell, grid ? row : 0, column);
        columns.push_back(cell);
    }
}

void DialogColorwayList::BuildColumns(const std::vector<Coordination>& colorways)
{
    // Multiplied before dividing: in whole numbers snapshotRatio / 100 by itself would be 0 for
    // every ratio below 100.
    const int sw = int(ColorAndStyle::ColorwaySnapShotSize.x) * snapshotRatio / 100;
    const int sh = int(ColorAndStyle::ColorwaySnapShotSize.y) * snapshotRatio / 100;
    // Has to run before the labels and the columns are made, since both choose their rows by the
    // in-use marks; old marks would show wrong rows.
    MarkElementsInUse();

    // One header label per row of pictures, so that the names line up with the columns' rows.
    struct Label
    {
        QLabel* label;
        bool graphic;
        bool stitchStyle;
    };
    std::vector<Label> labels;
    // Each label goes into two lists: headerLabels, by which ClearContents removes it later, and
    // labels, whose two flags matter just for the width computed below.
    const auto addLabel = [&](const QString& text, bool graphic, bool stitchStyle) {
        auto* label = new QLabel(text, this);
        label->setFixedHeight(40);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        headerLabelsLayout->addWidget(label);
        headerLabels.push_back(label);
        labels.push_back({label, graphic, stitchStyle});
    };
    // The sequence of fabrics, graphics, button styles, buttonhole styles and stitch styles has to
    // stay that of the pictures in the columns, or the names stand beside the wrong rows.
    for (Fabric* fabric : Library::GetShownFabrics())
        if (fabric != nullptr && fabric->IsUsed2())
            addLabel(fabric->GetName(), false, false);
    std::vector<FabricShape2D*> graphics;
    Library::CollectPrintTextures(graphics);
    // Graphics are listed without a test for being in use, unlike the other kinds.
    for (FabricShape2D* graphic : graphics) {
        auto* print = dynamic_cast<PrintTexture*>(graphic);
        addLabel(print != nullptr ? print->GetElementName() : graphic->GetName(), true, false);
    }
    for (Element* style : Library::ShownButtonStyles())
        if (style != nullptr && style->IsUsed2())
            addLabel(style->GetName(), false, false);
    for (Element* style : Library::ShownButtonHoleStyles())
        if (style != nullptr && style->IsUsed2())
            addLabel(style->GetName(), false, false);
    if (const TopStitchStylePropertyLibrary* styles = Library::GetTopStitchStyleList()) {
        for (TopStitchStyleProperty* style : *styles) {
            if (style == nullptr || style->stitchDefinition == nullptr || !style->IsUsed2())
                continue;
            addLabel(style->GetName(), false, true);
            // A blank label for each further line the columns show, so that the rows line up
            // (the first line shows whether it is in use or not).
            for (int m = 1; m < 5; ++m)
                if (const StitchProperty* line = style->stitchDefinition->GetStitchProperty(m);
                    line != nullptr && line->m_InUse)
                    addLabel(QString(), false, false);
        }
    }

    // The widest name decides, with 5 pixels added unless it is a graphic's. A fabric name 60 wide
    // gives 65, and a graphic name 90 wide after it gives 90. Without any label the header shrinks
    // to 0.
    int headerWidth = 0;
    const QFontMetrics metrics(QApplication::font());
    for (const Label& entry : labels) {
        // A stitch style's label also counts with the width it has at this moment, which is a
        // lower limit that a short name does not undercut.
        if (entry.stitchStyle)
            headerWidth = std::max(headerWidth, entry.label->width());
        if (entry.label->text().isEmpty())
            continue;
        const int textWidth = metrics.horizontalAdvance(entry.label->text());
        if (textWidth > headerWidth)
            headerWidth = entry.graphic ? textWidth : textWidth + 5;
    }
    headerWidget->setFixedWidth(headerWidth);
    // An empty block as high as the columns' snapshot box, so that the names begin below the
    // snapshots.
    headerSnapshot->setFixedSize(headerWidth, sh);
    for (QWidget* label : headerLabels) {
        label->setFixedWidth(headerWidth);
        label->adjustSize();
    }

    for (const Coordination& colorway : colorways) {
        // The column takes its colorway index from the number of columns held at its construction,
        // so it may be added to columns only afterwards; earlier, each index would be one too
        // high.
        auto* column = new ColorwayListItemWidget(this, colorway, sw, sh);
        contentsLayout->addWidget(column, 0, int(columns.size()), Qt::AlignLeft);
        columns.push_back(column);
    }
}

// Updates the existing columns in place, so scroll position and widgets survive. It does not renew
// snapshots and does not add or remove rows' header names; changes of that sort need a rebuild.
void DialogColorwayList::RefreshItems()
{
    if (!InColorwayMode() || Library::GetMaterialStore().GetColorwayCount() < 1)
        return;
    if (!viewerMode)
        for (QWidget* widget : columns)
            if (auto* column = qobject_cast<ColorwayListItemWidget*>(widget))
                column->Refresh();
    update();
}

// Columns are made in colorway order, so a colorway index serves as the column index. The result
// is null for an index out of range and also in viewer mode, where the entries are cells of
// another class.
ColorwayListItemWidget* DialogColorwayList::GetColumn(int index) const
{
    if (index < 0 || std::size_t(index) >= columns.size())
        return nullptr;
    return qobject_cast<ColorwayListItemWidget*>(columns[std::size_t(index)]);
}

// Moves the slider with its signals blocked until the function returns. Otherwise valueChanged
// would set the ratio and rebuild the list, and the caller would then rebuild it a second time.
void DialogColorwayList::ShowRatio(int value)
{
    const QSignalBlocker blocker(horizontalSlider);
    horizontalSlider->setValue(value);
}

void DialogColorwayList::OnSetSnapShotRatioSlider(int value)
{
    // Kept at 1 or more, so that the box is not scaled by 0.
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickPlus()
{
    // Steps of 10 up to the limit: 95 goes to 100. From the lowest ratio, 1, the next step is 11.
    const int value = std::min(100, snapshotRatio + 10);
    ShowRatio(value);
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickMinus()
{
    // 5 gives 0 here and ends as ratio 1, the same value the slider then shows.
    const int value = std::max(0, snapshotRatio - 10);
    // The slider's own minimum shows 1 for 0.
    ShowRatio(value);
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

// The choice outlasts a switch to the list and back, because the rebuild reads it from the member
// each time.
void DialogColorwayList::OnClickGridButton()
{
    grid = !grid;
    RebuildInColorwayMode();
}

// Takes new snapshots of the colorways, which needs the 3D window to be shown. The full rebuild
// must follow, since the widgets show scaled copies of the old images and RefreshItems leaves
// snapshots alone.
void DialogColorwayList::OnClickUpdateButton()
{
    if (!Is3DWindowShown())
        return;
    if (Library::GetMainFrame() != nullptr)
        Library::GetMaterialStore().GetColorways().RegenerateColorwayThumbnails();
    RebuildInColorwayMode();
}

// The main frame does the saving; the list itself is not rebuilt afterwards.
void DialogColorwayList::OnClickSaveImage()
{
    if (mainWindow == nullptr)
        return;
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->SaveFile(43, false, QString(), 1);
}

void DialogColorwayList::OnChangeDisplayMode()
{
    viewerMode = !viewerMode;
    // The button names the mode it leads to, not the one being shown.
    pushButtonChangeDisplayMode->setText(viewerMode ? tr("LIST") : tr("VIEWER"));
    // The viewer offers no editing, so these go; the update button stays in both modes. The copy
    // button is not in the list and so stays hidden.
    for (QPushButton* button : {pushButtonDelete, pushButtonNew, pushButtonRename, pushButtonSaveImage})
        button->setVisible(!viewerMode);
    const QString title = viewerMode ? tr("Colorway Viewer") : tr("Colorway Editor");
    // Looks for the nearest dock around the panel. Its window title and its own title bar widget
    // are set separately, because a dock with a custom title bar does not draw the window title
    // itself. Without a dock no title changes.
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* dock = qobject_cast<QDockWidget*>(up)) {
            dock->setWindowTitle(title);
            if (auto* bar = qobject_cast<TitleBar*>(dock->titleBarWidget()))
                bar->SetTitle(title);
            break;
        }
    }
    RebuildInColorwayMode();
}

void DialogColorwayList::OnRename()
{
    // In viewer mode, or when the current index has no column, GetColumn gives null and nothing
    // happens.
    if (ColorwayListItemWidget* column = GetColumn(Library::GetMaterialStore().GetCurrentColorwayIndex()))
        column->StartRename();
}

// Asks for a name and adds a copy of the current colorway under it. Nothing is created until the
// dialog is accepted, so cancelling leaves the store as it was.
void DialogColorwayList::OnAddCoordination()
{
    MaterialLibraryStore& store = Library::GetMaterialStore();
    ColorWay& colorways = store.GetColorways();
    const int current = store.GetCurrentColorwayIndex();
    // The colorway is added with an undo step on the pattern editor: none, no colorway.
    if (Library::GetPatternEditor() == nullptr || current < 0 ||
        std::size_t(current) >= colorways.m_Coordinations.size())
        return;
    const Coordination& source = colorways.m_Coordinations[std::size_t(current)];
    DialogInsertString dialog(mainWindow != nullptr ? mainWindow : this, tr("Colorway Name"), QString(),
                              ProposedColorwayName(colorways, source.GetName()), false, QString(), false, QPixmap());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Any name is taken, an empty one or one another colorway has as well.
    const QString name = dialog.lineEdit->text();
    // The copy is finished before AddColorway is entered. This order matters because source refers
    // into the colorway list, and growing that list could invalidate the reference.
    Library::AddColorway(CopyOfColorway(source, current, name));
    RebuildInColorwayMode();
}

void DialogColorwayList::OnDeleteCoordination()
{
    // Tests the limit again although the button is disabled below two colorways, so that the slot
    // keeps the last one however it is called.
    if (Library::GetMaterialStore().GetColorways().m_Coordinations.size() < 2)
        return;
    // Deletes the store's current colorway; the rebuild then numbers the columns anew, as the
    // index of each colorway behind it has changed.
    Library::DeleteCurrentColorway();
    RebuildInColorwayMode();
}
