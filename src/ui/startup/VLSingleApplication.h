#pragma once

#include <QtWidgets/QApplication>

namespace Velira {

class LocalPeer;

// The program's application object: one instance per user and application id. A later start hands
// its command line to the running instance, whose main window takes it from messageReceived (what
// comes before the window listens waits for it). When the application is about to quit,
// executeAfterQuit releases what start-up built.
class VLSingleApplication : public QApplication
{
    Q_OBJECT
public:
    static constexpr const char* kApplicationId = "VeliraRuzivodi";

    VLSingleApplication(int& argc, char** argv, const QString& applicationId = QLatin1String(kApplicationId));
    ~VLSingleApplication() override;

    LocalPeer& GetPeer() const { return *peer; }

    bool event(QEvent* event) override;

    // The main window start-up built, deleted by executeAfterQuit; null before and after.
    static QWidget*& MainWindow();

    // What the end of the program releases, after the event loop: the main window, then the
    // library's element lists.
    static void ReleaseAtQuit();

signals:
    void messageReceived(const QStringList& entries);

public slots:
    void executeAfterQuit();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    LocalPeer* peer = nullptr; // child
    bool relaying = false;     // the peer's texts go on as messageReceived
};

} // namespace Velira
