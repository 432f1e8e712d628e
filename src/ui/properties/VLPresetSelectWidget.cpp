#include "ui/properties/VLPresetSelectWidget.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "ui/widgets/PlainTextTip.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

using namespace Velira;

namespace {

// The arrow pictures are smaller than the button: shown once, in its middle.
const char* const kButtonNone = "background-repeat: no-repeat; background-position: center; "
                                "background-image: url(:VeliraRuzivodi/Resources/Common/btn_dropbox_none.png);";
const char* const kButtonOver = "background-repeat: no-repeat; background-position: center; "
                                "background-image: url(:VeliraRuzivodi/Resources/Common/btn_dropbox_over.png);";
const char* const kButtonOn = "background-repeat: no-repeat; background-position: center; "
                              "background-image: url(:VeliraRuzivodi/Resources/Common/btn_dropbox_on.png);";

QString Tr(const char* text)
{
    return QCoreApplication::translate("VLPresetSelectWidget", text);
}

// Gives the preset file at row to the selected visible styles of the kind; the first changed one
// has its page shown again.
template <typename Style>
void ApplyPresetAt(ButtonStyleLists<Style>& lists, int row)
{
    if (row < 0 || row >= int(lists.presetFiles.size()))
        return;
    std::vector<Style*> styles;
    lists.shown.GetSelectedStyles(styles);
    if (!ButtonStyleLists<Style>::ApplyPresetToStyles(styles, lists.presetFiles[std::size_t(row)]))
        return;
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->ShowPropertyPageFor(styles.front());
}

} // namespace

VLPresetListWidget::VLPresetListWidget(QWidget* parent, int kind) : QWidget(parent), kind(kind), owner(parent)
{
    setMouseTracking(true);
    setObjectName(QStringLiteral("VLPresetListWidget"));
    setFixedSize(230, 114);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Form"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    presetList = new QListWidget(this);
    presetList->setObjectName(QStringLiteral("presetList"));
    presetList->setFixedSize(230, 114);
    presetList->setDragDropMode(QAbstractItemView::NoDragDrop);
    presetList->setSelectionMode(QAbstractItemView::NoSelection);
    presetList->setIconSize(QSize(32, 32));
    presetList->setMovement(QListView::Static);
    presetList->setFlow(QListView::LeftToRight);
    presetList->setResizeMode(QListView::Fixed);
    presetList->setSpacing(0);
    presetList->setViewMode(QListView::IconMode);
    presetList->setUniformItemSizes(false);
    grid->addWidget(presetList, 0, 0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    hide();
    connect(presetList, &QListWidget::itemClicked, this, &VLPresetListWidget::OnClickItem);
}

void VLPresetListWidget::RefillPresets()
{
    presetList->clear();
    auto fill = [this](const auto& lists) {
        for (std::size_t i = 0; i < lists.presets.size(); ++i) {
            const auto& preset = lists.presets[i];
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preset->thumbnail)), QString(), presetList);
            // Style files keep no name of their own: the file's tells the presets apart.
            item->setToolTip(PlainTextTip(!preset->name.isEmpty() || i >= lists.presetFiles.size()
                                              ? preset->name
                                              : QFileInfo(lists.presetFiles[i]).completeBaseName()));
        }
    };
    if (kind == 1) {
        Library::LoadButtonStylePresets();
        fill(Library::ButtonStyles());
    } else {
        Library::LoadButtonHoleStylePresets();
        fill(Library::ButtonHoleStyles());
    }
    shown = false;
    hide();
}

bool VLPresetListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched->objectName() == QLatin1String("presetList")) {
        shown = false;
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VLPresetListWidget::OnClickItem(QListWidgetItem* item)
{
    const int row = item != nullptr ? presetList->row(item) : -1;
    if (row >= 0) {
        if (kind == 1)
            ApplyPresetAt(Library::ButtonStyles(), row);
        else
            ApplyPresetAt(Library::ButtonHoleStyles(), row);
    }
    if (MainFrameBase* frame = Library::GetMainFrame()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    shown = false;
    hide();
}

VLPresetSelectWidget::VLPresetSelectWidget(QWidget* parent, int kind) : QWidget(parent), kind(kind), owner(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VLPresetSelectWidget"));
    resize(303, 36);
    setStyleSheet(QString());
    setWindowTitle(QStringLiteral("Form"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    column->addLayout(row);
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP("VLPresetSelectWidget", "Shape")), this);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(32);
    row->addWidget(label);
    row->addItem(new QSpacerItem(40, 32, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setObjectName(QStringLiteral("horizontalLayout"));
    row->addLayout(pictureRow);
    thumbnailLabel = new QLabel(this);
    thumbnailLabel->setObjectName(QStringLiteral("thumbnailLabel"));
    thumbnailLabel->setFixedSize(25, 25);
    pictureRow->addWidget(thumbnailLabel);
    pictureRow->addItem(new QSpacerItem(10, 32, QSizePolicy::Fixed, QSizePolicy::Minimum));
    nameLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("VLPresetSelectWidget", "TextLabel")), this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setFixedSize(70, 32);
    pictureRow->addWidget(nameLabel);
    toolButton = new QToolButton(this);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setFixedSize(18, 20);
    pictureRow->addWidget(toolButton);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    toolButton->setStyleSheet(QLatin1String(kButtonNone));
    popup = new VLPresetListWidget(owner, kind);
    nameLabel->hide();
    // Hover events reach the filter only from a widget that asks for them.
    toolButton->setAttribute(Qt::WA_Hover);
    toolButton->installEventFilter(this);
    popup->GetList()->installEventFilter(popup);
}

VLPresetSelectWidget::~VLPresetSelectWidget()
{
    delete popup;
}

void VLPresetSelectWidget::SetTargetElements(const std::vector<Element*>& elements)
{
    if (elements.empty() || elements.front() == nullptr)
        return;
    const ButtonStyleBase* style = nullptr;
    if (kind == 1)
        style = dynamic_cast<const ButtonHeadStyle*>(elements.front());
    else if (kind == 0)
        style = dynamic_cast<const ButtonHoleStyle*>(elements.front());
    if (!vlAssert(style != nullptr))
        return;
    if (style->thumbnail.isNull()) {
        thumbnailLabel->clear();
        return;
    }
    thumbnailLabel->setPixmap(QPixmap::fromImage(style->thumbnail)
                                  .scaled(thumbnailLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool VLPresetSelectWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != toolButton)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        OnToolButton();
        toolButton->setStyleSheet(QLatin1String(kButtonOn));
        return true;
    case QEvent::HoverEnter:
        // While the pointer is on the button, the list losing its focus to the button must not
        // close the popup: the press then toggles it.
        popup->GetList()->removeEventFilter(popup);
        toolButton->setStyleSheet(QLatin1String(kButtonOver));
        return true;
    case QEvent::HoverLeave:
        popup->GetList()->installEventFilter(popup);
        toolButton->setStyleSheet(QLatin1String(kButtonNone));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void VLPresetSelectWidget::OnToolButton()
{
    if (popup->IsShownFlag()) {
        popup->SetShownFlag(false);
        popup->hide();
        return;
    }
    // A popup without an owner is a window of its own, placed on the screen.
    const QRect button = toolButton->rect();
    const QPoint bottomRight = owner != nullptr ? toolButton->mapTo(owner, button.bottomRight())
                                                : toolButton->mapToGlobal(button.bottomRight());
    const QPoint topRight =
        owner != nullptr ? toolButton->mapTo(owner, button.topRight()) : toolButton->mapToGlobal(button.topRight());
    const QPoint globalBottom = toolButton->mapToGlobal(toolButton->rect().bottomRight());
    const int width = popup->width();
    const int height = popup->height();
    QScreen* screen = window()->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen != nullptr ? screen->geometry().height() : 0;
    const int x = bottomRight.x() - width;
    const int y = globalBottom.y() + height > screenHeight ? topRight.y() - height : bottomRight.y();
    popup->RefillPresets();
    popup->GetList()->setFocus();
    popup->setGeometry(x, y, width, height);
    popup->SetShownFlag(true);
    popup->show();
    popup->raise();
    // A hidden list cannot take the focus: given again now that it shows.
    popup->GetList()->setFocus();
}
