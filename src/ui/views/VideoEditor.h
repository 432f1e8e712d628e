#pragma once

#include <memory>
#include <vector>

namespace Velira {

class DialogPreviewWindow;
class VideoObject;

// The clips of a recorded video in the preview window: the clips in play order, the time range they
// cover, the current time and the selected clip. A take starts as one clip; splitting cuts the clip
// under the current time in two, deleting removes the selected clip and lays the others end to end
// from time 0. Every change of the current time shows that frame in the window.
class VideoEditor
{
public:
    explicit VideoEditor(DialogPreviewWindow* window);
    ~VideoEditor();

    void AddClip(std::shared_ptr<VideoObject> clip);
    // Start time: the earliest first frame of the clips; end time: the latest last frame, a clip
    // without frames counting as 0 for both; the end is above 0 all the same (the smallest normal
    // float at least), so the time line always has a range. Both unchanged without clips.
    void UpdateTimeRange();
    // The clip at index; null without clips.
    VideoObject* GetVideoObject(int index) const;
    // Clears every clip's selection.
    void DeselectAll();
    // Sets the current time and shows its frame.
    void SetCurrentTime(float time);
    // The first clip with a frame at time, or -1.
    int ClipAt(float time) const;
    // Cuts the first clip with a frame at the current time at that frame: a new clip at the end of
    // the list takes that frame and the later ones. False when no clip has a frame there (the time
    // range is brought up to date all the same).
    bool SplitAtCurrentTime();
    // Removes every clip and tells the window.
    void Clear();
    // Removes the first selected clip and lays the others end to end from 0, one picture every
    // 0.03333333 s, each clip starting at the time of the previous clip's last frame (a clip without
    // pictures keeps no times); goes to time 0 and tells the window. False without a selected clip.
    bool DeleteSelected();
    // One take of all clips' cameras and times in list order, with the first clip's record area;
    // null without clips.
    std::unique_ptr<VideoObject> MergeForSave() const;

    const std::vector<std::shared_ptr<VideoObject>>& Clips() const { return clips; }

    float startTime = 0.f;
    float endTime = 0.f;
    float currentTime = 0.f;
    bool repeat = false;
    bool playing = false;

private:
    DialogPreviewWindow* window;
    std::vector<std::shared_ptr<VideoObject>> clips;
};

} // namespace Velira
