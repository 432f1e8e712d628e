#pragma once

#include <memory>

namespace Velira {

class VideoObject;

// What the video preview window asks of the main window: the current take, a new take after a
// discard and the 3D window's dock back after a save. The main window implements it.
class VideoPreviewHost
{
public:
    virtual ~VideoPreviewHost() = default;
    // Makes video the current take; none deletes the current one (with its preview pictures once no
    // clip of it is left), another keeps the old one alive for whoever still holds it.
    virtual void SetVideoObject(std::shared_ptr<VideoObject> video) = 0;
    // Shows the capture dialog again for another take, in simulation and animation mode only.
    virtual void ReopenVideoCapture() = 0;
    // Docks the 3D window again as it was before the capture.
    virtual void RestoreView3DDock() = 0;
};

} // namespace Velira
