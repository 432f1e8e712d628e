#include "engine/core/MainFrameBase.h"

namespace Velira {

namespace detail_mainframe {
MainFrameBase* mainFrame = nullptr;
}

MainFrameBase::~MainFrameBase() = default;

QImage MainFrameBase::GrabThumbnail(int /*width*/, int /*height*/)
{
    return QImage();
}

MainFrameBase* GetMainFrame()
{
    return detail_mainframe::mainFrame;
}

void SetMainFrame(MainFrameBase* mainFrame)
{
    detail_mainframe::mainFrame = mainFrame;
}

} // namespace Velira
