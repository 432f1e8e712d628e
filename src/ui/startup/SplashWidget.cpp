#include "ui/startup/SplashWidget.h"

#include "ui/startup/InitializeApplication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

// The splash picture lives in the ui library's resources, which a static library must register by
// name.
static void InitStartUpResources()
{
    Q_INIT_RESOURCE(startup);
}

namespace Velira {

SplashWidget::SplashWidget(int argumentCount, char** argumentVector, LocalPeer& localPeer, QWidget* parent)
    : QWidget(parent), argc(argumentCount), argv(argumentVector), peer(localPeer)
{
    InitStartUpResources();
    setObjectName(QStringLiteral("SplashFrame"));
    picture.load(QStringLiteral(":VeliraRuzivodi/Resources/Install/splash.png"));
    setFixedSize(picture.width(), picture.height());
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocus(Qt::ActiveWindowFocusReason);
    startTimer = new QTimer(this);
    startTimer->setInterval(kStartDelay);
    connect(startTimer, &QTimer::timeout, this, &SplashWidget::OnApplicationStart);
    startTimer->start();
}

SplashWidget::~SplashWidget() = default;

void SplashWidget::OnApplicationStart()
{
    startTimer->stop();
    // However long the event loop was busy, the start-up object is made once.
    disconnect(startTimer, &QTimer::timeout, this, &SplashWidget::OnApplicationStart);
    if (startUp != nullptr)
        return;
    startUp = new InitializeApplication(argc, argv, peer, this, QCoreApplication::instance());
    if (prepareStartUp)
        prepareStartUp(*startUp);
    startUp->Start();
}

void SplashWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

} // namespace Velira
