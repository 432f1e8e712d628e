#pragma once

#include <QtCore/QPoint>
#include <QtCore/QVariantList>
#include <QtWidgets/QWidget>

#include <functional>

class VLProgressBar;

namespace Velira {

// The progress popup of the notice mode: the maker's notices above the progress bar of the work
// that runs. The notice panel is made by the user interface's wiring (SetPanelMaker), since it is
// a dialog above this module. When the work ends the bar goes and the notices stay until the user
// closes the popup; closing it while the work runs ends that progress. Either way the progress
// manager is back in bar mode.
class NoticeProgressWidget : public QWidget
{
    Q_OBJECT
public:
    // Builds the notice panel over notices (null: no list) with this popup as its host.
    using PanelMaker = std::function<QWidget*(const QVariantList* notices, NoticeProgressWidget* host)>;
    static void SetPanelMaker(PanelMaker maker);

    // Centred over parent shifted by origin (the screen position of the parent's frame), like the
    // progress bar.
    NoticeProgressWidget(const QVariantList* notices, QWidget* parent, const QPoint& origin);

    // The progress shown under the notices; shows the popup again unless the user closed it.
    void SetProgress(const QString& text, int percentage);
    void SetProgress(int percentage);
    // The work has ended: the bar goes, the notices stay for the user to read and close.
    void FinishProgress();
    // What the user's closing does: hides the popup, marks it closed, ends the progress it still
    // shows and puts the progress manager in bar mode; the popup then deletes itself.
    void CloseByUser();

    bool IsClosed() const { return closed; }
    bool IsRunning() const { return running; }
    QWidget* GetPanel() const { return panel; }
    VLProgressBar* GetBar() const { return bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* panel = nullptr;
    VLProgressBar* bar = nullptr;
    bool closed = false;
    bool running = true;
};

} // namespace Velira
