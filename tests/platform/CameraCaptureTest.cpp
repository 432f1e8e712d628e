// The camera layer as the program uses it when the machine has no such camera: opening fails
// quietly and nothing is grabbed; a factory a test installs is used and the machine's comes back.
#include "platform/capture/CameraCapture.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(CameraCapture, AMissingCameraOpensAsNoneAndGivesNoFrame)
{
    std::unique_ptr<CameraCapture> camera = CameraCapture::Create();
    ASSERT_NE(camera, nullptr);
    // No machine has a camera of this index.
    EXPECT_FALSE(camera->Open(4000, 320, 240));
    EXPECT_FALSE(camera->IsOpen());
    std::vector<unsigned char> pixels(7, 1);
    EXPECT_FALSE(camera->Grab(pixels));
    EXPECT_EQ(pixels.size(), 7u) << "a failed grab leaves the buffer alone";
    camera->Close();
}

TEST(CameraCapture, AnInstalledFactoryStandsInUntilItIsTakenAway)
{
    int made = 0;
    const CameraCapture::Factory previous = CameraCapture::SetFactory([&made] {
        ++made;
        return std::unique_ptr<CameraCapture>();
    });
    EXPECT_EQ(CameraCapture::Create(), nullptr);
    EXPECT_EQ(made, 1);
    CameraCapture::SetFactory(previous);
    EXPECT_NE(CameraCapture::Create(), nullptr);
    EXPECT_EQ(made, 1);
}
