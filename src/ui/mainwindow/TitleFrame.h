#pragma once

#include <QtWidgets/QFrame>

namespace Velira {
class SystemInformation;
class TitleBar;
} // namespace Velira

// The program's top-level window: a frameless frame with the program's title bar above a content
// widget that start-up fills with the main window. It keeps its geometry and maximised state in the
// "Status" store: written when it closes, restored once at start.
class TitleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TitleFrame(const Velira::SystemInformation& information, QWidget* parent = nullptr);
    ~TitleFrame() override;

    QWidget* GetContentWidget() const { return content; }
    Velira::TitleBar* GetTitleBar() const { return titleBar; }

    // Restores the geometry and maximised state of the last run (a centred window of most of the
    // screen the first time) and shows the frame; the main window inside restores its own state.
    void RestoreWindowState();
    // The screen the main window was on in the last run, as the main window read it.
    int GetScreenNumber() const { return screenNumber; }

protected:
    // Hands the close to the window inside; closes only when it agrees, and then keeps the state.
    void closeEvent(QCloseEvent* event) override;

private:
    const Velira::SystemInformation& information;
    Velira::TitleBar* titleBar = nullptr;
    QWidget* content = nullptr;
    int screenNumber = 0;
};
