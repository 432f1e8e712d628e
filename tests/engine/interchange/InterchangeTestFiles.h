#pragma once

#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"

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

// The animations of the kind on the main time line, in their order there.
template <typename Kind>
std::vector<Kind*> OnTheTimeLine()
{
    std::vector<Kind*> found;
    for (const Velira::AnimationInstance& instance : Velira::AnimationController::GetMainTimeLine().instances) {
        if (auto* animation = dynamic_cast<Kind*>(instance.animation))
            found.push_back(animation);
    }
    return found;
}

// Empties the main time line and resets its range and clock, when made and when gone.
class CleanTimeLine
{
public:
    CleanTimeLine() { Reset(); }
    ~CleanTimeLine() { Reset(); }
    CleanTimeLine(const CleanTimeLine&) = delete;
    CleanTimeLine& operator=(const CleanTimeLine&) = delete;

    static void Reset()
    {
        Velira::AnimationController::GetMainTimeLine().ClearAnimations();
        Velira::AnimationController::GetMainTimeLine().ResetTimeLine();
    }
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

// Sets the library's display unit for the scope of the object and puts the previous one back.
class DisplayUnit
{
public:
    explicit DisplayUnit(std::uint32_t unit) : before(Velira::Library::GetState().lengthUnit)
    {
        Velira::Library::GetState().lengthUnit = unit;
    }
    ~DisplayUnit() { Velira::Library::GetState().lengthUnit = before; }
    DisplayUnit(const DisplayUnit&) = delete;
    DisplayUnit& operator=(const DisplayUnit&) = delete;

private:
    std::uint32_t before;
};

} // namespace InterchangeTest
