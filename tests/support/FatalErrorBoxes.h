#pragma once

#include "engine/core/MessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <atomic>
#include <string>

namespace VeliraTest {

namespace detail_fatal_boxes {
inline std::atomic<int> expecting{0};
inline std::atomic<int> seen{0};
} // namespace detail_fatal_boxes

// A test that provokes the fatal error box on purpose (a failed consistency check: "Report and
// Quit", then the end of the program) says so with one of these: while one lives, such boxes are
// counted instead of failing the running test.
class ExpectFatalErrorBoxes
{
public:
    ExpectFatalErrorBoxes() : before(detail_fatal_boxes::seen.load()) { ++detail_fatal_boxes::expecting; }
    ~ExpectFatalErrorBoxes() { --detail_fatal_boxes::expecting; }
    ExpectFatalErrorBoxes(const ExpectFatalErrorBoxes&) = delete;
    ExpectFatalErrorBoxes& operator=(const ExpectFatalErrorBoxes&) = delete;

    // Fatal boxes shown since this object was made.
    int Count() const { return detail_fatal_boxes::seen.load() - before; }

private:
    int before;
};

// The source file and line a failed check's box names: the last check line of the bug report its
// log names ("vlAssert filePath = <path>, line = <line>"); an empty path without one.
struct FailedCheck
{
    std::string path;
    int line = 0;
};
inline FailedCheck FailedCheckOf(const Velira::MessageBoxRequest& request)
{
    FailedCheck check;
    QFile report(request.log);
    if (!report.open(QIODevice::ReadOnly))
        return check;
    static const QByteArray head = "vlAssert filePath = ";
    for (const QByteArray& line : report.readAll().split('\n')) {
        const qsizetype comma = line.lastIndexOf(", line = ");
        if (line.startsWith(head) && comma > 0) {
            check.path = line.mid(head.size(), comma - head.size()).toStdString();
            check.line = line.mid(comma + 9).toInt();
        }
    }
    return check;
}

// The line of the source file, numbered from 1; empty when the file has no such line.
inline std::string SourceLine(const std::string& path, int number)
{
    QFile file(QString::fromStdString(path));
    if (number < 1 || !file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    return number <= lines.size() ? lines[number - 1].toStdString() : std::string();
}

// Every message box service of the tests passes its boxes here: a fatal box that no
// ExpectFatalErrorBoxes expects fails the running test, so that an internal error never passes a
// test unseen.
inline void CheckFatalErrorBox(const Velira::MessageBoxRequest& request)
{
    if (request.boxType != Velira::MessageBoxType::ReportAndQuit)
        return;
    ++detail_fatal_boxes::seen;
    if (detail_fatal_boxes::expecting.load() > 0)
        return;
    // The box's log names the bug report; its last check line tells which check failed.
    std::string failedCheck;
    QFile report(request.log);
    if (report.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : report.readAll().split('\n'))
            if (line.startsWith("vlAssert"))
                failedCheck = line.toStdString();
    }
    ADD_FAILURE() << "unexpected fatal error box (a test that provokes one declares "
                     "VeliraTest::ExpectFatalErrorBoxes): "
                  << (failedCheck.empty() ? request.text.toStdString() : failedCheck);
}

} // namespace VeliraTest
