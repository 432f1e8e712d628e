/*
 * Stands in for the registered main frame while it lives: the constructor registers the object and
 * keeps the frame it displaced, and the destructor registers that frame again. The methods
 * overridden here pass their call on to the kept frame and return its answer. A base method that
 * is not overridden runs the base's own version and goes no further, which is what holds a notice
 * back. A new question added to the base therefore needs an override here to reach the window.
 */
#include "engine/core/WindowNoticesHeld.h"

#include "engine/core/Services.h"

namespace Velira {

// Set hands back the frame registered until now, so registering and remembering are one step. The
// base part is already built when this is passed on.
WindowNoticesHeld::WindowNoticesHeld() : window(Services::Set<MainFrameBase>(this)) {}

WindowNoticesHeld::~WindowNoticesHeld()
{
    // Restores without a check, so nested holds must end in reverse order: with A then B, B puts A
    // back and A puts the window back. If A ended first, B would later register a destroyed
    // object.
    Services::Set<MainFrameBase>(window);
}

// Without a window behind the hold every answer is the base's: no window.
#define VELIRA_ASK_WINDOW(call) return window != nullptr ? window->call : MainFrameBase::call

View3DBase* WindowNoticesHeld::GetView3D()
{
    // The qualified MainFrameBase call skips virtual dispatch; an unqualified one would enter this
    // override again without end. The call through window is virtual, so an inner hold passes it
    // outwards until the real window answers.
    VELIRA_ASK_WINDOW(GetView3D());
}

View2DBase* WindowNoticesHeld::GetView2D()
{
    VELIRA_ASK_WINDOW(GetView2D());
}

bool WindowNoticesHeld::IsModified()
{
    VELIRA_ASK_WINDOW(IsModified());
}

int WindowNoticesHeld::IndexOfButtonHoleStyle(const QString& name)
{
    VELIRA_ASK_WINDOW(IndexOfButtonHoleStyle(name));
}

int WindowNoticesHeld::IndexOfButtonStyle(const QString& name)
{
    VELIRA_ASK_WINDOW(IndexOfButtonStyle(name));
}

ButtonHeadStyle* WindowNoticesHeld::GetButtonStyleAt(int index)
{
    VELIRA_ASK_WINDOW(GetButtonStyleAt(index));
}

ButtonHoleStyle* WindowNoticesHeld::GetButtonHoleStyleAt(int index)
{
    VELIRA_ASK_WINDOW(GetButtonHoleStyleAt(index));
}

Fabric* WindowNoticesHeld::GetFabricAt(int index)
{
    VELIRA_ASK_WINDOW(GetFabricAt(index));
}

int WindowNoticesHeld::IndexOfFabric(const QString& name)
{
    VELIRA_ASK_WINDOW(IndexOfFabric(name));
}

int WindowNoticesHeld::AskChoice(const QString& title, const QString& label, const QStringList& names, int defaultIndex)
{
    VELIRA_ASK_WINDOW(AskChoice(title, label, names, defaultIndex));
}

bool WindowNoticesHeld::ChoosePatternSize(const QString& title, const QStringList& sizeNames, int& sizeIndex,
                                          int& rotation)
{
    VELIRA_ASK_WINDOW(ChoosePatternSize(title, sizeNames, sizeIndex, rotation));
}

void WindowNoticesHeld::GrabFrameImage(QImage& image, bool alpha, bool clean)
{
    // Returning a void call is valid in a void function, so the same macro serves here.
    VELIRA_ASK_WINDOW(GrabFrameImage(image, alpha, clean));
}

void WindowNoticesHeld::GrabFrameImageAsShown(QImage& image, bool alpha)
{
    VELIRA_ASK_WINDOW(GrabFrameImageAsShown(image, alpha));
}

void WindowNoticesHeld::GetView3DScreenOrigin(int& x, int& y)
{
    VELIRA_ASK_WINDOW(GetView3DScreenOrigin(x, y));
}

int WindowNoticesHeld::AskPoseType(const QString& posePath, AvatarRoot* avatar, bool flag)
{
    VELIRA_ASK_WINDOW(AskPoseType(posePath, avatar, flag));
}

int WindowNoticesHeld::ShowPoseLoadDialog(const QString& title, bool hideOptions, bool& checked,
                                          double& framesPerSecond)
{
    VELIRA_ASK_WINDOW(ShowPoseLoadDialog(title, hideOptions, checked, framesPerSecond));
}

int WindowNoticesHeld::GetPlayMode() const
{
    VELIRA_ASK_WINDOW(GetPlayMode());
}

bool WindowNoticesHeld::IsVideoCaptureOn()
{
    VELIRA_ASK_WINDOW(IsVideoCaptureOn());
}

bool WindowNoticesHeld::IsVideoFrameDue()
{
    VELIRA_ASK_WINDOW(IsVideoFrameDue());
}

bool WindowNoticesHeld::IsVideoCaptureVisible()
{
    VELIRA_ASK_WINDOW(IsVideoCaptureVisible());
}

bool WindowNoticesHeld::IsShowLightChecked()
{
    VELIRA_ASK_WINDOW(IsShowLightChecked());
}

QPoint WindowNoticesHeld::GetView2DScreenCentre()
{
    VELIRA_ASK_WINDOW(GetView2DScreenCentre());
}

QRect WindowNoticesHeld::GetView2DScreenRect()
{
    VELIRA_ASK_WINDOW(GetView2DScreenRect());
}

QImage WindowNoticesHeld::GrabThumbnail(int width, int height)
{
    VELIRA_ASK_WINDOW(GrabThumbnail(width, height));
}

void WindowNoticesHeld::ReleaseViewInteraction()
{
    VELIRA_ASK_WINDOW(ReleaseViewInteraction());
}

void WindowNoticesHeld::StopView3DTimer()
{
    VELIRA_ASK_WINDOW(StopView3DTimer());
}

void WindowNoticesHeld::StartView3DTimer()
{
    VELIRA_ASK_WINDOW(StartView3DTimer());
}

void WindowNoticesHeld::ResumeView3DTimer()
{
    VELIRA_ASK_WINDOW(ResumeView3DTimer());
}

bool WindowNoticesHeld::IsView3DTimerActive()
{
    VELIRA_ASK_WINDOW(IsView3DTimerActive());
}

#undef VELIRA_ASK_WINDOW

} // namespace Velira
