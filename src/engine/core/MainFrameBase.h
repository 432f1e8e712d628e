#pragma once

#include <QtCore/QStringList>
#include <QtGui/QImage>

namespace Velira {

// The engine's way to the main window. The main window implements it; the engine reaches it
// through the program-wide main-frame pointer, which is null while no main window exists.
class MainFrameBase
{
public:
    virtual ~MainFrameBase();

    // Renders the current 3D view scaled to the size (aspect ratio kept, smooth filtering); a null
    // image when no picture could be made.
    virtual QImage GrabThumbnail(int width, int height);

    // Rebuilds the colorway list widget (in the colorway mode). The base does nothing.
    virtual void RefreshColorwayList(bool /*refresh*/) {}

    // ---- What a renamed topstitch style asks of the main window --------------------------------
    // Rebuilds the entries of the topstitch style list. The base does nothing.
    virtual void RefreshTopStitchStyleItems() {}
    // Rebuilds the colorway list when the colorway mode is on. The base does nothing.
    virtual void RefreshColorwayListInColorwayMode() {}
    // Redraws the 2D pattern view and the 3D view (the views live above the engine). The base does
    // nothing.
    virtual void Redraw2DView() {}
    virtual void Redraw3DView() {}
    // ---- Loading files into elements: the views stop their interaction and the 3D timer while a
    // file is read, and take them up again afterwards. The base does nothing.
    virtual void ReleaseViewInteraction() {}
    virtual void StopView3DTimer() {}
    virtual void ResumeView3DTimer() {}
    // ---------------------------------------------------------------------------------------------
    // A modal list of names to choose from, with preselected shown first; the chosen index, or -1
    // when the user cancels. The base shows nothing and answers -1.
    virtual int ShowSelectionDialog(const QString& /*title*/, const QString& /*label*/, const QStringList& /*names*/,
                                    int /*preselected*/)
    {
        return -1;
    }

    // ---- Colorway thumbnails -----------------------------------------------------------------------
    // Switches the 3D view's heavier render options (shadows and the like) off (false) or back on
    // (true) and redraws. The base does nothing.
    virtual void UpdateRenderQuality(bool /*on*/) {}
    // Redraws the 3D view and grabs it into image, with an alpha channel when alpha is set (quality:
    // the view's high-quality switch). The base gives an empty image.
    virtual void GrabView3DImage(QImage& image, bool /*alpha*/, bool /*quality*/) { image = QImage(); }
    // ---------------------------------------------------------------------------------------------
};

// The program-wide main-frame pointer (not owned), or nullptr.
MainFrameBase* GetMainFrame();
void SetMainFrame(MainFrameBase* mainFrame);

} // namespace Velira
