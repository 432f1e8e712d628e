#pragma once

#include "engine/core/VLProgressManager.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace InterchangeTest {

// A scratch folder for the files a test writes.
class Folder
{
public:
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
        file.write(bytes);
        return path;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};

inline std::vector<QString> ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    std::vector<QString> texts;
    for (const auto& shown : boxes.shown)
        texts.push_back(shown.request.text);
    return texts;
}

// Every progress report while it lives.
class ProgressReports
{
public:
    ProgressReports()
    {
        previous = Velira::VLProgressManager::InstallHandler(
            [this](const QString& text, int percentage) { reports.emplace_back(text, percentage); });
    }
    ~ProgressReports() { Velira::VLProgressManager::InstallHandler(previous); }
    ProgressReports(const ProgressReports&) = delete;
    ProgressReports& operator=(const ProgressReports&) = delete;

    std::vector<std::pair<QString, int>> reports;

private:
    Velira::VLProgressManager::Handler previous;
};

} // namespace InterchangeTest
