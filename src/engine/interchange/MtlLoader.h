#pragma once

#include "engine/interchange/MtlMaterial.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Velira {

// Reads the Wavefront material libraries an OBJ file names into MtlMaterial records: per material
// its name, the colours, opacity and shininess set on its material, and its four map texts.
// Several files append to one list. Nothing is shown to the user.
class MtlLoader
{
public:
    MtlLoader() = default;
    virtual ~MtlLoader() = default;

    // Reads one MTL file and appends its materials. loaded tells whether the file was read to its
    // end: a file that cannot be opened, or a colour, "Tf", "Ns", "d" or "Tr" line whose numbers
    // cannot be read, leaves it false (the materials read before such a line stay in the list).
    void Load(const QString& path);

    bool loaded = false;
    std::vector<MtlMaterial> materials;
};

// The picture files the map lines of the MTL file at path name, each once, as the textures made
// of them find them (Texture::ImageFileOf, relative to the MTL file's folder); names of no
// existing file are left out.
QStringList MaterialLibraryPictures(const QString& path);

// Copies the OBJ or MTL text file at from to the path to, line by line, with the files its lines
// name put under new names: a "mtllib" line (an OBJ file's) or a map line (an MTL file's) whose
// file, found as the readers find it from from's folder, is a key of renamed names that key's value
// instead; every other line is copied as it stands. False, with the cause, when from cannot be read
// or to cannot be written (to is then left as it was).
bool CopyRenamingNamedFiles(const QString& from, const QString& to, const std::map<QString, QString>& renamed,
                            QString* cause);

} // namespace Velira
