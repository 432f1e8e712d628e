#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QUrl;
class TitleFrame;
class VLMenuStyle;
struct CurrentUserInfo;

// The strip at the top of the program's frameless window, in place of the system caption: the
// logo, the main window's menu bar, the greeting, the web buttons, the mode switcher and the window
// buttons. Dragging it moves the window, dragging its two top corners resizes it and a double click
// maximises or restores it. It never changes the mode itself: its mode entries go through the frame
// to the main window, which then shows the new mode here.
class VLTitleBar : public QWidget
{
    Q_OBJECT
public:
    // user may be null (nobody signed in); frame owns the bar.
    VLTitleBar(const CurrentUserInfo* user, TitleFrame* frame);
    ~VLTitleBar() override;

    // Shows the mode ("simulation", "animation", "sketch", "placement_on_fabric" or "colorway", in
    // any letter case) on the mode button and in the mode menu; any other name changes nothing.
    void UpdateModeButton(const QString& mode);
    // The main window's menu bar goes into the bar, where other code finds the main menus.
    void SetMenuWidget(QMenuBar* menuBar);
    QWidget* GetMenuWidget() const { return menuWidget; }

    // What the issue-report button sends; start-up, which owns the report sender, sets it.
    void SetIssueReportSender(std::function<void()> send) { sendIssueReport = std::move(send); }

    // The addresses the store and page buttons open for the current user.
    QUrl StorePageUrl() const;
    QUrl MyPageUrl() const;

    QToolButton* GetMaxButton() const { return maxButton; }
    QToolButton* GetMinButton() const { return minButton; }
    QToolButton* GetCloseButton() const { return closeButton; }
    QToolButton* GetModeButton() const { return modeButton; }
    QMenu* GetModeMenu() const { return modeMenu; }
    QAction* GetSimulationAction() const { return simulationAction; }
    QAction* GetAnimationAction() const { return animationAction; }
    QAction* GetPlacementOnFabricAction() const { return placementAction; }
    QAction* GetColorwayAction() const { return colorwayAction; }
    QAction* GetSketchAction() const { return sketchAction; }
    // Enables the placement-on-fabric entry while a shown fabric can be laid out; the menu does
    // this itself whenever it opens.
    void UpdatePlacementEntry();
    QLabel* GetUserLabel() const { return userIdLabel; }
    // The signed-in user's id; empty while nobody is signed in.
    QString UserId() const;

    // The mode button's style sheet with the mode's picture in its first rule.
    static QString ModeButtonStyleSheet(const QString& picture);

public slots:
    void MyPageButtonClicked();
    void NoticeButtonClicked();
    void StoreButtonClicked();
    void FeedBackButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Decides from a global position which top corner of the frame is near and sets the cursor;
    // with the left button held, a press in a corner arms the resize and one elsewhere disarms it.
    void UpdateCornerState(const QPoint& globalPosition, bool leftButtonHeld);
    // The web site's page path followed by the user id as the query item "userid".
    QUrl WebSitePageUrl(const QString& path) const;
    void CreateModeEntries();
    void CreateButtons();
    void CreateLabels();
    void CreateLayouts();
    void Connect(bool connected);
    void StoreProgressPosition();

    TitleFrame* frame = nullptr;
    QToolButton* closeButton = nullptr;
    QToolButton* minButton = nullptr;
    QToolButton* maxButton = nullptr;
    QLabel* windowButtonsSpacerLeft = nullptr;
    QLabel* windowButtonsSpacerRight = nullptr;
    QPoint pressPosition;
    bool resizeArmed = false;
    bool nearLeft = false;
    bool nearRight = false;
    bool nearTop = false;
    const CurrentUserInfo* user = nullptr;
    QPixmap logo;
    QRect frameGeometryAtPress;
    QLabel* titleIcon = nullptr;
    QFrame* buttonFrame = nullptr;
    QFrame* menuFrame = nullptr;
    QFrame* titleBarFrame = nullptr;
    QFrame* logoFrame = nullptr;
    QWidget* menuWidget = nullptr;
    QGridLayout* barLayout = nullptr;
    QGridLayout* titleBarLayout = nullptr;
    QHBoxLayout* menuLayout = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QHBoxLayout* logoLayout = nullptr;
    QLabel* userIdLabel = nullptr;
    QLabel* userSpacer = nullptr;
    QToolButton* modeButton = nullptr;
    QToolButton* storeButton = nullptr;
    QToolButton* feedBackButton = nullptr;
    QLabel* feedBackSpacerLeft = nullptr;
    QLabel* feedBackSpacerRight = nullptr;
    QActionGroup* modeGroup = nullptr;
    QAction* simulationAction = nullptr;
    QAction* animationAction = nullptr;
    QAction* placementAction = nullptr;
    QAction* colorwayAction = nullptr;
    // Sketch mode, where sketch pages are drawn over the 3D window.
    QAction* sketchAction = nullptr;
    QIcon* sketchIcon = nullptr;
    QIcon* simulationIcon = nullptr;
    QIcon* animationIcon = nullptr;
    QIcon* placementIcon = nullptr;
    QIcon* colorwayIcon = nullptr;
    QMenu* modeMenu = nullptr;
    VLMenuStyle* menuStyle = nullptr;
    QToolButton* noticeButton = nullptr;
    QToolButton* myPageButton = nullptr;
    QLabel* separators[4] = {};
    QLabel* myPageSpacerLeft = nullptr;
    QLabel* myPageSpacerRight = nullptr;
    std::function<void()> sendIssueReport;
};
