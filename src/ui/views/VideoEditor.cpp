/*
 * Keeps a list of clips and edits it by splitting, deleting and merging. The clips hold the frame
 * times and pictures, and the editor derives its time range from them, so edits that alter frame
 * times end by recomputing that range. The window pointer may be null, in which case the list
 * still changes but nothing is shown.
 */
#include "ui/views/VideoEditor.h"

#include "ui/views/DialogPreviewWindow.h"
#include "ui/views/VideoObject.h"

#include <algorithm>
#include <limits>

namespace Velira {

VideoEditor::VideoEditor(DialogPreviewWindow* previewWindow) : window(previewWindow) {}

VideoEditor::~VideoEditor() = default;

void VideoEditor::AddClip(std::shared_ptr<VideoObject> clip)
{
    // Null clips are dropped here because the loops over the list dereference each entry
    // unchecked.
    if (clip != nullptr)
        clips.push_back(std::move(clip));
}

void VideoEditor::UpdateTimeRange()
{
    if (clips.empty())
        return;
    float first = std::numeric_limits<float>::max();
    float last = std::numeric_limits<float>::min();
    for (const auto& clip : clips) {
        first = std::min(first, clip->frameTimes.empty() ? 0.f : clip->frameTimes.front());
        last = std::max(last, clip->GetEndTime());
    }
    startTime = first;
    endTime = last;
}

VideoObject* VideoEditor::GetVideoObject(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= clips.size())
        return nullptr;
    return clips[static_cast<size_t>(index)].get();
}

void VideoEditor::DeselectAll()
{
    for (const auto& clip : clips)
        clip->selected = false;
}

void VideoEditor::SetCurrentTime(float time)
{
    currentTime = time;
    if (window != nullptr)
        window->ShowFrame(window->CurrentFrameBrush());
}

int VideoEditor::ClipAt(float time) const
{
    // A time between two frames matches no clip. After a split both halves hold the cut frame, and
    // the one earlier in the list wins.
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i]->FindFrameIndex(time) >= 0)
            return static_cast<int>(i);
    return -1;
}

bool VideoEditor::SplitAtCurrentTime()
{
    const int index = ClipAt(currentTime);
    if (index < 0) {
        UpdateTimeRange();
        return false;
    }
    // This refers to the clip object itself, not to the vector's slot, so it stays valid when
    // push_back reallocates.
    VideoObject& clip = *clips[static_cast<size_t>(index)];
    clips.push_back(clip.SplitOff(clip.FindFrameIndex(currentTime)));
    UpdateTimeRange();
    return true;
}

void VideoEditor::Clear()
{
    clips.clear();
    if (window != nullptr)
        window->SyncCurrentVideoObject();
}

bool VideoEditor::DeleteSelected()
{
    const auto selected = std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip->selected; });
    if (selected == clips.end())
        return false;
    // If the list held the last reference, the clip's destructor also deletes its preview
    // pictures.
    clips.erase(selected);
    // One picture a thirtieth of a second; the next clip starts on the last picture of the one before.
    constexpr float kFrameStep = 0.03333333f;
    float time = 0.f;
    for (const auto& clip : clips) {
        clip->frameTimes.clear();
        for (qsizetype i = 0; i < clip->frameFiles.size(); ++i) {
            clip->frameTimes.push_back(time);
            time += kFrameStep;
        }
        // Steps back from the time after the last picture: three pictures get 0, 0.033 and 0.067,
        // and the next clip starts at 0.067, not 0.1.
        if (!clip->frameTimes.empty())
            time = clip->frameTimes.back();
    }
    currentTime = 0.f;
    // The range first, so that the window shows the new end time with the frame.
    UpdateTimeRange();
    // UpdateTimeRange leaves the old range standing when the list is empty.
    if (clips.empty())
        startTime = endTime = 0.f;
    if (window != nullptr)
        window->SyncCurrentVideoObject();
    return true;
}

std::unique_ptr<VideoObject> VideoEditor::MergeForSave() const
{
    if (clips.empty())
        return nullptr;
    // Picture files are not carried over, since the merged take's destructor would delete files
    // the clips still use.
    auto merged = std::make_unique<VideoObject>(clips.front()->videoPath, clips.front()->recordArea);
    for (const auto& clip : clips) {
        merged->cameras.insert(merged->cameras.end(), clip->cameras.begin(), clip->cameras.end());
        merged->frameTimes.insert(merged->frameTimes.end(), clip->frameTimes.begin(), clip->frameTimes.end());
    }
    return merged;
}

} // namespace Velira
