#pragma once

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <atomic>
#include <mutex>

namespace VeliraTest {

// A picture the program asks for and does not have is a fault, not a warning: Qt says so only in its
// log ("Could not create pixmap from ..." for a style sheet's url(), "Cannot open file ':...'" for a
// picture of the resources it cannot read), and the widget shows nothing where the picture belongs.
// The test mains of the widget tests install this check: such a message fails the running test,
// unless the test declares ExpectMissingPictures.
namespace detail_missing_pictures {
inline std::atomic<int> expecting{0};
inline std::atomic<int> seen{0};
inline QtMessageHandler previous = nullptr;
inline std::mutex mutex;
} // namespace detail_missing_pictures

inline bool IsMissingPictureMessage(const QString& message)
{
    return message.contains(QLatin1String("Could not create pixmap")) ||
           message.contains(QLatin1String("Cannot open file ':"));
}

// A test that shows a missing picture on purpose says so with one of these: while one lives, the
// messages are counted instead of failing the test.
class ExpectMissingPictures
{
public:
    ExpectMissingPictures() : before(detail_missing_pictures::seen.load()) { ++detail_missing_pictures::expecting; }
    ~ExpectMissingPictures() { --detail_missing_pictures::expecting; }
    ExpectMissingPictures(const ExpectMissingPictures&) = delete;
    ExpectMissingPictures& operator=(const ExpectMissingPictures&) = delete;

    // Messages about missing pictures since this object was made.
    int Count() const { return detail_missing_pictures::seen.load() - before; }

private:
    int before;
};

// Installs the check for the life of the object; every message goes on to the handler before it.
class FailOnMissingPictures
{
public:
    FailOnMissingPictures() { detail_missing_pictures::previous = qInstallMessageHandler(&Handle); }
    ~FailOnMissingPictures() { qInstallMessageHandler(detail_missing_pictures::previous); }
    FailOnMissingPictures(const FailOnMissingPictures&) = delete;
    FailOnMissingPictures& operator=(const FailOnMissingPictures&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && IsMissingPictureMessage(message)) {
            ++detail_missing_pictures::seen;
            if (detail_missing_pictures::expecting.load() == 0) {
                const std::lock_guard<std::mutex> lock(detail_missing_pictures::mutex);
                ADD_FAILURE() << "missing picture: " << message.toStdString();
            }
        }
        // Qt hands back its own default handler when none was installed before.
        if (detail_missing_pictures::previous != nullptr)
            detail_missing_pictures::previous(type, context, message);
    }
};

} // namespace VeliraTest
