#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QFrame>

class VeliraRuzivodi;
class VLTitleBar;
struct CurrentUserInfo;

// The program's only top-level window: a frameless frame with the program's title bar above a
// content frame that start-up fills with the main window. With no system frame around it, it does
// what the window manager would: it resizes from its border, maximises to its screen's available
// area and restores, keeps its geometry and maximised state in the "Status" store, hands the close
// request to the main window and turns the title bar's mode entries into mode changes.
class TitleFrame : public QFrame
{
    Q_OBJECT
public:
    // Where a border press landed; Idle while no resize is under way.
    enum ResizeRegion
    {
        Idle = 5000,
        TopLeft = 5001,
        BottomLeft = 5002,
        TopRight = 5003,
        BottomRight = 5004,
        Left = 5005,
        Right = 5006,
        Top = 5007,
        Bottom = 5008,
        Inside = 5009,
    };

    // user: the signed-in user, or null; not owned.
    explicit TitleFrame(const CurrentUserInfo* user);
    ~TitleFrame() override;

    QFrame* GetContentWidget() const { return content; }
    VLTitleBar* GetTitleBar() const { return titleBar; }
    // The main window inside stores itself here; not owned.
    void SetMainWindow(VeliraRuzivodi* window) { mainWindow = window; }
    VeliraRuzivodi* GetMainWindow() const { return mainWindow; }

    bool IsMaximized() const { return maximized; }
    int GetResizeRegion() const { return resizeRegion; }
    QRect GetNormalGeometry() const { return normalGeometry; }
    // The area a maximised frame covers: its screen's available area, one pixel shorter.
    QRect MaximizedRect();

    void MaximizeFrame();
    void RestoreFrame();
    // Once at start, after the main window is built inside: the main window's layout, then the
    // frame's geometry or maximised state (maximised the first time) and the 3D background; shows the
    // frame.
    void RestoreWindowStatus();

    // The region of a position in frame coordinates, as the border tests decide it.
    static ResizeRegion RegionAt(const QPoint& position, const QSize& size);

public slots:
    void ShowMaxRestore();
    void ToolButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Stores the region of the position and shows its cursor.
    void UpdateResizeRegion(const QPoint& position);
    void ShowRegionCursor(int region);
    // The screen whose available area a maximise takes: the one found at construction the first
    // time, the frame's current one afterwards.
    int ChooseScreen();
    void SetMaxButtonLook(bool restoreLook);
    void StoreProgressPosition();

    const CurrentUserInfo* user = nullptr;
    int resizeRegion = Idle;
    VLTitleBar* titleBar = nullptr;
    QFrame* content = nullptr;
    bool maximized = false;
    bool firstScreen = true;
    int screenNumber = 0;
    QRect normalGeometry;
    VeliraRuzivodi* mainWindow = nullptr;
};
