/*
 * Keeps the library state shared by the whole process from leaking between project tests, and
 * builds a version 7 manifest text for them. The guard copies the state when it is made and writes
 * it back when it is destroyed, so it has to be made before the project load and outlive the
 * checks. The manifest function touches none of that state.
 */
#pragma once

#include "WindowlessScene.h"

#include "engine/cloth/SimulationProperties.h"
#include "engine/library/Library.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>

namespace SceneGraphTest {

// The library state a project load writes (link flags, last-loaded files, simulation settings):
// cleared for the test and put back afterwards.
class ProjectLibraryState
{
public:
    // The copies are taken in the initializers, before the body clears the flags. The files and
    // settings keep their values until a load changes them.
    ProjectLibraryState()
        : flags(Velira::Library::GetState().projectFlags), files(Velira::Library::GetState().currentFiles),
          settings(Velira::Library::GetSimulationSettings().ToRecord())
    {
        Velira::Library::GetState().projectFlags = {};
    }
    ~ProjectLibraryState()
    {
        Velira::Library::GetState().projectFlags = flags;
        Velira::Library::GetState().currentFiles = files;
        Velira::Library::GetSimulationSettings().ParseRecord(settings);
    }
    // A copy would write the saved state back a second time, at a moment the test does not expect.
    ProjectLibraryState(const ProjectLibraryState&) = delete;
    ProjectLibraryState& operator=(const ProjectLibraryState&) = delete;

private:
    decltype(Velira::Library::State::projectFlags) flags;
    decltype(Velira::Library::State::currentFiles) files;
    QByteArray settings;
};

// Version 7: one avatar, garment, scene props and animation, each with its link flag.
inline QByteArray Version7Manifest(const std::array<int, 4>& links, const QString& avatar, const QString& garment,
                                   const QString& animation)
{
    // Each arg call fills the lowest marker still left, so the calls must follow the order of the
    // text: avatar flag and name, garment flag and name, prop flag, animation flag and name.
    return QStringLiteral("OSW File Version: 7|^^|Avatar link: %1|^^|AvatarModel: %2|^^|Cloth link: %3|^^|"
                          "ClothModel: %4|^^|SceneProp link: %5|^^|ScenePropModel: NULL|^^|"
                          "ScenePropModelParameter: 1.0 0 0 1 2 0 0 0|^^|Animation link: %6|^^|Animation: %7|^^|"
                          "AnimationParameter: 1.0 0 1 2 0 0 0 0 30.0 1.0|^^|PointCacheShapeName: NULL|^^|")
        .arg(links[0])
        .arg(avatar)
        .arg(links[1])
        .arg(garment)
        .arg(links[2])
        .arg(links[3])
        .arg(animation)
        .toLocal8Bit();
}

} // namespace SceneGraphTest
