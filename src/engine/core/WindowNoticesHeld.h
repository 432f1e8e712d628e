#pragma once

#include "engine/core/MainFrameBase.h"

namespace Velira {

// A file read only to see whether it reads (the read-back of a save, the check before an open)
// puts its fabrics, styles and pieces into the library for a moment and takes them back. While an
// object of this class lives, the engine's calls that only tell the main window of a change (a list
// to build again, a page to show, a title, a garment changed) are held back, so that the window
// never shows what is taken back and its lists and pages stay as they were; the questions to the
// user, the window's answers (its views, its lists' entries, its state), its pictures and its 3D
// view timer still reach it. Holds nest.
class WindowNoticesHeld final : public MainFrameBase
{
public:
    WindowNoticesHeld();
    ~WindowNoticesHeld() override;
    WindowNoticesHeld(const WindowNoticesHeld&) = delete;
    WindowNoticesHeld& operator=(const WindowNoticesHeld&) = delete;

    View3DBase* GetView3D() override;
    View2DBase* GetView2D() override;
    bool IsModified() override;
    int IndexOfButtonHoleStyle(const QString& name) override;
    int IndexOfButtonStyle(const QString& name) override;
    ButtonHeadStyle* GetButtonStyleAt(int index) override;
    ButtonHoleStyle* GetButtonHoleStyleAt(int index) override;
    Fabric* GetFabricAt(int index) override;
    int IndexOfFabric(const QString& name) override;
    int AskChoice(const QString& title, const QString& label, const QStringList& names, int defaultIndex) override;
    bool ChoosePatternSize(const QString& title, const QStringList& sizeNames, int& sizeIndex, int& rotation) override;
    void GrabFrameImage(QImage& image, bool alpha, bool clean) override;
    void GrabFrameImageAsShown(QImage& image, bool alpha) override;
    void GetView3DScreenOrigin(int& x, int& y) override;
    int AskPoseType(const QString& posePath, AvatarRoot* avatar, bool flag) override;
    int ShowPoseLoadDialog(const QString& title, bool hideOptions, bool& checked, double& framesPerSecond) override;
    int GetPlayMode() const override;
    bool IsVideoCaptureOn() override;
    bool IsVideoFrameDue() override;
    bool IsVideoCaptureVisible() override;
    bool IsShowLightChecked() override;
    QPoint GetView2DScreenCentre() override;
    QRect GetView2DScreenRect() override;
    QImage GrabThumbnail(int width, int height) override;
    void ReleaseViewInteraction() override;
    void StopView3DTimer() override;
    void StartView3DTimer() override;
    void ResumeView3DTimer() override;
    bool IsView3DTimerActive() override;

private:
    // The main window (or the hold around this one) that the calls went to before; may be null.
    MainFrameBase* window = nullptr;
};

} // namespace Velira
