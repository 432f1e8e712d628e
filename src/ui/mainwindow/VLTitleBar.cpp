/*
 * Builds the bar at the top of the frame from logo, menus, greeting, page buttons, mode button and
 * window buttons, and lets the mouse move or resize the frame by it. The constructor makes the
 * mode entries, then the widgets, then the layouts, and connects them last; the destructor
 * disconnects first. Choosing a mode is reported to the frame, and UpdateModeButton() brings the
 * picture and check marks into line with the mode it is given. A mouse press records where a drag
 * began and whether it is at an upper corner, and the moves that follow work from that record.
 */
#include "ui/mainwindow/VLTitleBar.h"

#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ServiceAddress.h"
#include "engine/library/Library.h"
#include "ui/mainwindow/CurrentUserInfo.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VLMenuStyle.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLProgressBar.h"
#include "ui/widgets/WebSitePages.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <limits>

// The bar's pictures live in the main window library's resources, which a static library must
// register by name.
static void InitTitleBarResources()
{
    // The macro declares a function at the place where it is used, so it must stand outside any
    // namespace, which is why this helper is not among the unnamed ones below.
    Q_INIT_RESOURCE(titlebar);
}

namespace {

const char* const kPictures = ":VeliraRuzivodi/Resources/TitleBar/";

// The frame of the menus asks for the width its menu bar's titles take. A menu bar laid out right
// to left places its titles from its own right edge and reports its present width as the width it
// needs, so a frame that took that hint would never grow past the width it has and would hide the
// titles that do not fit; the titles' extent is the same in either direction.
class MenuBarFrame : public QFrame
{
public:
    using QFrame::QFrame;

    QMenuBar* menuBar = nullptr;

    QSize sizeHint() const override
    {
        QSize hint = QFrame::sizeHint();
        if (menuBar == nullptr || !menuBar->isRightToLeft())
            return hint;
        // The start values are crossed over, so that the first title replaces both. If no title
        // has a place yet they stay crossed, left greater than right, and the plain hint is
        // returned.
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        for (QAction* action : menuBar->actions()) {
            const QRect title = menuBar->actionGeometry(action);
            if (title.isEmpty())
                continue;
            left = std::min(left, title.left());
            right = std::max(right, title.right());
        }
        if (left > right)
            return hint;
        // Around the titles as the bar lays them out left to right: its frame and margin on both
        // sides, and one item spacing before the first title.
        const QStyle* style = menuBar->style();
        const int frame = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, menuBar);
        const int margin = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, menuBar);
        const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, menuBar);
        const QMargins around = contentsMargins();
        // Titles from 40 to 339 are 300 wide; with a frame of 1, a margin of 2, a spacing of 4 and
        // no contents margins that makes 300 + 6 + 4 = 310. The larger of this and the plain hint
        // counts.
        hint.setWidth(
            std::max(hint.width(), right - left + 1 + 2 * (frame + margin) + spacing + around.left() + around.right()));
        return hint;
    }
};

QString Picture(const char* name)
{
    return QLatin1String(kPictures) + QLatin1String(name);
}

// A label of one blank that keeps a fixed gap in the button row.
QLabel* NewSpacer(QWidget* parent, int width)
{
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setFixedSize(width, 37);
    return label;
}

QToolButton* NewButton(QWidget* parent, const char* objectName, const char* toolTip = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    if (toolTip != nullptr)
        button->setToolTip(QLatin1String(toolTip));
    return button;
}

// A mode entry's picture at the menu's 140 x 37, and its own picture under the pointer.
QIcon* NewModeIcon(const char* normal, const char* over)
{
    // No parent frees a QIcon, so the caller owns it; the bar keeps the pointers and deletes them
    // in its destructor.
    auto* icon = new QIcon();
    const QImage image(Picture(normal));
    if (!image.isNull())
        icon->addPixmap(QPixmap::fromImage(image.scaled(140, 37, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
                        QIcon::Normal, QIcon::Off);
    icon->addFile(Picture(over), QSize(), QIcon::Active, QIcon::Off);
    return icon;
}

// One mode the button can show: its name, its picture, and which of three menu entries are
// checked. The colorway and sketch entries have no field; UpdateModeButton() settles them by name.
struct ModeLook
{
    const char* name;
    const char* picture;
    bool simulationChecked;
    bool animationChecked;
    bool placementChecked;
};

// The first row is also the button's look at start-up and has to match the entry that
// CreateModeEntries() checks, simulation.
constexpr ModeLook kModeLooks[] = {
    {"simulation", "titlebar_mode_simulation_select.png", true, false, false},
    {"animation", "titlebar_mode_animation_select.png", false, true, false},
    {"sketch", "titlebar_mode_comment_select.png", false, false, false},
    {"placement_on_fabric", "titlebar_mode_printlayout_select.png", false, false, true},
    {"colorway", "titlebar_mode_colorway_select.png", false, false, false},
};

} // namespace

// The user and the frame are borrowed. The user may be null, which gives an empty label and an
// empty id in addresses; the frame is used without a test by the mouse handlers and must still
// exist when they run.
VLTitleBar::VLTitleBar(const CurrentUserInfo* currentUser, TitleFrame* titleFrame)
    : QWidget(titleFrame), frame(titleFrame), user(currentUser)
{
    InitTitleBarResources();
    setAutoFillBackground(true);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change over the upper corners beforehand.
    setMouseTracking(true);

    logo = QPixmap(Picture("titlebar_img_logo.png"));
    titleIcon = new QLabel(this);
    titleIcon->setObjectName(QStringLiteral("titleIcon"));
    titleIcon->setPixmap(logo);
    titleIcon->setFixedSize(logo.size());

    barLayout = new QGridLayout(this);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("ButtonFrame"));
    buttonFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    buttonFrame->setFixedHeight(37);
    // Has to be a MenuBarFrame: SetMenuWidget() casts menuFrame to that type without a check.
    menuFrame = new MenuBarFrame(this);
    menuFrame->setObjectName(QStringLiteral("MenuFrame"));
    menuFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    menuFrame->setFixedHeight(30);
    titleBarFrame = new QFrame(this);
    titleBarFrame->setObjectName(QStringLiteral("TitleBarFrame"));
    titleBarFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleBarFrame->setFixedHeight(40);
    titleBarFrame->setStyleSheet(QStringLiteral("QFrame#TitleBarFrame{border: 0px;}"));
    logoFrame = new QFrame(this);
    logoFrame->setObjectName(QStringLiteral(" TitleFrame"));
    logoFrame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    logoFrame->setFixedHeight(37);

    // The order matters: the menu made by CreateButtons() takes the actions of the mode entries,
    // CreateLayouts() places the buttons and labels, and Connect() links objects that must exist
    // by then.
    CreateModeEntries();
    CreateButtons();
    CreateLabels();
    CreateLayouts();
    barLayout->addWidget(titleBarFrame, 0, 0, Qt::AlignBottom);
    Connect(true);
}

VLTitleBar::~VLTitleBar()
{
    // Done while the children still exist: QWidget deletes them only after this body has run, and
    // by then their signals no longer reach the frame.
    Connect(false);
    delete simulationIcon;
    delete animationIcon;
    delete placementIcon;
    delete colorwayIcon;
    delete sketchIcon;
    // The menu is a child and goes with the bar; its style has no parent and must outlive it.
    if (modeMenu != nullptr)
        modeMenu->setStyle(nullptr);
    delete menuStyle;
}

void VLTitleBar::CreateModeEntries()
{
    simulationIcon = NewModeIcon("titlebar_mode_simulation_list_normal.png", "titlebar_mode_simulation_list_over.png");
    animationIcon = NewModeIcon("titlebar_mode_animation_list_normal.png", "titlebar_mode_animation_list_over.png");
    modeGroup = new QActionGroup(this);
    modeGroup->setExclusive(true);
    simulationAction = new QAction(this);
    simulationAction->setObjectName(QStringLiteral("Simulation_Action"));
    simulationAction->setIcon(*simulationIcon);
    simulationAction->setCheckable(true);
    simulationAction->setChecked(true);
    animationAction = new QAction(this);
    animationAction->setObjectName(QStringLiteral("Animation_Action"));
    animationAction->setIcon(*animationIcon);
    animationAction->setCheckable(true);
    // The mode has one picture only, which serves under the pointer as well.
    placementIcon = NewModeIcon("titlebar_mode_printlayout_select.png", "titlebar_mode_printlayout_select.png");
    placementAction = new QAction(this);
    placementAction->setObjectName(QStringLiteral("Placement_On_Fabric_Action"));
    placementAction->setIcon(*placementIcon);
    placementAction->setCheckable(true);
    // Disabled until the menu first opens, when UpdatePlacementEntry() asks the library.
    placementAction->setEnabled(false);
    // The colorway editor's mode; its one picture serves under the pointer as well.
    colorwayIcon = NewModeIcon("titlebar_mode_colorway_select.png", "titlebar_mode_colorway_select.png");
    colorwayAction = new QAction(this);
    colorwayAction->setObjectName(QStringLiteral("Colorway_Action"));
    colorwayAction->setIcon(*colorwayIcon);
    colorwayAction->setCheckable(true);
    // The group only keeps one entry checked at a time; the order shown in the menu comes from
    // CreateButtons().
    modeGroup->addAction(simulationAction);
    modeGroup->addAction(animationAction);
    modeGroup->addAction(placementAction);
    sketchIcon = NewModeIcon("titlebar_mode_comment_select.png", "titlebar_mode_comment_select.png");
    sketchAction = new QAction(this);
    sketchAction->setObjectName(QStringLiteral("Sketch_Action"));
    sketchAction->setIcon(*sketchIcon);
    sketchAction->setCheckable(true);
    modeGroup->addAction(colorwayAction);
    modeGroup->addAction(sketchAction);
}

QString VLTitleBar::ModeButtonStyleSheet(const QString& picture)
{
    // arg() fills the lowest number left, wherever it occurs: 37 goes into both places of %1, then
    // the file name into %2. Swapping the two calls would put the name where the heights belong.
    // The picture comes without its folder, which is written into the sheet.
    return QStringLiteral("QToolButton{background-image: url(:VeliraRuzivodi/Resources/TitleBar/%2);width: 118px; "
                          "height: %1px; border: none; padding-top: 0px; padding-right: 6px; margin-top: 0px;}"
                          "QToolButton[popupMode=\"1\"]{border: none; padding-top: -1px; padding-right: 19px; "
                          "margin-top: 0px;}"
                          "QToolButton::menu-button {width: 22; height: %1; background-color: transparent; "
                          "background-image: url(:VeliraRuzivodi/Resources/TitleBar/titlebar_mode_drop_nomal.png); "
                          "background-repeat: none;}"
                          "QToolButton::menu-button:hover {background-image: "
                          "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_mode_drop_over.png);}"
                          "QToolButton::menu-button:pressed {background-image: "
                          "url(:VeliraRuzivodi/Resources/TitleBar/titlebar_mode_drop_press.png);}"
                          "QToolButton::menu-arrow {background: transparent;}")
        .arg(37)
        .arg(picture);
}

void VLTitleBar::CreateButtons()
{
    closeButton = NewButton(this, "CloseButton");
    minButton = NewButton(this, "MinButton");
    maxButton = NewButton(this, "MaxButton");

    modeButton = NewButton(this, "ModeButton");
    modeButton->setPopupMode(QToolButton::MenuButtonPopup);
    modeButton->setArrowType(Qt::NoArrow);
    modeButton->setStyleSheet(ModeButtonStyleSheet(QLatin1String(kModeLooks[0].picture)));
    // The button's main part opens the menu just as its drop-down part does.
    connect(modeButton, &QToolButton::clicked, modeButton, &QToolButton::showMenu);

    // Entries appear in the order added here. The menu belongs to the bar; setMenu() below does
    // not take ownership.
    modeMenu = new QMenu(this);
    modeMenu->addAction(simulationAction);
    modeMenu->addAction(animationAction);
    modeMenu->addAction(placementAction);
    modeMenu->addAction(colorwayAction);
    modeMenu->addAction(sketchAction);
    // Fabrics and their textures change behind the bar's back: the entry asks each time the menu
    // opens whether a shown fabric can be laid out.
    connect(modeMenu, &QMenu::aboutToShow, this, &VLTitleBar::UpdatePlacementEntry);
    modeMenu->setStyleSheet(
        QStringLiteral("QMenu { border: 0px; background-color: transparent; padding-top: 0px; margin-top: 0px;}"
                       "QMenu::item { border: none; background-position: top; background-color: transparent; "
                       "width: 140px; height: 37px; padding: 0px 0px 0px 0px; }"
                       "QMenu::item:hover { border: none; background-color: transparent; }"));
    menuStyle = new VLMenuStyle();
    modeMenu->setStyle(menuStyle);
    modeButton->setMenu(modeMenu);

    storeButton = NewButton(this, "StoreButton", "Store");
    feedBackButton = NewButton(this, "FeedBackButton", "Issue Reporting");
    noticeButton = NewButton(this, "NoticeButton", "Notification");
    myPageButton = NewButton(this, "MyPageButton", "My Page");
}

void VLTitleBar::CreateLabels()
{
    userIdLabel = new QLabel(this);
    userIdLabel->setObjectName(QStringLiteral("UserIDLabel"));
    userIdLabel->setFixedHeight(37);
    userIdLabel->setOpenExternalLinks(true);
    userIdLabel->setContentsMargins(0, 0, 0, 0);
    // Without a user the label stays empty. The single arg() call with three values fills the
    // places in one pass, so a "%1" or "%2" inside an inserted value stays as it is.
    if (user != nullptr) {
        const Velira::ColorAndStyleSheet& theme = Velira::g_colorAndStyleSheet;
        // The id is the user's own text: escaped so that it shows as written and adds no markup.
        userIdLabel->setText(
            QStringLiteral("<html><body style=\" font-size:11px; font-weight:400; font-style:normal;\">\n"
                           "<p><span style=\" text-decoration: none; color:%1;\">Hello, </span><b><span style=\" "
                           "text-decoration: none; color:%2;\">%3</span></b></a></p></body></html>")
                .arg(theme.VL_FONT_LIST_READONLY_COLOR, theme.VL_FONT_MENU_SELECTED_COLOR, user->id.toHtmlEscaped()));
    }
    userSpacer = NewSpacer(this, 10);
    const QPixmap separator(QStringLiteral(":/VeliraRuzivodi/Resources/TitleBar/titlebar_img_separate.png"));
    for (QLabel*& label : separators) {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("SeparatorLabel"));
        label->setPixmap(separator);
        label->setFixedHeight(37);
    }
    myPageSpacerLeft = NewSpacer(this, 10);
    myPageSpacerRight = NewSpacer(this, 10);
    feedBackSpacerLeft = NewSpacer(this, 10);
    feedBackSpacerRight = NewSpacer(this, 10);
    windowButtonsSpacerLeft = NewSpacer(this, 14);
    windowButtonsSpacerRight = NewSpacer(this, 12);
}

void VLTitleBar::CreateLayouts()
{
    // Adding a widget to a frame's layout makes it a child of that frame. The labels and buttons,
    // made as children of the bar, thus end up deeper in the tree but are still deleted with it.
    logoLayout = new QHBoxLayout(logoFrame);
    logoLayout->setContentsMargins(4, 3, 0, 3);
    logoLayout->setSpacing(0);
    logoLayout->addWidget(titleIcon, 0, Qt::AlignBottom);

    menuLayout = new QHBoxLayout(menuFrame);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->setSpacing(0);

    buttonLayout = new QHBoxLayout(buttonFrame);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    // The empty part of the bar between the menus and the buttons: the bar's own, where a drag
    // moves the frame and a double click maximises or restores it.
    buttonLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const std::pair<QWidget*, Qt::Alignment> row[] = {
        {userIdLabel, {}},
        {userSpacer, {}},
        {separators[0], {}},
        {noticeButton, Qt::AlignTop},
        {separators[1], {}},
        {myPageSpacerLeft, {}},
        {myPageButton, Qt::AlignTop},
        {myPageSpacerRight, {}},
        {separators[2], {}},
        {feedBackSpacerLeft, {}},
        {feedBackButton, Qt::AlignTop},
        {feedBackSpacerRight, {}},
        {separators[3], {}},
        {storeButton, Qt::AlignTop},
        {modeButton, Qt::AlignRight},
        {windowButtonsSpacerLeft, Qt::AlignRight},
        {minButton, Qt::AlignRight},
        {maxButton, Qt::AlignRight},
        {closeButton, Qt::AlignRight},
        {windowButtonsSpacerRight, Qt::AlignRight},
    };
    // Stretch 0 leaves spare width to the expanding item at the front, which keeps the row
    // together at the far end.
    for (const auto& [widget, alignment] : row)
        buttonLayout->addWidget(widget, 0, alignment);

    titleBarLayout = new QGridLayout(titleBarFrame);
    titleBarLayout->setContentsMargins(0, 0, 0, 0);
    titleBarLayout->setSpacing(0);
    titleBarLayout->addWidget(logoFrame, 0, 0, Qt::AlignLeft);
    // The menus take the width they need; the rest goes to the buttons' frame.
    titleBarLayout->addWidget(menuFrame, 0, 1, Qt::AlignLeft);
    titleBarLayout->addWidget(buttonFrame, 0, 2, Qt::AlignRight);
    titleBarLayout->setColumnStretch(0, 0);
    titleBarLayout->setColumnStretch(1, 0);
    titleBarLayout->setColumnStretch(2, 1);
}

// One list serves both directions, so a link added here is also undone in the destructor. The form
// by SIGNAL and SLOT names is resolved at run time: a misspelt name still compiles and merely
// fails with a warning.
void VLTitleBar::Connect(bool connected)
{
    const auto link = [connected](const QObject* sender, const char* signal, const QObject* receiver,
                                  const char* slot) {
        if (sender == nullptr || receiver == nullptr)
            return;
        if (connected)
            QObject::connect(sender, signal, receiver, slot);
        else // by signal and receiver: the frame may be half gone and know its slots no more
            QObject::disconnect(sender, signal, receiver, nullptr);
    };
    // The five entries share one slot, and the signal does not tell which was chosen. triggered()
    // comes from an entry being activated and not from setChecked(), so UpdateModeButton() does
    // not call back into the frame.
    link(simulationAction, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
    link(animationAction, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
    link(placementAction, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
    link(colorwayAction, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
    link(sketchAction, SIGNAL(triggered()), frame, SLOT(ToolButtonClicked()));
    link(storeButton, SIGNAL(clicked()), this, SLOT(StoreButtonClicked()));
    link(feedBackButton, SIGNAL(clicked()), this, SLOT(FeedBackButtonClicked()));
    link(closeButton, SIGNAL(clicked()), frame, SLOT(close()));
    link(minButton, SIGNAL(clicked()), frame, SLOT(showMinimized()));
    link(maxButton, SIGNAL(clicked()), frame, SLOT(ShowMaxRestore()));
    link(noticeButton, SIGNAL(clicked()), this, SLOT(NoticeButtonClicked()));
    link(myPageButton, SIGNAL(clicked()), this, SLOT(MyPageButtonClicked()));
}

void VLTitleBar::SetMenuWidget(QMenuBar* menuBar)
{
    if (menuBar == nullptr)
        return;
    menuWidget = menuBar;
    static_cast<MenuBarFrame*>(menuFrame)->menuBar = menuBar;
    // The layout makes the menu bar a child of menuFrame. At 20 high, aligned to the bottom of a
    // frame of 30, it leaves 10 pixels free above.
    menuLayout->addWidget(menuBar, 0, Qt::AlignBottom);
    menuBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    menuBar->setFixedHeight(20);
    menuBar->setContentsMargins(0, 0, 0, 0);
}

// Compares without regard to case and stops at the first match; an unknown name leaves the picture
// and check marks as they were.
void VLTitleBar::UpdateModeButton(const QString& mode)
{
    for (const ModeLook& look : kModeLooks) {
        if (mode.compare(QLatin1String(look.name), Qt::CaseInsensitive) != 0)
            continue;
        // An exclusive group keeps one entry checked; the modes outside the menu uncheck both.
        modeGroup->setExclusive(false);
        animationAction->setChecked(look.animationChecked);
        simulationAction->setChecked(look.simulationChecked);
        placementAction->setChecked(look.placementChecked);
        // For "Sketch" the row's three flags are false, the row's name is not "colorway", and the
        // comparison below is true, so sketch alone is checked.
        colorwayAction->setChecked(QLatin1String(look.name) == QLatin1String("colorway"));
        sketchAction->setChecked(mode.compare(QLatin1String("sketch"), Qt::CaseInsensitive) == 0);
        modeGroup->setExclusive(true);
        modeButton->setStyleSheet(ModeButtonStyleSheet(QLatin1String(look.picture)));
        return;
    }
}

void VLTitleBar::UpdatePlacementEntry()
{
    placementAction->setEnabled(Velira::Library::HasPlaceableFabric());
}

// ---- Web pages -----------------------------------------------------------------------------------

QString VLTitleBar::UserId() const
{
    return user != nullptr ? user->id : QString();
}

// Shared by the store page and the user's own page. An empty address is returned as it is, without
// the id, so the caller can still tell that it is empty.
QUrl VLTitleBar::WebSitePageUrl(const QString& path) const
{
    QUrl url = Velira::GetWebSitePageUrl(QString(), path);
    if (url.isEmpty())
        return url;
    // The id goes in as one query value: characters such as "&", "#" or "+" in it stay part of the
    // id and cannot add query items or cut the address.
    QUrlQuery query;
    // Without a user the address still ends with "userid=": an empty value, not a missing one.
    QString value = QStringLiteral("");
    // An id of "a&b#c" becomes "a%26b%23c". toPercentEncoding() returns plain ASCII, so
    // fromLatin1() loses nothing even for an id in another script.
    value += QString::fromLatin1(QUrl::toPercentEncoding(UserId()));
    query.addQueryItem(QStringLiteral("userid"), value);
    url.setQuery(query);
    return url;
}

QUrl VLTitleBar::StorePageUrl() const
{
    return WebSitePageUrl(QStringLiteral("/move/1101"));
}

QUrl VLTitleBar::MyPageUrl() const
{
    return WebSitePageUrl(QStringLiteral("/move/1200"));
}

void VLTitleBar::StoreButtonClicked()
{
    Velira::OpenWebSitePage(this, StorePageUrl());
}

void VLTitleBar::MyPageButtonClicked()
{
    Velira::OpenWebSitePage(this, MyPageUrl());
}

// Unlike the store and the user's page, this address carries no id.
void VLTitleBar::NoticeButtonClicked()
{
    Velira::OpenWebSitePage(this, Velira::GetWebSitePageUrl(QString(), QStringLiteral("/community/forum/News")));
}

void VLTitleBar::FeedBackButtonClicked()
{
    // Without a handler set, the click does nothing.
    if (sendIssueReport)
        sendIssueReport();
}

// ---- Mouse --------------------------------------------------------------------------------------

void VLTitleBar::UpdateCornerState(const QPoint& global, bool leftButtonHeld)
{
    // Cleared first, so that a maximised frame, which returns early, keeps no corner from an
    // earlier call.
    nearLeft = nearRight = nearTop = false;
    if (frame->IsMaximized()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The comparison is made in screen coordinates. With the left edge at 100, x from 97 to 103
    // counts as near.
    const QRect geometry = frame->geometry();
    nearLeft = std::abs(global.x() - geometry.left()) <= 3;
    nearRight = std::abs(global.x() - geometry.right()) <= 3;
    nearTop = std::abs(global.y() - geometry.top()) <= 3;
    if (nearLeft && nearTop) {
        setCursor(Qt::SizeFDiagCursor);
        // Only a press arms or disarms a resize. Hovering passes false and changes the cursor and
        // the near flags alone, and a drag does not come here, so the corner picked at the press
        // holds until the button is released.
        if (leftButtonHeld)
            resizeArmed = true;
    } else if (nearRight && nearTop) {
        setCursor(Qt::SizeBDiagCursor);
        if (leftButtonHeld)
            resizeArmed = true;
    } else {
        setCursor(Qt::ArrowCursor);
        if (leftButtonHeld)
            resizeArmed = false;
    }
}

void VLTitleBar::StoreProgressPosition()
{
    // The cast gives null when there is no display or it is of another class; the position is then
    // not stored.
    if (auto* display = dynamic_cast<Velira::VLProgressDisplay*>(Velira::Services::Get<Velira::IProgressDisplay>()))
        display->origin = frame->geometry().topLeft();
}

void VLTitleBar::mousePressEvent(QMouseEvent* event)
{
    pressPosition = event->pos();
    frameGeometryAtPress = frame->geometry();
    UpdateCornerState(event->globalPosition().toPoint(), event->buttons().testFlag(Qt::LeftButton));
    // Taken here, so that the frame does not start a border resize of its own.
}

// With the left button held this resizes or moves the frame; otherwise it only updates the cursor.
// For a move, a press at 50, 10 with the bar at 4, 4 in the frame and the pointer now at 300, 200
// puts the frame at 246, 186.
void VLTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (frame->IsMaximized())
        return;
    const bool leftHeld = event->buttons().testFlag(Qt::LeftButton);
    const QPoint delta = event->pos() - pressPosition;
    const QRect before = frame->geometry();
    if (leftHeld && resizeArmed) {
        if (nearLeft && nearTop) {
            // The upper left corner follows the pointer and takes the bar along, so delta holds
            // only the step since the last move and is taken off the present size.
            frame->resize(before.width() - delta.x(), before.height() - delta.y());
            const QRect resized = frame->geometry();
            // The size is read back because the frame's size limits may have changed it, and the
            // lower right corner stays put: from left 100 and width 800, right is 899; at width
            // 810 the left becomes 899 - 810 + 1 = 90.
            frame->move(before.right() - resized.width() + 1, before.bottom() - resized.height() + 1);
        } else if (nearRight && nearTop) {
            // Here the left edge stays, so delta.x() counts from the press and is added to the
            // width at the press: deltas of 10 and 25 turn 800 into 810 and then 825. Added to the
            // present width, the second would give 835. The top edge moves, so the height goes by
            // the present one.
            frame->resize(frameGeometryAtPress.width() + delta.x(), before.height() - delta.y());
            const QRect resized = frame->geometry();
            frame->move(before.left(), before.bottom() - resized.height() + 1);
        }
    } else if (leftHeld) {
        // The point pressed stays under the pointer: the bar sits inside the frame's border.
        frame->move(event->globalPosition().toPoint() - pressPosition - pos());
    } else {
        UpdateCornerState(event->globalPosition().toPoint(), false);
    }
    // Every path but that of a maximised frame ends here, so the progress display's origin follows
    // the frame as it is dragged.
    StoreProgressPosition();
}

void VLTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void VLTitleBar::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    // The base class is not called: its version would pass the event on to mousePressEvent().
    frame->ShowMaxRestore();
}

void VLTitleBar::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    unsetCursor();
    // Clears a resize cursor left from a corner; the next move over the bar sets it afresh.
    setCursor(Qt::ArrowCursor);
}

void VLTitleBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    unsetCursor();
    setCursor(Qt::ArrowCursor);
}
