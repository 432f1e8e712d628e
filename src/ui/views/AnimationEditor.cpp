#include "ui/views/AnimationEditor.h"

#include "engine/library/Library.h"

#include <QtGui/QAction>

#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace {

// The main time line as a bar: its range, a tick per second and the clock as a line.
class TimeLineBar : public QWidget
{
public:
    explicit TimeLineBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("timeLine"));
        setMinimumHeight(40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const Velira::AnimationController& line = Velira::Library::GetMainTimeLine();
        const float start = std::max(0.0f, line.rangeStart);
        const float end = std::max(start + 1.0f, line.rangeEnd);
        const auto x = [&](float t) { return int((t - start) / (end - start) * float(width() - 1)); };
        painter.setPen(palette().text().color());
        for (int second = int(std::ceil(start)); float(second) <= end; ++second)
            painter.drawLine(x(float(second)), height() - 8, x(float(second)), height() - 1);
        if (line.currentTime >= start && line.currentTime <= end) {
            painter.setPen(QPen(palette().highlight().color(), 2));
            painter.drawLine(x(line.currentTime), 0, x(line.currentTime), height());
        }
    }
};

} // namespace

AnimationEditor::AnimationEditor(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("Animation Editor"));
    setWindowTitle(tr("Animation Editor"));
    setMinimumHeight(150);
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QToolBar(contents);
    qualityGroup = new QActionGroup(this);
    normalQuality = bar->addAction(tr("Normal"));
    normalQuality->setObjectName(QStringLiteral("actionSimulationQualityNormal"));
    completeQuality = bar->addAction(tr("Complete"));
    completeQuality->setObjectName(QStringLiteral("actionSimulationQualityComplete"));
    // Each quality is the simulation-settings preset of its untranslated name.
    normalQuality->setData(QStringLiteral("Normal"));
    completeQuality->setData(QStringLiteral("Complete"));
    for (QAction* action : {normalQuality, completeQuality}) {
        action->setCheckable(true);
        qualityGroup->addAction(action);
    }
    normalQuality->setChecked(true);
    layout->addWidget(bar);
    timeLine = new TimeLineBar(contents);
    layout->addWidget(timeLine, 1);
    setWidget(contents);
}

void AnimationEditor::RefreshTimeLine()
{
    timeLine->update();
}

void AnimationEditor::SelectSimulationProperty(const QString& name)
{
    // Checking emits no trigger, so no preset is chosen again; a preset without a quality here
    // leaves none checked.
    for (QAction* action : {normalQuality, completeQuality})
        action->setChecked(action->data().toString() == name);
}
