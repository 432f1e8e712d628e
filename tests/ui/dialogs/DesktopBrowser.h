/*
 * While an instance lives, QDesktopServices::openUrl sends http and https addresses to its Open
 * slot, which appends them to opened in call order; the destructor drops both handlers so that
 * neither outlives the object.
 */
#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

// Stands in for the desktop's browser: keeps every address handed to it.
class DesktopBrowser : public QObject
{
    Q_OBJECT
public:
    DesktopBrowser()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    ~DesktopBrowser() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};
