#pragma once

#include "engine/core/math/Matrix.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutex>
#include <QtCore/QPointer>

#include <vector>

class QTcpSocket;

namespace Velira {

// What the motion-capture connections last delivered: the last joint frame with its matrices and
// the last short frame with the connection it came on. The connections may run on threads of
// their own, so every member, and the program-wide joint matrices, are touched under the mutex.
class MotionCaptureServer
{
public:
    // A joint frame: bytes 0 to 2471 kept as received, an unsigned 16-bit joint count at 2472 and
    // from 2476 one 4 x 4 matrix a joint, 16 little-endian floats row after row.
    static constexpr qsizetype kJointFrameSize = 6424;
    static constexpr qsizetype kJointCountOffset = 2472;
    static constexpr qsizetype kMatricesOffset = 2476;
    static constexpr int kMaxJointCount = 61; // what fits in a frame
    static constexpr qsizetype kShortFrameSize = 48;

    // The joint matrices of a joint frame, each transposed from the sender's row-vector layout to
    // ours; false, with matrices untouched, for a joint count above what a frame holds.
    static bool ReadJointMatrices(const char* frame, std::vector<Matrix4>& matrices);

    // Keeps a whole joint frame and makes its matrices the program's joint matrices.
    void TakeJointFrame(const QByteArray& frame, const std::vector<Matrix4>& matrices);
    void SetShortFrameSender(QTcpSocket* socket);
    void TakeShortFrame(const QByteArray& frame);

    QByteArray GetJointFrame();
    QByteArray GetShortFrame();
    QTcpSocket* GetShortFrameSender();
    // A copy of the program-wide joint matrices of the last joint frame.
    std::vector<Matrix4> GetJointMatrices();

private:
    QMutex mutex;
    QByteArray jointFrame;
    QByteArray shortFrame;
    QPointer<QTcpSocket> shortFrameSender; // cleared when that connection goes
};

} // namespace Velira
