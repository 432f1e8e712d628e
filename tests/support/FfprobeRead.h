#pragma once

// What a person's player makes of a video file the program wrote, read by FFmpeg's own tools (the
// Debian package `ffmpeg`): ffprobe reads the first video stream's codec, frame size and rate and
// decodes its frames to count them, and ffmpeg decodes the whole file once more, so that a frame
// the decoder refuses shows in its log. A test that reads with it starts with
// VELIRA_REQUIRE_FFPROBE().
#include "support/OutsideReader.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

#include <ostream>

namespace VeliraTest {

inline bool HasFfprobe()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

// Skips the test where FFmpeg's tools are not installed; fails it on a CI run.
#define VELIRA_REQUIRE_FFPROBE()                                                                                       \
    VELIRA_REQUIRE_OUTSIDE_READER(VeliraTest::HasFfprobe(), "FFmpeg (the Debian package ffmpeg)")

// The first video stream as ffprobe and ffmpeg read it.
struct FfprobeVideo
{
    QString codec;    // the decoder's name, as "mpeg4"
    QString codecTag; // the file's four characters for it, as "XVID"
    int width = 0;
    int height = 0;
    double frameRate = 0.;   // the stream's rate, frames per second
    QString frameRateText;   // as ffprobe gives it, "30/1"
    int framesDecoded = 0;   // the frames ffprobe decoded (nb_read_frames)
    int framesInHeader = -1; // the frames the headers name (nb_frames); -1 where they name none
    double duration = -1.;   // seconds; -1 where ffprobe gives none
    // What ffprobe and ffmpeg wrote at their error level and how they ended: empty for a file
    // both read and decoded whole without a complaint.
    QString errors;
};

inline std::ostream& operator<<(std::ostream& out, const FfprobeVideo& video)
{
    return out << video.codec.toStdString() << " (" << video.codecTag.toStdString() << ") " << video.width << "x"
               << video.height << " at " << video.frameRateText.toStdString() << ", " << video.framesDecoded
               << " frames decoded, " << video.framesInHeader << " in the header, " << video.duration << " s"
               << (video.errors.isEmpty() ? QString() : QStringLiteral("; errors: ") + video.errors).toStdString();
}

namespace ffprobe_read_detail {

// Runs program with arguments; false, with why, when it did not finish or could not start.
inline bool Run(const QString& program, const QStringList& arguments, QByteArray& out, QByteArray& err, int& exitCode,
                QString& why)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForStarted(30000)) {
        why = program + QStringLiteral(" did not start");
        return false;
    }
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        why = program + QStringLiteral(" did not finish");
        return false;
    }
    out = process.readAllStandardOutput();
    err = process.readAllStandardError();
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

inline double Rate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return text.toDouble();
    const double below = parts[1].toDouble();
    return below == 0. ? 0. : parts[0].toDouble() / below;
}

} // namespace ffprobe_read_detail

// What ffprobe and ffmpeg read of the file's first video stream; false, with why saying what went
// wrong, where ffprobe finds no video stream in it or either tool cannot be run. Complaints of a
// file they read all the same go into the video's errors.
inline bool ReadVideoWithFfprobe(const QString& path, FfprobeVideo& video, QString& why)
{
    using namespace ffprobe_read_detail;
    video = {};
    QByteArray out;
    QByteArray err;
    int exitCode = 0;
    if (!Run(QStringLiteral("ffprobe"),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
              QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), path},
             out, err, exitCode, why))
        return false;
    QStringList errors;
    if (exitCode != 0)
        errors << QStringLiteral("ffprobe ended with %1").arg(exitCode);
    if (!err.trimmed().isEmpty())
        errors << QStringLiteral("ffprobe: ") + QString::fromUtf8(err.trimmed().right(3000));
    QJsonObject stream;
    for (const QJsonValue& value : QJsonDocument::fromJson(out).object().value(QStringLiteral("streams")).toArray())
        if (value.toObject().value(QStringLiteral("codec_type")).toString() == QStringLiteral("video")) {
            stream = value.toObject();
            break;
        }
    if (stream.isEmpty()) {
        why = QStringLiteral("ffprobe found no video stream: ") + errors.join(QStringLiteral("; ")) +
              QString::fromUtf8(out.left(2000));
        return false;
    }
    video.codec = stream.value(QStringLiteral("codec_name")).toString();
    video.codecTag = stream.value(QStringLiteral("codec_tag_string")).toString();
    video.width = stream.value(QStringLiteral("width")).toInt();
    video.height = stream.value(QStringLiteral("height")).toInt();
    video.frameRateText = stream.value(QStringLiteral("r_frame_rate")).toString();
    video.frameRate = Rate(video.frameRateText);
    // ffprobe gives its counts and times as strings.
    video.framesDecoded = stream.value(QStringLiteral("nb_read_frames")).toString().toInt();
    bool known = false;
    const int inHeader = stream.value(QStringLiteral("nb_frames")).toString().toInt(&known);
    video.framesInHeader = known ? inHeader : -1;
    const double duration = stream.value(QStringLiteral("duration")).toString().toDouble(&known);
    video.duration = known ? duration : -1.;

    // Every frame decoded once more, as a player plays the file through.
    if (!Run(QStringLiteral("ffmpeg"),
             {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
             out, err, exitCode, why))
        return false;
    if (exitCode != 0)
        errors << QStringLiteral("ffmpeg ended with %1").arg(exitCode);
    if (!err.trimmed().isEmpty())
        errors << QStringLiteral("ffmpeg: ") + QString::fromUtf8(err.trimmed().right(3000));
    video.errors = errors.join(QStringLiteral("; "));
    return true;
}

} // namespace VeliraTest
