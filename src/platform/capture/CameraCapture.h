#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace Velira {

// One camera of the machine, read frame by frame. Frames come as the texture code wants them:
// exactly width x height pixels of three bytes in blue, green, red order, rows packed and the
// bottom row of the picture first. A camera that delivers another size is scaled to it.
//
// The program's capture goes through Create, which tests replace with a stand-in camera.
class CameraCapture
{
public:
    virtual ~CameraCapture() = default;

    // Opens camera index and asks it for the frame size; false when there is no such camera.
    virtual bool Open(int index, int width, int height) = 0;
    virtual bool IsOpen() const = 0;
    // The next frame into pixels (resized to width x height x 3); false when the camera gave none.
    virtual bool Grab(std::vector<unsigned char>& pixels) = 0;
    virtual void Close() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // A closed camera of the machine (or of the factory a test installed).
    static std::unique_ptr<CameraCapture> Create();
    using Factory = std::function<std::unique_ptr<CameraCapture>()>;
    // Installs the factory Create uses (an empty one gives the machine's cameras back) and
    // returns the one it replaces.
    static Factory SetFactory(Factory factory);
};

} // namespace Velira
