#include "ui/librarybrowser/FinderFavoriteList.h"

#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

FinderFavoriteList::FinderFavoriteList(std::vector<FinderFavoriteInfo>* favorites, int currentIndex,
                                       const FinderFavoriteInfo& currentRecord, FinderInterface* panel, QWidget* parent)
    : QWidget(parent), favorites(favorites), currentIndex(currentIndex), currentRecord(currentRecord), panel(panel)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FavoriteListFrame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setStyleSheet(
        QStringLiteral("QFrame#FavoriteListFrame {background-color: %1;}").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    layout->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(10, 10, 1, 5);
    frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* title = new QLabel(QStringLiteral("Favorites"), frame);
    title->setObjectName(QStringLiteral("FavoriteTitleLabel"));
    title->setFixedHeight(24);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setStyleSheet(QStringLiteral("QLabel#FavoriteTitleLabel { font: %1; color: %2;}")
                             .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_HIGHLIGHT_PROPERTY_COLOR));
    frameLayout->addWidget(title);
    scrollArea = new QScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("FavoriteListScrollArea"));
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setContentsMargins(0, 10, 0, 0);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#FavoriteListScrollArea {background-color: %1; border: none;}")
                                  .arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    auto* inner = new QWidget(scrollArea);
    inner->setObjectName(QStringLiteral("FavoriteListScrollAreaInnerWidget"));
    inner->setStyleSheet(QStringLiteral("QWidget#FavoriteListScrollAreaInnerWidget {background-color: %1;}")
                             .arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    itemLayout = new QVBoxLayout(inner);
    itemLayout->setSpacing(0);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(inner);
    frameLayout->addWidget(scrollArea);
    setMinimumSize(184, 113);
    setMaximumHeight(255);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    for (size_t i = 0; favorites != nullptr && i < favorites->size(); ++i) {
        auto* item = new QLabel((*favorites)[i].name, inner);
        item->setObjectName(QStringLiteral("FavoriteItem"));
        item->setFixedHeight(20);
        item->setToolTip((*favorites)[i].path);
        item->installEventFilter(this);
        itemLayout->addWidget(item);
        items.push_back(item);
        StyleItem(static_cast<int>(i), false);
    }
    if (currentIndex >= 0 && currentIndex < ItemCount())
        StyleItem(currentIndex, true);
}

FinderFavoriteList::~FinderFavoriteList() = default;

void FinderFavoriteList::StyleItem(int index, bool selected)
{
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    ItemAt(index)->setStyleSheet(
        QStringLiteral("QLabel {font: %1; color: %2; background-color: %3;}")
            .arg(theme.VL_FONT_BASE_NORMAL_SIZE,
                 selected ? theme.VL_FONT_LIST_SELECTED_COLOR : theme.VL_FONT_LIST_NORMAL_COLOR,
                 selected ? theme.VL_HIGHLIGHT_LIST_COLOR : QStringLiteral("transparent")));
}

void FinderFavoriteList::SetCurrentIndex(int index)
{
    if (items.empty() || index < 0 || index >= ItemCount())
        return;
    currentIndex = index;
    currentRecord = (*favorites)[static_cast<size_t>(index)];
    StyleItem(index, true);
}

void FinderFavoriteList::ShowUnselected(int index)
{
    if (index >= 0 && index < ItemCount())
        StyleItem(index, false);
}

bool FinderFavoriteList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < ItemCount(); ++i) {
            if (items[static_cast<size_t>(i)] == watched && panel != nullptr) {
                panel->SelectFavorite(i, (*favorites)[static_cast<size_t>(i)]);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FinderFavoriteList::mousePressEvent(QMouseEvent* /*event*/)
{
    if (panel != nullptr)
        panel->FinishFavoriteRename();
}

FinderStatus::FinderStatus(QWidget* parent) : QWidget(parent)
{
    text = QString();
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frame = new QFrame(this);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label = new QLabel(text, frame);
    label->setObjectName(QStringLiteral("FinderStatusFileNameLabel"));
    label->setContentsMargins(2, 0, 2, 0);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frameLayout->addWidget(label);
    setMinimumWidth(184);
    setFixedHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QLabel#FinderStatusFileNameLabel {border-top: none; border-top-width: 0px; "
                                 "border-left: none; border-left-width: 0px;border-bottom-width: 0px; border-style: "
                                 "solid;font: %2; color: %3;}")
                      .arg(g_colorAndStyleSheet.VL_FONT_BASE_NORMAL_SIZE)
                      .arg(g_colorAndStyleSheet.VL_FONT_LIST_NORMAL_COLOR));
}

FinderStatus::~FinderStatus() = default;
