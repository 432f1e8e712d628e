#include "ui/widgets/NoticeProgressWidget.h"

#include "engine/core/VLProgressManager.h"
#include "ui/widgets/VLProgressBar.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace {

NoticeProgressWidget::PanelMaker& Maker()
{
    static NoticeProgressWidget::PanelMaker maker;
    return maker;
}

} // namespace

void NoticeProgressWidget::SetPanelMaker(PanelMaker maker)
{
    Maker() = std::move(maker);
}

NoticeProgressWidget::NoticeProgressWidget(const QVariantList* notices, QWidget* parent, const QPoint& origin)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NoticeProgressWidget"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (Maker())
        panel = Maker()(notices, this);
    if (panel != nullptr)
        layout->addWidget(panel, 0, Qt::AlignHCenter);
    // The bar as a part of the popup rather than a window of its own.
    bar = new VLProgressBar(this, QPoint());
    bar->setWindowFlags(Qt::Widget);
    bar->setFixedSize(bar->size());
    bar->show();
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    adjustSize();
    if (parent != nullptr)
        move(origin.x() + parent->width() / 2 - width() / 2, origin.y() + parent->height() / 2 - height() / 2);
    else
        move(origin.x() - width() / 2, origin.y() - height() / 2);
}

void NoticeProgressWidget::SetProgress(const QString& text, int percentage)
{
    if (closed)
        return;
    if (isHidden())
        show();
    bar->SetProgress(text, percentage);
}

void NoticeProgressWidget::SetProgress(int percentage)
{
    if (closed)
        return;
    if (isHidden())
        show();
    bar->SetProgress(percentage);
}

void NoticeProgressWidget::FinishProgress()
{
    if (!running)
        return;
    running = false;
    bar->hide();
    adjustSize();
    VLProgressManager::SetBarMode(true);
}

void NoticeProgressWidget::CloseByUser()
{
    if (closed)
        return;
    hide();
    closed = true;
    if (running)
        VLProgressManager::EndProgress();
    VLProgressManager::SetBarMode(true);
    deleteLater();
}

void NoticeProgressWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    CloseByUser();
}

} // namespace Velira
