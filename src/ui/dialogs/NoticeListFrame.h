#pragma once

#include <QtCore/QVariantList>
#include <QtWidgets/QWidget>

class QPushButton;
class QUrl;

namespace Velira {

// One line of the notice panel: a bullet, the title and the date as received. A press opens the
// notice's page.
class NoticeListWidgetItem : public QWidget
{
    Q_OBJECT
public:
    NoticeListWidgetItem(const QString& category, const QString& title, const QString& date, const QString& url);

    QString category;
    QString title;
    QString date;
    QString url;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The maker's notices: the heading "NOTICE" with "More", one line per notice of the web service's
// last notice list, and "Close". The list is read once, while the panel is built; notices is the
// list kept by the start-up object, or null before any reply came. The host (also the parent) is
// closed with the panel.
class NoticeListFrame : public QWidget
{
    Q_OBJECT
public:
    NoticeListFrame(const QVariantList* notices, QWidget* host);

    // Opens a notice's address in the desktop's browser. Only an https address on the web service's
    // own host is handed on: the notices come from outside, and a link elsewhere (or over plain
    // http) could lead the user anywhere. False when the address was not opened.
    static bool OpenNoticeUrl(const QString& text);

    QPushButton* closePushButton = nullptr;
    QPushButton* morePushButton = nullptr;
    QString moreUrl;

public slots:
    void CloseButtonClicked();
    void MoreButtonClicked();

private:
    QWidget* host = nullptr;
};

} // namespace Velira
