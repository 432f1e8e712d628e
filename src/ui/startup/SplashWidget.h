#pragma once

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <functional>

class QTimer;

namespace Velira {

class InitializeApplication;
class LocalPeer;

// The splash window shown while the program starts. Fifty milliseconds after the event loop runs
// it makes the start-up object, once, which closes the splash when the main window shows or when
// start-up ends early.
class SplashWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStartDelay = 50;

    SplashWidget(int argc, char** argv, LocalPeer& peer, QWidget* parent = nullptr);
    ~SplashWidget() override;

    // Runs on the start-up object right before its set-up; empty in the program, where the
    // start-up object takes its defaults.
    std::function<void(InitializeApplication&)> prepareStartUp;
    const QTimer* GetStartTimer() const { return startTimer; }

public slots:
    void OnApplicationStart();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int argc = 0;
    char** argv = nullptr;
    LocalPeer& peer;
    QPointer<InitializeApplication> startUp; // not owned: it ends itself
    QTimer* startTimer = nullptr;            // child
    QPixmap picture;
};

} // namespace Velira
