#pragma once

// Whether the 3D window draws the pieces of the garment, looked at in the pictures the program
// draws. The window's own picture is not used: a grab of the window from the screen showed the same
// picture whatever was hidden under the tests' X server, and the widget's frame buffer read back
// only grey. The pictures are drawn as the window's snapshot draws them (the scene rendered into a
// frame buffer of the window's size), which follows every display switch of the scene.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"
#include "ui/mainwindow/VeliraRuzivodi.h"

#include <QtGui/QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace VeliraTest {

// The 3D window's scene as the window shows it, at the window's size (a null image when the window
// cannot draw).
inline QImage Frame3D(VeliraRuzivodi& window)
{
    Velira::View3DBase* view = window.GetView3D();
    QImage image;
    if (view == nullptr || !window.RenderTiledImage(image, view->viewportWidth, view->viewportHeight, false, false))
        return QImage();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture's pixel (y down) of a point of the scene.
inline QPoint Frame3DPixel(VeliraRuzivodi& window, const Velira::vec3& world)
{
    Velira::View3DBase* view = window.GetView3D();
    const Velira::vec2 screen = view->GetCurrentCamera()->WorldToScreen(world);
    return QPoint(int(std::lround(screen.x)), view->viewportHeight - 1 - int(std::lround(screen.y)));
}

// What a look at the 3D window found.
struct PiecesIn3D
{
    // A line for each piece that the window should draw and does not.
    std::vector<std::string> missing;
    // The pieces whose mesh lies in the window's view, which were looked at.
    int looked = 0;
};

// Looks at each of the pieces that is shown in 3D and whose mesh reaches into the window's view:
// drawn alone (the avatar, the backdrop and the other pieces put aside for the look and back at
// once), some pixels where its mesh lies differ from the picture without it. Pieces that Show Garment hides are
// the caller's to leave out.
inline PiecesIn3D LookAtPiecesIn3D(VeliraRuzivodi& window, const std::vector<Velira::Pattern*>& pieces)
{
    PiecesIn3D found;
    Velira::View3DBase* view = window.GetView3D();
    if (view == nullptr || view->GetCurrentCamera() == nullptr) {
        found.missing.push_back("there is no 3D window");
        return found;
    }
    // Whatever the look hides goes back as it was.
    Velira::AvatarRoot* avatar = Velira::Avatar::Instance().GetCurrentAvatarRoot();
    const bool avatarShown = avatar != nullptr && avatar->IsShown();
    const bool avatarVisible = avatar != nullptr && avatar->IsVisible();
    // A render shape is left out of the drawing by its draw switch, and the maps by its visibility.
    struct Kept
    {
        Velira::MatShape* shape;
        bool drawEnabled;
        bool visible;
    };
    std::vector<Kept> shapes;
    for (Velira::Pattern* piece : pieces)
        if (piece != nullptr && piece->matShape != nullptr)
            shapes.push_back({piece->matShape, piece->matShape->drawEnabled, piece->matShape->IsVisible()});
    const auto showOnly = [&](const Velira::MatShape* shown) {
        for (const Kept& kept : shapes) {
            kept.shape->drawEnabled = kept.shape == shown && kept.drawEnabled;
            kept.shape->SetVisible(kept.shape == shown && kept.visible);
        }
    };
    if (avatar != nullptr) {
        avatar->SetShown(false);
        avatar->SetVisible(false);
    }
    // A backdrop of a colour no surface of the tests has, so that a white piece shows on it too.
    const bool backgroundImage = view->showBackgroundImage;
    const std::array<float, 4> clearColor = view->clearColor;
    view->showBackgroundImage = false;
    view->clearColor = {1.f, 0.f, 1.f, 1.f};
    showOnly(nullptr);
    const QImage without = Frame3D(window);
    const QRect frame = without.rect().adjusted(1, 1, -1, -1);
    for (Velira::Pattern* piece : pieces) {
        if (piece == nullptr || !piece->ShownIn3D)
            continue;
        const std::string name = piece->GetName().toStdString();
        std::vector<QPoint> pixels;
        for (std::size_t i = 0; i + 2 < piece->positions3D.size(); i += 3) {
            const QPoint at = Frame3DPixel(
                window, Velira::vec3(piece->positions3D[i], piece->positions3D[i + 1], piece->positions3D[i + 2]));
            if (frame.contains(at))
                pixels.push_back(at);
        }
        if (pixels.empty())
            continue;
        ++found.looked;
        if (piece->matShape == nullptr) {
            found.missing.push_back("the 3D window has no render shape of " + name);
            continue;
        }
        showOnly(piece->matShape);
        const QImage alone = Frame3D(window);
        int differing = 0;
        if (!alone.isNull() && alone.size() == without.size()) {
            for (const QPoint& at : pixels) {
                const QRgb a = alone.pixel(at);
                const QRgb b = without.pixel(at);
                const int distance = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                differing += distance > 8 ? 1 : 0;
            }
        }
        if (differing == 0)
            found.missing.push_back("the 3D window does not draw " + name);
    }
    for (const Kept& kept : shapes) {
        kept.shape->drawEnabled = kept.drawEnabled;
        kept.shape->SetVisible(kept.visible);
    }
    view->showBackgroundImage = backgroundImage;
    view->clearColor = clearColor;
    if (avatar != nullptr) {
        avatar->SetShown(avatarShown);
        avatar->SetVisible(avatarVisible);
    }
    if (without.isNull())
        found.missing.push_back("the 3D window gave no picture");
    view->Redraw(false);
    return found;
}

} // namespace VeliraTest
