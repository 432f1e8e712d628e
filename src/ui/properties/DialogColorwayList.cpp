#include "ui/properties/DialogColorwayList.h"

#include "engine/core/MainFrameBase.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryColorwaySets.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Coordination.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "engine/scene/ColorAndStyle.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Velira;

namespace colorway_editor_detail {

const char* const kColorwayImages = ":VeliraRuzivodi/Resources/Property/";

// The three-state picture sheet of an icon button; disabled adds a fourth picture.
QString ColorwayIconButtonSheet(const char* name, const char* base, const char* disabled = nullptr)
{
    QString sheet = QStringLiteral("QPushButton#%1 {border-image: none; border-style:none; background-image: "
                                   "url(%2%3_none.png); background-repeat: none; border: none;}"
                                   "QPushButton#%1:hover {background-image: url(%2%3_over.png);}"
                                   "QPushButton#%1:pressed {background-image: url(%2%3_on.png);}")
                        .arg(QLatin1String(name), QLatin1String(kColorwayImages), QLatin1String(base));
    if (disabled != nullptr)
        sheet += QStringLiteral("QPushButton#%1:disabled {background-image: url(%2%3);}")
                     .arg(QLatin1String(name), QLatin1String(kColorwayImages), QLatin1String(disabled));
    return sheet;
}

QString ColorwayTextButtonSheet()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    return QStringLiteral("QPushButton {border-image: url(%1obj_txtbtn_bg_none.png) 2; border-width: 2px; font: %2; "
                          "color: %3;}QPushButton:hover {border-image: url(%1obj_txtbtn_bg_over.png) 2;}"
                          "QPushButton:pressed {border-image: url(%1obj_txtbtn_bg_press.png) 2;}"
                          "QPushButton:disabled {border-image: url(%1obj_txtbtn_bg_deact.png) 2; color: %4;}")
        .arg(QLatin1String(kColorwayImages), theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_SMALLBUTTON_NORMAL_COLOR,
             theme.VL_FONT_LIST_READONLY_COLOR);
}

QPushButton* ColorwayIconButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    return button;
}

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
    const QString base = Library::MakeCopyBaseName(current);
    int highest = 0;
    for (const Coordination& colorway : colorways.m_Coordinations) {
        const QString after = colorway.GetName().section(base, 1, 1);
        if (after.isEmpty())
            continue;
        bool ok = false;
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
    std::vector<Material2D*> sets[5];
    for (int k = 0; k < 5; ++k) {
        const auto kind = static_cast<Kind>(k);
        const int mode =
            kind == Kind::Button || kind == Kind::Stitch ? Material2D::kOwnTextures : Material2D::kShareTextures;
        std::vector<Material2DList*> owners;
        LibraryColorwaySets::CollectOwners(kind, owners);
        for (Material2DList* owner : owners) {
            const Material2D* from = owner != nullptr ? owner->GetMaterial2D(sourceIndex) : nullptr;
            if (from == nullptr) {
                sets[k].push_back(nullptr);
                continue;
            }
            auto* copy = new Material2D();
            copy->CopyFrom(from, mode);
            sets[k].push_back(copy);
        }
    }
    return Coordination(name, source.GetImage(), sets[0], sets[1], sets[2], sets[3], sets[4]);
}

} // namespace colorway_editor_detail

using namespace colorway_editor_detail;

DialogColorwayList::DialogColorwayList(QWidget* parent, QWidget* mainWindowWidget) : QWidget(parent)
{
    BuildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    mainWindow = mainWindowWidget;
    ApplyTheme();
    RebuildInColorwayMode();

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

void DialogColorwayList::BuildForm()
{
    setObjectName(QStringLiteral("DialogColorwayList"));
    resize(294, 451);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget"));
    top->setFixedHeight(40);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(0);
    topRow->setContentsMargins(5, 5, 5, 5);
    pushButtonUpdate = ColorwayTextButton(top, "pushButtonUpdate", tr("UPDATE"), 75, "obj_txtbtn_icon_update_none.png");
    pushButtonSaveImage =
        ColorwayTextButton(top, "pushButtonSaveImage", tr("SAVE IMAGE"), 100, "obj_txtbtn_icon_save_none.png");
    pushButtonNew = ColorwayIconButton(top, "pushButtonNew");
    pushButtonCopy = ColorwayIconButton(top, "pushButtonCopy");
    pushButtonRename = ColorwayIconButton(top, "pushButtonRename");
    pushButtonDelete = ColorwayIconButton(top, "pushButtonDelete");
    pushButtonNew->setToolTip(tr("New Colorway"));
    pushButtonRename->setToolTip(tr("Rename Colorway"));
    pushButtonDelete->setToolTip(tr("Delete Colorway"));
    topRow->addWidget(pushButtonUpdate);
    topRow->addSpacing(5);
    topRow->addWidget(pushButtonSaveImage);
    topRow->addStretch();
    for (QPushButton* button : {pushButtonNew, pushButtonCopy, pushButtonRename, pushButtonDelete})
        topRow->addWidget(button);
    // The copy button has no action.
    pushButtonCopy->hide();
    layout->addWidget(top);
    layout->addWidget(ColorwayRule(this, "line"));

    views = new QStackedWidget(this);
    listView = new QListWidget(views);
    listView->setObjectName(QStringLiteral("colorwayListView"));
    // A name is edited only when the Rename button asks for it.
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridView = new QListWidget(views);
    gridView->setObjectName(QStringLiteral("colorwayGridView"));
    gridView->setViewMode(QListView::IconMode);
    gridView->setMovement(QListView::Static);
    gridView->setResizeMode(QListView::Adjust);
    gridView->setSpacing(5);
    views->addWidget(listView);
    views->addWidget(gridView);
    layout->addWidget(views, 1);
    // A finished name edit renames the colorway.
    connect(listView, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        ColorWay& colorways = Library::GetMaterialStore().GetColorways();
        const int row = listView->row(item);
        if (row < 0 || std::size_t(row) >= colorways.m_Coordinations.size())
            return;
        Coordination& colorway = colorways.m_Coordinations[std::size_t(row)];
        if (colorway.m_Name != item->text())
            colorway.m_Name = item->text();
    });

    layout->addWidget(ColorwayRule(this, "line_2"));
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_4"));
    bottom->setFixedHeight(40);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(5, 5, 5, 5);
    pushButtonMinus = new QPushButton(QStringLiteral("-"), bottom);
    pushButtonMinus->setObjectName(QStringLiteral("pushButtonMinus"));
    pushButtonMinus->setFixedSize(20, 20);
    horizontalSlider = new QSlider(Qt::Horizontal, bottom);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    horizontalSlider->setFixedWidth(150);
    horizontalSlider->setRange(1, 100);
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

void DialogColorwayList::ApplyTheme()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    setStyleSheet(QStringLiteral("QDialog {background: %1; border: 1px solid %2;}QFrame, QLabel, QPushButton, "
                                 "QWidget {background: %3; color: %4; font: %5; border: none;}")
                      .arg(theme.VL_BG_BASE_2DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR,
                           theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR,
                           theme.VL_FONT_BASE_NORMAL_SIZE));
    pushButtonNew->setStyleSheet(ColorwayIconButtonSheet("pushButtonNew", "property_btn_add"));
    pushButtonRename->setStyleSheet(ColorwayIconButtonSheet("pushButtonRename", "property_btn_rename"));
    pushButtonDelete->setStyleSheet(
        ColorwayIconButtonSheet("pushButtonDelete", "property_btn_del", "property_btn_del_deactivate.png"));
    const QString plain = QStringLiteral("QPushButton {border: none; border-image: none; border-color: none; "
                                         "background-image: none; background-color: none;}");
    pushButtonPlus->setStyleSheet(plain);
    pushButtonMinus->setStyleSheet(plain);
    for (QPushButton* button : {pushButtonUpdate, pushButtonSaveImage, pushButtonChangeDisplayMode})
        button->setStyleSheet(ColorwayTextButtonSheet());
    views->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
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

void DialogColorwayList::RebuildInColorwayMode()
{
    if (InColorwayMode())
        Rebuild();
}

void DialogColorwayList::Fill(QListWidget* view) const
{
    const QSignalBlocker blocker(view);
    view->clear();
    MaterialLibraryStore& store = Library::GetMaterialStore();
    const std::vector<Coordination>& colorways = store.GetColorways().m_Coordinations;
    const bool viewer = view == gridView;
    QSize box;
    if (viewer) {
        // The snapshots are grabbed at the 3D window's size: the viewer shows them at nine tenths of
        // it, scaled by the ratio.
        const QSize window = colorways.empty() ? QSize() : colorways.front().GetImage().size();
        box = QSize(int(window.width() * 0.9 * snapshotRatio / 100.0),
                    int(window.height() * 0.9 * snapshotRatio / 100.0));
    } else {
        box = QSize(int(ColorAndStyle::ColorwaySnapShotSize.x) * snapshotRatio / 100,
                    int(ColorAndStyle::ColorwaySnapShotSize.y) * snapshotRatio / 100);
    }
    box = box.expandedTo(QSize(1, 1));
    view->setIconSize(box);
    if (viewer) {
        view->setFlow(QListView::LeftToRight);
        // One row unless the grid is on.
        view->setWrapping(grid);
    }
    for (const Coordination& colorway : colorways) {
        const QImage image = colorway.GetImage();
        const QPixmap picture =
            image.isNull() ? QPixmap()
                           : QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto* item = new QListWidgetItem(QIcon(picture), viewer ? QString() : colorway.GetName());
        if (!viewer)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        view->addItem(item);
    }
    view->setCurrentRow(store.GetCurrentColorwayIndex());
}

void DialogColorwayList::Rebuild()
{
    pushButtonGrid->setVisible(viewerMode);
    const std::size_t count = Library::GetMaterialStore().GetColorways().m_Coordinations.size();
    pushButtonDelete->setEnabled(count >= 2);
    if (viewerMode) {
        pushButtonGrid->setStyleSheet(grid ? ColorwayIconButtonSheet("pushButtonGrid", "property_btn_viewthumb")
                                           : ColorwayIconButtonSheet("pushButtonGrid", "property_btn_viewthumbLine"));
        // The viewer shows the 3D window's pictures only while that window is on.
        if (Is3DWindowShown())
            Fill(gridView);
        else
            gridView->clear();
    }
    Fill(listView);
    if (!viewerMode)
        Fill(gridView);
    update();
}

void DialogColorwayList::RefreshListItems()
{
    MaterialLibraryStore& store = Library::GetMaterialStore();
    const std::vector<Coordination>& colorways = store.GetColorways().m_Coordinations;
    if (listView->count() != static_cast<int>(colorways.size())) {
        Fill(listView);
        return;
    }
    const QSignalBlocker blocker(listView);
    for (int row = 0; row < listView->count(); ++row) {
        listView->item(row)->setText(colorways[std::size_t(row)].GetName());
        listView->item(row)->setIcon(QIcon(QPixmap::fromImage(colorways[std::size_t(row)].GetImage())));
    }
    listView->setCurrentRow(store.GetCurrentColorwayIndex());
}

void DialogColorwayList::SetGridView(bool viewer)
{
    views->setCurrentWidget(viewer ? gridView : listView);
}

bool DialogColorwayList::IsGridView() const
{
    return views->currentWidget() == gridView;
}

void DialogColorwayList::ShowRatio(int value)
{
    const QSignalBlocker blocker(horizontalSlider);
    horizontalSlider->setValue(value);
}

void DialogColorwayList::OnSetSnapShotRatioSlider(int value)
{
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickPlus()
{
    const int value = std::min(100, snapshotRatio + 10);
    ShowRatio(value);
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickMinus()
{
    const int value = std::max(0, snapshotRatio - 10);
    // The slider's own minimum shows 1 for 0.
    ShowRatio(value);
    snapshotRatio = std::max(1, value);
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickGridButton()
{
    grid = !grid;
    RebuildInColorwayMode();
}

void DialogColorwayList::OnClickUpdateButton()
{
    if (!Is3DWindowShown())
        return;
    if (Library::GetMainFrame() != nullptr)
        Library::GetMaterialStore().GetColorways().RegenerateColorwayThumbnails();
    RebuildInColorwayMode();
}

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
    pushButtonChangeDisplayMode->setText(viewerMode ? tr("LIST") : tr("VIEWER"));
    for (QPushButton* button : {pushButtonDelete, pushButtonNew, pushButtonRename, pushButtonSaveImage})
        button->setVisible(!viewerMode);
    SetGridView(viewerMode);
    const QString title = viewerMode ? tr("Colorway Viewer") : tr("Colorway Editor");
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* dock = qobject_cast<QDockWidget*>(up)) {
            dock->setWindowTitle(title);
            break;
        }
    }
    RebuildInColorwayMode();
}

void DialogColorwayList::OnRename()
{
    const int current = Library::GetMaterialStore().GetCurrentColorwayIndex();
    if (viewerMode || current < 0 || current >= listView->count())
        return;
    QListWidgetItem* item = listView->item(current);
    listView->setCurrentItem(item);
    listView->editItem(item);
}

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
    Library::AddColorway(CopyOfColorway(source, current, name));
    RebuildInColorwayMode();
}

void DialogColorwayList::OnDeleteCoordination()
{
    if (Library::GetMaterialStore().GetColorways().m_Coordinations.size() < 2)
        return;
    Library::DeleteCurrentColorway();
    RebuildInColorwayMode();
}
