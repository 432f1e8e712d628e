#include "ui/views/VideoEditor.h"

#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/VideoObject.h"

#include <algorithm>

namespace Velira {

VideoEditor::VideoEditor(DialogPreviewWindow* previewWindow) : window(previewWindow) {}

VideoEditor::~VideoEditor() = default;

void VideoEditor::AddClip(std::shared_ptr<VideoObject> clip)
{
    if (clip != nullptr)
        clips.push_back(std::move(clip));
}

void VideoEditor::UpdateTimeRange()
{
    bool any = false;
    float first = 0.f;
    float last = 0.f;
    for (const auto& clip : clips) {
        if (clip->frameTimes.empty())
            continue;
        first = any ? std::min(first, clip->frameTimes.front()) : clip->frameTimes.front();
        last = any ? std::max(last, clip->frameTimes.back()) : clip->frameTimes.back();
        any = true;
    }
    if (!any)
        return;
    startTime = first;
    endTime = last;
}

void VideoEditor::SetCurrentTime(float time)
{
    currentTime = time;
    if (window != nullptr)
        window->ShowFrame(window->CurrentFrameBrush());
}

int VideoEditor::ClipAt(float time) const
{
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i]->FrameAt(time) >= 0)
            return static_cast<int>(i);
    return -1;
}

bool VideoEditor::SplitAtCurrentTime()
{
    const int index = ClipAt(currentTime);
    if (index < 0)
        return false;
    VideoObject& clip = *clips[static_cast<size_t>(index)];
    clips.push_back(clip.SplitOff(clip.FrameAt(currentTime)));
    UpdateTimeRange();
    return true;
}

void VideoEditor::Clear()
{
    clips.clear();
    selectedClip = -1;
    if (window != nullptr)
        window->SyncCurrentVideoObject();
}

bool VideoEditor::DeleteSelected()
{
    if (selectedClip < 0 || static_cast<size_t>(selectedClip) >= clips.size())
        return false;
    clips.erase(clips.begin() + selectedClip);
    selectedClip = -1;
    float start = 0.f;
    for (const auto& clip : clips) {
        clip->Retime(start);
        if (!clip->frameTimes.empty())
            start = clip->frameTimes.back();
    }
    currentTime = 0.f;
    // The range first, so that the window shows the new end time with the frame.
    UpdateTimeRange();
    if (clips.empty())
        startTime = endTime = 0.f;
    if (window != nullptr)
        window->SyncCurrentVideoObject();
    return true;
}

std::unique_ptr<VideoObject> VideoEditor::Merge() const
{
    if (clips.empty())
        return nullptr;
    auto merged = std::make_unique<VideoObject>(clips.front()->videoPath, clips.front()->recordArea);
    for (const auto& clip : clips) {
        merged->cameras.insert(merged->cameras.end(), clip->cameras.begin(), clip->cameras.end());
        merged->frameTimes.insert(merged->frameTimes.end(), clip->frameTimes.begin(), clip->frameTimes.end());
    }
    return merged;
}

} // namespace Velira
