#pragma once

#include <QtCore/QString>

#include <memory>

class QImage;

namespace Velira {

// A video file written frame by frame through the machine's video encoders: frames of one fixed
// size, in colour, at a fixed rate. Open fails when no encoder for the four-character code is
// installed or the file cannot be made. The frames go into a new file beside the path, which
// replaces what stood there only when Close puts it in place.
class VideoFileWriter
{
public:
    VideoFileWriter();
    ~VideoFileWriter();
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;

    // fourcc: the encoder's four characters, as "xvid".
    bool Open(const QString& path, const char (&fourcc)[5], double framesPerSecond, int width, int height);
    bool IsOpen() const;
    // One frame; an image of another size is scaled to the frame size. False when none is open.
    bool Write(const QImage& image);
    // Finishes the file and puts it in place; false (with Error) when that failed, and when none is
    // open.
    bool Close();
    // Drops the unfinished file: what stood at the path stays.
    void Discard();
    // Why the file could not be made or put in place, in a sentence for the user.
    QString Error() const { return error; }

private:
    struct Writer;
    std::unique_ptr<Writer> writer;
    QString error;
    int frameWidth = 0;
    int frameHeight = 0;
};

} // namespace Velira
