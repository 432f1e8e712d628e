/*
 * Moves a favourites row between three looks: plain, highlighted and being renamed. A left click
 * goes to the panel first, and the row highlights itself only if the panel accepts. StartRename
 * swaps the row's labels for a line edit; Return, Enter or losing the highlight then leads to
 * CommitRename, which hands the changed record to the panel under the row's index. The renaming
 * flag and the null label pointers tell the hover and styling code which widgets the row has at
 * the moment.
 */
#include "ui/librarybrowser/FinderListWidgetItem.h"

#include "ui/librarybrowser/FinderFavoriteList.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include "engine/core/VLProgressManager.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

using namespace Velira;

namespace {

const QLatin1String kItemAssetFolderPrefix("Assets_ver_");

QLabel* FavoriteRowLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(24);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return label;
}

} // namespace

void FinderLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter stop here and do not reach QLineEdit, so its returnPressed signal is not
    // sent for them while an owner is set. Without an owner they get the normal edit behaviour.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && owner != nullptr) {
        owner->CommitRename();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

FinderListWidgetItem::FinderListWidgetItem(const FinderFavoriteInfo& record, FinderInterface* panel, int index,
                                           FinderFavoriteList* list)
    : QWidget(list), record(record), index(index), list(list), panel(panel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FavoriteListWidgetItem"));
    frame->setMinimumWidth(152);
    frame->setFixedHeight(24);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame->setStyleSheet(QStringLiteral("QFrame#FavoriteListWidgetItem {background-color: %1;}")
                             .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    layout->addWidget(frame);
    frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel = FavoriteRowLabel(frame, "FavoriteNameLabel", record.name);
    versionLabel = FavoriteRowLabel(frame, "FavoriteAssetVersionLabel", QString());
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Never gets a text: its fixed 10 pixels keep the version text off the row's right edge.
    endLabel = FavoriteRowLabel(frame, "FavoriteAssetVersionLabel", QString());
    endLabel->setFixedWidth(10);
    endLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    endLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frameLayout->addWidget(nameLabel);
    frameLayout->addWidget(versionLabel);
    frameLayout->addWidget(endLabel);
    // Needs the frame and the labels, so it comes after them. renameEdit is still null, so nothing
    // is committed from here.
    ShowUnselected();

    popUpAction = new QAction(tr("Copy the path"), this);
    popUpAction->setObjectName(QStringLiteral("PopUpAction"));
    popUpAction->setCheckable(false);
    connect(popUpAction, &QAction::triggered, this, &FinderListWidgetItem::OnPopUpActionClicked);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

FinderListWidgetItem::~FinderListWidgetItem() = default;

// Later sections overwrite earlier ones: "D:/Assets_ver_7/Assets_ver_12/Tops" splits into four
// parts and gives "12". Only '/' separates sections, and the prefix must match in case and stand
// at a section's start.
QString FinderListWidgetItem::AssetVersionOfPath(const QString& path)
{
    QString version;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.startsWith(kItemAssetFolderPrefix))
            version = part.mid(kItemAssetFolderPrefix.size());
    }
    return version;
}

void FinderListWidgetItem::StyleLabels(const QString& style)
{
    if (nameLabel != nullptr)
        nameLabel->setStyleSheet(style);
    if (versionLabel != nullptr)
        versionLabel->setStyleSheet(style);
}

void FinderListWidgetItem::ShowSelected()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    selected = true;
    frame->setStyleSheet(QStringLiteral("QFrame#FavoriteListWidgetItem {background-color : %1; border: none;}")
                             .arg(theme.VL_HIGHLIGHT_LIST_COLOR));
    StyleLabels(
        QStringLiteral("QLabel#FavoriteNameLabel, QLabel#FavoriteAssetVersionLabel, "
                       "QLineEdit#FavoriteNameLineEdit {background-color : %1; font: %2; color: %3;}")
            .arg(theme.VL_HIGHLIGHT_LIST_COLOR, theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_LIST_SELECTED_COLOR));
    setFocus(Qt::ActiveWindowFocusReason);
    setEnabled(true);
    setAutoFillBackground(true);
    repaint();
}

void FinderListWidgetItem::ShowUnselected()
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    selected = false;
    // A rename still open when the row loses its highlight is committed, not dropped. renameEdit
    // stays set after a commit, but CommitRename then returns early because renaming is false.
    if (renameEdit != nullptr)
        CommitRename();
    frame->setStyleSheet(
        QStringLiteral("QFrame#FavoriteListWidgetItem {background-color : %1;}").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    StyleLabels(
        QStringLiteral("QLabel#FavoriteNameLabel, QLabel#FavoriteAssetVersionLabel, "
                       "QLineEdit#FavoriteNameLineEdit {background-color : %1; font: %2; color: %3}")
            .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR));
    setAutoFillBackground(true);
    repaint();
}

void FinderListWidgetItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Clicks are dropped while a progress bar is up, so the panel is not asked to switch folders
    // in the middle of a running operation.
    if (VLProgressManager::HasProgressBar())
        return;
    if (panel != nullptr && panel->SelectFavorite(index, record))
        ShowSelected();
}

void FinderListWidgetItem::enterEvent(QEnterEvent* /*event*/)
{
    if (list != nullptr)
        setCursor(list->GetHandCursor());
    if (renaming || versionLabel == nullptr)
        return;
    versionLabel->setText(QStringLiteral(" %1").arg(AssetVersionOfPath(record.path)));
}

void FinderListWidgetItem::leaveEvent(QEvent* /*event*/)
{
    if (list != nullptr)
        setCursor(list->GetNormalCursor());
    if (renaming || versionLabel == nullptr)
        return;
    versionLabel->setText(QString());
}

void FinderListWidgetItem::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FavoriteItemMenu"));
    menu->addAction(popUpAction);
    // exec runs its own event loop, in which this row can be deleted, for instance when the panel
    // makes a new list. The menu is the row's child and goes with it, so after that neither may be
    // touched.
    const QPointer<FinderListWidgetItem> alive(this);
    menu->exec(event->globalPos());
    if (alive.isNull())
        return;
    menu->deleteLater();
    // The menu held the pointer: a leave while it was open never reached the row, so the hover's
    // version text would stay after the pointer had gone.
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
        QEvent leave(QEvent::Leave);
        leaveEvent(&leave);
    }
}

void FinderListWidgetItem::OnPopUpActionClicked()
{
    QGuiApplication::clipboard()->setText(record.path, QClipboard::Clipboard);
}

// No method here brings the labels back: the row with the new name comes from the list the panel
// makes after the change.
void FinderListWidgetItem::StartRename()
{
    renaming = true;
    // Walks the addresses of the members so that each pointer itself can be set to null. The hide
    // is needed because deleteLater waits for the event loop, and until then the label would stay
    // visible beside the edit.
    for (QLabel** label : {&nameLabel, &versionLabel, &endLabel}) {
        if (*label == nullptr)
            continue;
        frameLayout->removeWidget(*label);
        (*label)->hide();
        (*label)->deleteLater();
        *label = nullptr;
    }
    renameEdit = new FinderLineEdit();
    renameEdit->owner = this;
    renameEdit->setObjectName(QStringLiteral("FavoriteNameLineEdit"));
    renameEdit->setText(record.name);
    renameEdit->setMinimumWidth(152);
    renameEdit->setFixedHeight(24);
    renameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The edit was made without a parent; adding it to the layout makes it a child of frame, which
    // then owns it.
    frameLayout->addWidget(renameEdit);
}

void FinderListWidgetItem::CommitRename()
{
    if (renameEdit == nullptr || !renaming)
        return;
    record.name = renameEdit->text();
    // Cleared before the panel is called, so that a second call arriving while the panel handles
    // the change finds nothing to commit.
    renaming = false;
    if (panel != nullptr)
        panel->ReplaceFavorite(index, record);
}
