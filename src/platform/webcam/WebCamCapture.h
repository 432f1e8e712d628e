#pragma once

#include <QtCore/QtGlobal>

#include <functional>
#include <memory>

namespace Velira {

// One camera as the capture thread sees it: opened once, then asked for pictures until closed.
class WebCamCapture
{
public:
    virtual ~WebCamCapture() = default;
    // False when there is no such camera or it cannot be opened.
    virtual bool Open(int width, int height, double framesPerSecond) = 0;
    // The next picture into frame (width x height x 3 bytes, blue-green-red, the bottom row of the
    // picture first); false when the camera gave none.
    virtual bool Grab(uchar* frame, int width, int height) = 0;
};

// The program's cameras, through OpenCV: camera 0 of the system.
std::unique_ptr<WebCamCapture> MakeSystemWebCam();

// What the capture threads open; tests put a camera of their own here.
using WebCamFactory = std::function<std::unique_ptr<WebCamCapture>()>;
WebCamFactory& WebCamFactorySlot();

} // namespace Velira
