#pragma once

// A camera for the tests that stream: it is there or not, gives frames of one colour that the test
// may change while the stream runs, can stop giving them, and counts the frames taken.
#include "platform/capture/CameraCapture.h"

#include <QtGui/QRgb>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace VeliraTest {

struct StandInCameraState
{
    std::atomic<bool> present{true};
    std::atomic<QRgb> colour{qRgb(250, 140, 20)};
    std::atomic<int> frames{0};
    // While set, every grab fails (a camera unplugged while it streams).
    std::atomic<bool> grabFails{false};
    // Every grab asked for, failed or not.
    std::atomic<int> grabs{0};
    // While set, opening the camera waits (a camera slow to answer); opening tells it has begun.
    std::atomic<bool> holdOpen{false};
    std::atomic<bool> opening{false};
};

class StandInCamera final : public Velira::CameraCapture
{
public:
    explicit StandInCamera(StandInCameraState& state) : state(state) {}
    bool Open(int /*index*/, int w, int h) override
    {
        state.opening = true;
        while (state.holdOpen)
            std::this_thread::yield();
        width = w;
        height = h;
        open = state.present;
        return open;
    }
    bool IsOpen() const override { return open; }
    bool Grab(std::vector<unsigned char>& pixels) override
    {
        ++state.grabs;
        if (!open || state.grabFails)
            return false;
        const QRgb colour = state.colour;
        pixels.resize(std::size_t(width) * std::size_t(height) * 3);
        for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
            pixels[i] = static_cast<unsigned char>(qBlue(colour));
            pixels[i + 1] = static_cast<unsigned char>(qGreen(colour));
            pixels[i + 2] = static_cast<unsigned char>(qRed(colour));
        }
        ++state.frames;
        return true;
    }
    void Close() override { open = false; }
    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    StandInCameraState& state;
    bool open = false;
    int width = 0;
    int height = 0;
};

// The program's cameras replaced by the stand-in while it lives.
struct StandInCameraSlot
{
    StandInCameraSlot()
        : previous(Velira::CameraCapture::SetFactory([this] { return std::make_unique<StandInCamera>(state); }))
    {}
    ~StandInCameraSlot() { Velira::CameraCapture::SetFactory(previous); }
    StandInCameraState state;
    Velira::CameraCapture::Factory previous;
};

} // namespace VeliraTest
