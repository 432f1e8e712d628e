#pragma once

// What the tests of handed-over command lines share: a stand-in program for the test options to
// name, and the scene put back after a batch.
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>

#include <vector>

namespace hand_over_support {

// A shell script at path that runs the lines of body; true once it is written and may run.
inline bool WriteScript(const QString& path, const QString& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write((QStringLiteral("#!/bin/sh\n") + body).toUtf8()) < 0)
        return false;
    file.close();
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What a batch leaves in the scene put away: the avatars it loaded, the picture it left waiting and
// the simulation it started, so that the next test finds the scene without them.
inline void PutAwayBatch(Velira::View3DBase& view)
{
    std::vector<Velira::AvatarRoot*> roots;
    Velira::Library::GetAvatar().GetAvatarRoots(roots);
    for (Velira::AvatarRoot* root : roots)
        view.DeleteAvatar(root);
    Velira::Library::GetAvatar().ResetAvatar();
    view.batchImagePending = false;
    view.SetSimulation(false);
}

} // namespace hand_over_support
