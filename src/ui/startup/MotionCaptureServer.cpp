/*
 * Decodes the joint matrices of a binary frame and holds the last values handed in, under one
 * mutex. Each new value replaces the one before; nothing is queued. Frames and matrices are
 * returned as copies, so a reader can use them after the lock is released.
 */
#include "ui/startup/MotionCaptureServer.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpSocket>

#include <cstring>

namespace Velira {

namespace {

// The joints of the tracked body as the last joint frame gave them.
std::vector<Matrix4>& ProgramJointMatrices()
{
    static std::vector<Matrix4> matrices;
    return matrices;
}

float FloatAt(const char* bytes)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

// No length is passed, so frame must reach kMatricesOffset + 64 * count bytes. A refused count
// leaves matrices as it was.
bool MotionCaptureServer::ReadJointMatrices(const char* frame, std::vector<Matrix4>& matrices)
{
    const int count = qFromLittleEndian<quint16>(frame + kJointCountOffset);
    if (count > kMaxJointCount)
        return false;
    matrices.assign(static_cast<std::size_t>(count), Matrix4());
    for (int i = 0; i < count; ++i) {
        const char* joint = frame + kMatricesOffset + 64 * i;
        // The float's place in its group of four becomes the first index: for i = 2, r = 1, k = 3
        // the one 128 + 28 = 156 bytes past kMatricesOffset goes to (3, 1).
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 4; ++k)
                matrices[static_cast<std::size_t>(i)](k, r) = FloatAt(joint + 4 * (4 * r + k));
        }
    }
    return true;
}

void MotionCaptureServer::TakeJointFrame(const QByteArray& frame, const std::vector<Matrix4>& matrices)
{
    // Both change under one lock, yet a reader fetching them in two calls can get them from
    // different updates.
    QMutexLocker lock(&mutex);
    jointFrame = frame;
    ProgramJointMatrices() = matrices;
}

void MotionCaptureServer::SetShortFrameSender(QTcpSocket* socket)
{
    QMutexLocker lock(&mutex);
    shortFrameSender = socket;
}

void MotionCaptureServer::TakeShortFrame(const QByteArray& frame)
{
    QMutexLocker lock(&mutex);
    shortFrame = frame;
}

QByteArray MotionCaptureServer::GetJointFrame()
{
    QMutexLocker lock(&mutex);
    return jointFrame;
}

QByteArray MotionCaptureServer::GetShortFrame()
{
    QMutexLocker lock(&mutex);
    return shortFrame;
}

QTcpSocket* MotionCaptureServer::GetShortFrameSender()
{
    QMutexLocker lock(&mutex);
    return shortFrameSender.data();
}

std::vector<Matrix4> MotionCaptureServer::GetJointMatrices()
{
    QMutexLocker lock(&mutex);
    return ProgramJointMatrices();
}

} // namespace Velira
