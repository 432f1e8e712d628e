/*
 * Writes shapes as OBJ text with MTL materials and, on request, a metadata XML file: as one set of
 * files, as one OBJ file per animation frame, or packed into an archive. ExportObj leads: it poses
 * the scene, WriteObjFile builds the index maps and sends the shapes through ObjWriter, and the
 * materials follow, once for each colorway. The texture ranges noted while the OBJ text is written
 * are read again for the metadata, so that file comes after the mesh. Failures travel up as false,
 * with the text for the user in the failure string.
 */
#include "engine/project/ObjExport.h"

#include "engine/project/KeptDrape.h"
#include "engine/project/PosedBody.h"
#include "platform/ReplacingFile.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/library/Library.h"
#include "engine/material/ColorWay.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/SeamLinePair.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Velira::ObjExport {

namespace {

// The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no translation
// and gives the source text back.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ObjExport", text);
}

// The failure of one file: which one, then why.
bool Failed(QString* failure, const QString& path, const QString& cause)
{
    if (failure != nullptr)
        *failure = Tr(QT_TRANSLATE_NOOP("ObjExport", "Failed to export %1.")).arg(QDir::toNativeSeparators(path)) +
                   QLatin1Char('\n') + cause;
    // The constant false lets a caller report and give up in one expression, as in "file.Commit()
    // || Failed(...)".
    return false;
}

// Commits the file; false with the failure when anything written to it failed.
bool Finished(ReplacingFile& file, QString* failure)
{
    return file.Commit() || Failed(failure, file.Target(), file.Error());
}

// Null when there is no shape behind it or its pattern element is not a Pattern. ObjWriter takes
// null to mean that the general shape writers apply instead of the cloth ones.
const Pattern* PieceOf(const MatShape& shape)
{
    return shape.shape != nullptr ? dynamic_cast<const Pattern*>(shape.shape->GetPatternElement()) : nullptr;
}

// Only the first material mesh is looked at; a shape without meshes counts as no overlay.
bool IsPrintOverlay(const MatShape& shape)
{
    return !shape.matMeshes.empty() && dynamic_cast<const PrintOverlayMatMesh*>(shape.matMeshes[0]) != nullptr;
}

// The file's base name up to its first ".", in the file's folder.
QString BesideWithBase(const QString& path, const QString& tail)
{
    // "out/dress.v2.obj" with the tail "_0.mtl" gives "out/dress_0.mtl": everything from the first
    // dot on is dropped, not just the last suffix.
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.fileName().section(QLatin1Char('.'), 0, 0) + tail;
}

// The running record counts of one OBJ file.
struct Counts
{
    // OBJ numbers each kind of record through the whole file, so these counts are also what the
    // next shape's own indices have to be shifted by.
    std::uint32_t vertices = 0;
    std::uint32_t normals = 0;
    std::uint32_t texCoords = 0;
};

// Writes the records of one shape, kind by kind, and remembers where each kind began. A shape's
// faces may be written only after its vertices, normals and texture coordinates, but other shapes'
// records may come in between. It keeps references to the option and the maps, which must outlive
// it.
class ObjWriter
{
public:
    ObjWriter(FILE* file, const MeshExportOption& option, IndexMaps& maps, bool thick)
        : file(file), option(option), maps(maps), thick(thick), flipped(IsWindingFlipped(option))
    {}

    void WriteVertices(const MatShape& shape, Counts& counts)
    {
        // Taken before the count grows: when the shapes so far wrote 100 vertices, this one gets
        // the offset 100.
        offsets[&shape].vertices = counts.vertices;
        counts.vertices += PieceOf(shape) != nullptr
                               ? MeshExport::WriteObjVertices(shape, file, maps.writtenVertex, option)
                               : MeshExport::WriteObjShapeVertices(shape, file, option);
    }
    void WriteNormals(const MatShape& shape, Counts& counts)
    {
        offsets[&shape].normals = counts.normals;
        counts.normals += PieceOf(shape) != nullptr
                              ? MeshExport::WriteObjNormals(shape, file, maps.exportNormals, maps.writtenVertex, option)
                              : MeshExport::WriteObjShapeNormals(shape, file, option);
    }
    void WriteTexCoords(const MatShape& shape, Counts& counts)
    {
        offsets[&shape].texCoords = counts.texCoords;
        const Pattern* piece = PieceOf(shape);
        if (piece == nullptr) {
            counts.texCoords += MeshExport::WriteObjShapeTexCoords(shape, file);
            return;
        }
        // The offset and the end bound the piece's texture coordinates as a half-open range: with
        // 300 written before and 120 by this piece, they are 300 and 420. They are kept by pattern
        // index, not by shape, because the cloth faces and the metadata look them up that way.
        maps.textureOffset[piece->patternIndex] = qint32(counts.texCoords);
        counts.texCoords += MeshExport::WriteObjTexCoords(shape, file, option);
        maps.textureEnd[piece->patternIndex] = qint32(counts.texCoords);
    }
    void WriteFaces(const MatShape& shape, bool sectioned)
    {
        const Pattern* piece = PieceOf(shape);
        const bool button = dynamic_cast<const ButtonHead*>(piece) != nullptr;
        // Without thick display, pieces and buttons both take the cloth faces. With it, a piece
        // takes the faces of its render shape, and a button does so only in the sectioned layout;
        // in the shape-by-shape layout a button keeps the cloth faces.
        const bool clothFaces = piece != nullptr && (button ? !(thick && sectioned) : !thick);
        if (clothFaces) {
            MeshExport::WriteObjFaces(shape, file, maps.vertexIndex, maps.textureOffset, flipped, option);
            return;
        }
        // The lookup would make an entry of zeros for a shape whose records were not written
        // first, and its faces would then point at the start of the file.
        const Counts& at = offsets[&shape];
        MeshExport::WriteObjShapeFaces(shape, file, int(at.vertices), int(at.normals), int(at.texCoords), option,
                                       flipped, IsPrintOverlay(shape), option.singleObject);
    }

private:
    FILE* file;
    const MeshExportOption& option;
    IndexMaps& maps;
    bool thick;
    bool flipped;
    std::map<const MatShape*, Counts> offsets;
};

} // namespace

// True when the chosen axes mirror the mesh, in which case the faces need the opposite winding to
// keep their outer side.
bool IsWindingFlipped(const MeshExportOption& option)
{
    // This is the parity of the axis order. X, Y, Z and the two rotations (1, 2, 0) and (2, 0, 1)
    // are even and give false; swapping two axes, as in (0, 2, 1) or (1, 0, 2), is odd and gives
    // true.
    bool flip =
        option.axisX == 0 ? !(option.axisY == 1 && option.axisZ == 2) : (option.axisY == 1 || option.axisZ == 2);
    // Each inverted axis mirrors once more, so two inversions cancel out, and one inversion
    // together with a swap of two axes gives no flip.
    for (const bool inverted : {option.invertX, option.invertY, option.invertZ})
        flip = flip != inverted;
    return flip;
}

// The frame index counts from 0 and the number in the name from 1: "walk.obj" at index 0 becomes
// "walk_0000001.obj". The last four characters are taken as the suffix, so the path must end in a
// dot and three letters.
QString SequenceFileName(const QString& path, int frameIndex)
{
    const QString number = QString::number(frameIndex + 1);
    const QString frame = QLatin1Char('_') + number.rightJustified(7, QLatin1Char('0'));
    return path.left(path.size() - 4) + frame + path.right(4);
}

// Gives each material once, however many meshes share it. The order is that of the set, by
// address, so it carries no meaning and can differ from run to run.
void CollectExportMaterials(const std::vector<MatShape*>& shapes, std::vector<Material*>& materials)
{
    materials.clear();
    std::set<Material*> distinct;
    const auto take = [&distinct](const MatShape& shape) {
        for (const MatMesh* mesh : shape.matMeshes) {
            if (vlAssert(mesh != nullptr && mesh->material != nullptr, __FILE__, __LINE__))
                distinct.insert(mesh->material);
        }
    };
    for (const MatShape* shape : shapes) {
        if (shape == nullptr)
            continue;
        const auto* button = dynamic_cast<const ButtonHead*>(PieceOf(*shape));
        const auto* style = button != nullptr ? dynamic_cast<const ButtonHeadStyle*>(button->style) : nullptr;
        // A button gives the materials of its style's head mesh in place of its own shape's;
        // without a style or a head mesh it adds none.
        if (button != nullptr) {
            if (style != nullptr && style->headMesh != nullptr)
                take(*style->headMesh);
            continue;
        }
        take(*shape);
    }
    materials.assign(distinct.begin(), distinct.end());
}

// The temporary folder's path is cleaned here because the call operator compares it as text with
// cleaned picture paths.
PicturesBeside::PicturesBeside(const QString& mtlPath)
    : folder(QFileInfo(mtlPath).absolutePath()), temporary(QDir::cleanPath(GetTemporaryFolderPath()))
{}

// Gives the path an MTL file should name for a picture. One outside the temporary folder keeps its
// path; one inside is copied beside the MTL file, since the folder's content does not last. After
// a failed copy the old path comes back, the first cause stays in failure, and WriteMtlFile gives
// up its file because of it.
QString PicturesBeside::operator()(const QString& picture)
{
    // The slash added to the folder keeps a neighbour out: with "/tmp/a" as the folder,
    // "/tmp/ab/x.png" does not match.
    if (temporary.isEmpty() || picture.isEmpty() ||
        !QDir::cleanPath(QFileInfo(picture).absoluteFilePath()).startsWith(temporary + QLatin1Char('/')))
        return picture;
    // A picture shared by several materials or colorways is copied once and named alike each time.
    if (const auto kept = copies.find(picture); kept != copies.end())
        return kept->second;
    const auto failed = [this, &picture](const QString& cause) {
        if (failure.isEmpty())
            failure = Tr(QT_TRANSLATE_NOOP("ObjExport", "The picture %1 could not be copied beside it: %2"))
                          .arg(QDir::toNativeSeparators(picture), cause);
        return picture;
    };
    // A picture that is not there any more has nothing to keep: named as it was, like any missing one.
    QFile source(picture);
    if (!source.exists())
        return picture;
    if (!source.open(QIODevice::ReadOnly))
        return failed(source.errorString());
    const QByteArray bytes = source.readAll();
    const QFileInfo info(picture);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Tries "print.png", then "print_2.png", "print_3.png" and so on, until a name is free or its
    // file holds these very bytes. A file that cannot be opened counts as a different one and is
    // passed over.
    for (int n = 1;; ++n) {
        const QString target = folder + QLatin1Char('/') + info.completeBaseName() +
                               (n == 1 ? QString() : QStringLiteral("_%1").arg(n)) + suffix;
        QFile there(target);
        if (there.exists()) {
            // A file of that name is the person's own unless it is this very picture.
            if (!there.open(QIODevice::ReadOnly) || there.readAll() != bytes)
                continue;
            copies[picture] = target;
            return target;
        }
        // QSaveFile puts the copy at its name only on commit, so a write that fails leaves no half
        // picture there.
        QSaveFile copy(target);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
            return failed(copy.errorString());
        copies[picture] = target;
        // Only a copy made here is listed; a file found with the same bytes was not written by
        // this export.
        written << target;
        return target;
    }
}

bool WriteMtlFile(const QString& path, const std::vector<Material*>& materials, std::set<QString>& textures,
                  const MeshExportOption& option, QString* failure, PicturesBeside* beside)
{
    ReplacingFile file(path);
    if (!file.Open())
        return Failed(failure, path, file.Error());
    std::fputs("# Velira MTL exporter 1.0\n", file.Stream());
    MtlExportOptions mtl;
    mtl.omitAmbient = option.excludeAmbient;
    mtl.combineColour = option.diffuseCombined;
    mtl.fileNamesOnly = option.zipWithTextures;
    mtl.bumpOutput = option.writeBumpMaps;
    mtl.extraSpecularMaps = option.includeSpecularMaps;
    mtl.extraOpacityMaps = option.includeOpacityMaps;
    // Passed by reference, because the function object would otherwise hold a copy, and the
    // copies, the written list and the failure noted there would never reach the caller.
    if (beside != nullptr)
        mtl.placePicture = std::ref(*beside);
    for (const Material* material : materials)
        material->WriteMtl(file.Stream(), textures, mtl);
    // An MTL file naming a picture that goes with the program is not written.
    if (beside != nullptr && !beside->failure.isEmpty())
        file.Fail(beside->failure);
    return Finished(file, failure);
}

// Pairs a colorway index with its file, -1 standing for the colorway that is current. With two
// colorways "dress.mtl" gives (-1, "dress.mtl"), (0, "dress_0.mtl") and (1, "dress_1.mtl").
// PlannedFiles uses the same list, so the names announced and the names written agree.
std::vector<std::pair<int, QString>> MtlFilePaths(const QString& mtlPath)
{
    // The file the OBJ names holds the current colorway's materials; each colorway has its own file
    // as well, the current one among them, so that a reader going through "_0", "_1"... meets
    // every colorway and finds no gap.
    std::vector<std::pair<int, QString>> paths{{-1, mtlPath}};
    const int colorways = int(Library::GetMaterialStore().GetColorways().m_Coordinations.size());
    for (int i = 0; i < colorways; ++i)
        paths.emplace_back(i, BesideWithBase(mtlPath, QStringLiteral("_%1.mtl").arg(i)));
    return paths;
}

bool WriteMtlFiles(const QString& mtlPath, std::set<QString>& textures, QStringList& written,
                   const MeshExportOption& option, QString* failure)
{
    IMaterialLibrary& store = Library::GetMaterialStore();
    const int current = store.GetCurrentColorwayIndex();
    bool switched = false;
    bool ok = true;
    std::vector<Material*> materials;
    // Packed, the pictures go into the archive beside the files that name them.
    PicturesBeside beside(mtlPath);
    for (const auto& [colorway, path] : MtlFilePaths(mtlPath)) {
        // The -1 entry comes first in the list, before any switch, and so is written with the
        // colorway the user has set.
        if (colorway >= 0) {
            Library::SetCurrentColorway(colorway, false, false);
            switched = true;
        }
        // Collected anew in each round, after the switch, so that the list holds the materials the
        // meshes have with that colorway.
        CollectExportMaterials(option.objects, materials);
        ok = WriteMtlFile(path, materials, textures, option, failure, option.zipWithTextures ? nullptr : &beside);
        // Taken over before the result is looked at: the pictures are on disk even when their MTL
        // file failed. The list is then emptied so that the next round does not report them twice.
        written << beside.written;
        beside.written.clear();
        if (!ok)
            break;
        written.append(path);
    }
    // The loop is left by break and not by return, so the user's colorway comes back after a
    // failure too.
    if (switched)
        Library::SetCurrentColorway(current, false, false);
    return ok;
}

// Writes one OBJ file and, when asked for, its metadata. metaDataObjPath is given when the OBJ
// file is written somewhere other than where it belongs; the metadata is then placed and named
// after that path.
bool WriteObjFile(const QString& path, const QString& mtlFileName, const MeshExportOption& option, QString* failure,
                  QStringList* written, const QString& metaDataObjPath)
{
    ReplacingFile file(path);
    if (!file.Open())
        return Failed(failure, path, file.Error());
    std::fputs("# Velira OBJ exporter 1.2\n", file.Stream());
    std::fprintf(file.Stream(), "mtllib %s\n", mtlFileName.toUtf8().constData());

    IndexMaps maps;
    ClothController* cloth = ClothController::Current();
    // The maps must be filled before the first record, since the vertex, normal and face writers
    // read them. Without a cloth controller they stay empty and no metadata is written.
    if (cloth != nullptr) {
        std::vector<Pattern*> pieces;
        cloth->GetPatternsOfShapes(option.objects, pieces);
        cloth->BuildExportVertexMap(pieces, maps.vertexIndex, maps.writtenVertex, option.weldType);
        cloth->ComputeExportNormals(pieces, maps.exportNormals);
    }
    const bool thick = cloth != nullptr && cloth->displayMode == 0;
    ObjWriter writer(file.Stream(), option, maps, thick);
    Counts counts;
    // Two shapes A and B are written either as all records of A and then all of B, or, when welded
    // or made one object, as the vertices of both, the normals of both, the texture coordinates of
    // both and then the faces. The offsets kept by the writer make the indices right in either
    // layout.
    const bool sectioned = option.weldType != 0 || option.singleObject;
    if (!sectioned) {
        for (const MatShape* shape : option.objects) {
            if (shape == nullptr)
                continue;
            writer.WriteVertices(*shape, counts);
            writer.WriteNormals(*shape, counts);
            writer.WriteTexCoords(*shape, counts);
            writer.WriteFaces(*shape, false);
        }
    } else {
        for (const MatShape* shape : option.objects)
            if (shape != nullptr)
                writer.WriteVertices(*shape, counts);
        for (const MatShape* shape : option.objects)
            if (shape != nullptr)
                writer.WriteNormals(*shape, counts);
        for (const MatShape* shape : option.objects)
            if (shape != nullptr)
                writer.WriteTexCoords(*shape, counts);
        for (const MatShape* shape : option.objects)
            if (shape != nullptr)
                writer.WriteFaces(*shape, true);
    }
    if (option.includeInternalShapes && cloth != nullptr) {
        // The curves of the pieces come after the mesh, so their vertices are numbered on from
        // those already in the file.
        qint32 vertexCount = qint32(counts.vertices);
        for (const MatShape* shape : option.objects)
            if (shape != nullptr && PieceOf(*shape) != nullptr)
                MeshExport::WriteObjCurves(*shape, file.Stream(), vertexCount, option);
    }
    // The OBJ file is put in place before the metadata is begun, so a mesh that failed gets no
    // metadata. When only the metadata fails, the result is false but the OBJ file stays and
    // remains listed.
    bool ok = Finished(file, failure);
    if (ok && written != nullptr)
        written->append(path);
    if (ok && option.saveMetaData && cloth != nullptr) {
        const QString metaDataFor = metaDataObjPath.isEmpty() ? path : metaDataObjPath;
        ok = WriteObjMetaData(metaDataFor, option.objects, maps, thick, failure);
        if (ok && written != nullptr)
            written->append(MetaDataPath(metaDataFor));
    }
    // Comes after the last use of the maps, which hold the texture ranges by pattern index, and
    // runs whether or not the writing succeeded.
    if (cloth != nullptr)
        cloth->UpdatePatternIndices();
    return ok;
}

// A list that holds nothing but null entries counts as empty.
bool HasSomethingToExport(const MeshExportOption& option)
{
    return std::any_of(option.objects.begin(), option.objects.end(),
                       [](const MatShape* shape) { return shape != nullptr; });
}

// Names the files an export with the same arguments would write, without writing them, so its
// cases have to follow those of ExportObj. Frames 0 to 2 with metadata give three OBJ and three
// XML files, then the MTL files. Packing counts only without an animation. Copied pictures are not
// listed, as their names are settled during the writing.
QStringList PlannedFiles(const QString& path, DeformableBodyAnimation* animation, int first, int last,
                         const MeshExportOption& option)
{
    QStringList files;
    const QString mtlPath = ReplaceFileSuffix(path, QStringLiteral("mtl"));
    const bool metaData = option.saveMetaData && ClothController::Current() != nullptr;
    if (animation == nullptr && option.zipWithTextures) {
        files << ReplaceFileSuffix(path, QStringLiteral("zip"));
        if (metaData)
            files << MetaDataPath(ReplaceFileSuffix(path, QStringLiteral("obj")));
        return files;
    }
    const auto add = [&](const QString& objPath) {
        files << objPath;
        if (metaData)
            files << MetaDataPath(objPath);
    };
    if (animation != nullptr) {
        for (int i = first; i <= last; ++i)
            add(SequenceFileName(path, i));
    } else {
        add(path);
    }
    for (const auto& entry : MtlFilePaths(mtlPath))
        files << entry.second;
    return files;
}

bool WriteObjAndMaterials(const QString& objPath, const QString& mtlPath, const MeshExportOption& option,
                          ExportOutcome& outcome)
{
    // The progress names the materials once the OBJ file is done.
    const auto materialsNext = [] {
        // Returns true only so that it can stand in the chain of conditions, between the finished
        // OBJ file and the materials.
        VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("ObjExport", "Exporting MTL")), 90);
        return true;
    };
    if (!option.zipWithTextures) {
        std::set<QString> textures;
        return WriteObjFile(objPath, QFileInfo(mtlPath).fileName(), option, &outcome.failure, &outcome.written) &&
               materialsNext() && WriteMtlFiles(mtlPath, textures, outcome.written, option, &outcome.failure);
    }
    // Packed: the OBJ and MTL files go into a scratch folder and only the archive beside the named
    // file, so that nothing else in that folder is written or removed; the archive holds the mesh
    // and its materials, and the metadata file lies beside it, where a tool that reads it looks.
    const QString archivePath = ReplaceFileSuffix(objPath, QStringLiteral("zip"));
    QString folder;
    if (!GetNewTemporaryFolder(folder))
        return Failed(&outcome.failure, archivePath,
                      Tr(QT_TRANSLATE_NOOP("ObjExport", "No temporary folder could be made for its files.")));
    const QString stagedObj = folder + QLatin1Char('/') + QFileInfo(objPath).fileName();
    const QString stagedMtl = folder + QLatin1Char('/') + QFileInfo(mtlPath).fileName();
    std::set<QString> textures;
    QStringList staged;
    QString zipFailure;
    // The mesh goes into the scratch folder, but the last argument names the metadata after the
    // real path, so that file is written straight to its final place.
    bool ok = WriteObjFile(stagedObj, QFileInfo(mtlPath).fileName(), option, &outcome.failure, &staged, objPath);
    // The metadata file is already in place, so it moves to the files reported, even if a later
    // step fails, and is kept out of the list to be packed.
    if (staged.removeOne(MetaDataPath(objPath)))
        outcome.written.append(MetaDataPath(objPath));
    ok = ok && materialsNext() && WriteMtlFiles(stagedMtl, textures, staged, option, &outcome.failure);
    if (ok) {
        // The archive call takes the OBJ file as an argument of its own, so it must not be in the
        // list as well.
        staged.removeOne(stagedObj);
        ok = ZipExportFiles(archivePath, stagedObj, staged, textures, &zipFailure) ||
             Failed(&outcome.failure, archivePath, zipFailure);
    }
    // Reached after success and failure alike, and only once the archive has been made from the
    // folder's files.
    RemovePath(folder);
    if (ok)
        outcome.written.append(archivePath);
    return ok;
}

// Runs the whole export and answers through the outcome: nothingToExport when no shape is given,
// otherwise the files written and, after a failure, its text. Files finished before a failure stay
// listed. The frames first to last are both included.
ExportOutcome ExportObj(const QString& path, DeformableBodyAnimation* animation, int first, int last,
                        const MeshExportOption& option, Transformer3D* sceneRoot)
{
    ExportOutcome outcome;
    if (!HasSomethingToExport(option)) {
        outcome.nothingToExport = true;
        return outcome;
    }
    VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("ObjExport", "Exporting OBJ")), 0);
    const QString mtlPath = ReplaceFileSuffix(path, QStringLiteral("mtl"));
    const QString mtlName = QFileInfo(mtlPath).fileName();
    // Brings the world matrices up to date before any shape is written.
    if (sceneRoot != nullptr)
        sceneRoot->UpdateWorldRecursive(sceneRoot->GetParentWorldMatrix());
    bool ok = true;
    if (animation != nullptr) {
        // This object and the body below last until the end of the branch, past the writing of the
        // materials, and are destroyed in reverse order, the body first.
        const KeptDrape drape;
        // The avatars written beside the garment stand at each frame as the time line has them
        // then: the recording's time is the time line's.
        PosedBody body;
        // The seconds of one frame, 1/30 at a rate of 30; a rate of 0 is taken as 1 to avoid a
        // division by zero.
        const float step = 1.f / float(std::max<std::uint32_t>(1, animation->GetFrameRate()));
        for (int i = first; i <= last && ok; ++i) {
            const QString framePath = SequenceFileName(path, i);
            // The frames share the first 90 percent: with frames 10 to 19, frame 14 shows 4 * 90 /
            // 10 = 36. The rest is left for the materials.
            VLProgressManager::SetProgress((i - first) * 90 / std::max(1, last - first + 1));
            // An index without a recorded time still gets its file, in the pose applied last, so
            // the numbering has no gap.
            if (i >= 0 && std::size_t(i) < animation->frameTimes.size()) {
                AnimationPass pass;
                pass.evenWhileSimulated = true;
                animation->ApplyAtTime(animation->frameTimes[std::size_t(i)], step, pass);
                body.PoseAt(animation->frameTimes[std::size_t(i)], step);
                if (sceneRoot != nullptr)
                    sceneRoot->UpdateWorldRecursive(sceneRoot->GetParentWorldMatrix());
            }
            ok = WriteObjFile(framePath, mtlName, option, &outcome.failure, &outcome.written);
        }
        // Every frame's OBJ file names the same MTL file, so the materials are written once, after
        // the last frame.
        VLProgressManager::SetProgress(Tr(QT_TRANSLATE_NOOP("ObjExport", "Exporting MTL")), 90);
        std::set<QString> textures;
        if (ok)
            WriteMtlFiles(mtlPath, textures, outcome.written, option, &outcome.failure);
    } else {
        VLProgressManager::SetProgress(90);
        // The path may carry the archive's suffix here, while the mesh inside the archive has to
        // be named as an OBJ file.
        const QString objPath = option.zipWithTextures ? ReplaceFileSuffix(path, QStringLiteral("obj")) : path;
        WriteObjAndMaterials(objPath, mtlPath, option, outcome);
    }

    // The names the files hold otherwise: a line break in a name would have started a record.
    std::vector<Material*> materials;
    CollectExportMaterials(option.objects, materials);
    QStringList names;
    for (const MatShape* shape : option.objects)
        if (shape != nullptr)
            names << shape->GetName();
    for (const Material* material : materials)
        names << material->GetName();
    QStringList changed;
    for (const QString& name : names) {
        bool replaced = false;
        const QString single = SingleLineText(name, QLatin1Char('_'), &replaced);
        // Two names that become the same text, such as "a" and "b" parted by different control
        // characters, are listed once as "a_b".
        if (replaced && !changed.contains(single))
            changed << single;
    }
    if (!changed.isEmpty() && !outcome.written.isEmpty())
        ShowMessage(Tr(QT_TRANSLATE_NOOP("ObjExport", "Some names hold line breaks or other control characters, "
                                                      "which a line of an OBJ file cannot hold; they are written "
                                                      "with _ in their place:\n")) +
                    changed.join(QLatin1Char('\n')));
    return outcome;
}

// "out/dress.obj" gives "out/dress_meta_data.xml".
QString MetaDataPath(const QString& objPath)
{
    return BesideWithBase(objPath, QStringLiteral("_meta_data.xml"));
}

// The maps must be those of the OBJ file just written for these shapes, since the metadata refers
// to that file's vertices and texture coordinates.
bool WriteObjMetaData(const QString& objPath, const std::vector<MatShape*>& shapes, const IndexMaps& maps,
                      bool thickDisplay, QString* failure)
{
    const QString path = MetaDataPath(objPath);
    ReplacingFile file(path);
    if (!file.Open())
        return Failed(failure, path, file.Error());
    QXmlStreamWriter writer(file.Device());
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("MetaData"));
    writer.writeAttribute(QStringLiteral("Version"), QString::number(1));
    writer.writeAttribute(QStringLiteral("ObjFileName"), QFileInfo(objPath).fileName());

    // Filled while the fabrics are written and read when the meshes are, which is why the property
    // list has to come first.
    std::map<const Fabric*, QString> names;
    QStringList written;
    writer.writeStartElement(QStringLiteral("PhysicalPropertyList"));
    const FabricLibrary& fabrics = Library::GetShownFabrics();
    for (std::size_t i = 0; i < fabrics.size(); ++i) {
        if (vlAssert(fabrics[i] != nullptr, __FILE__, __LINE__))
            fabrics[i]->WritePhysicalPropertyXml(writer, names, written);
    }
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("MeshList"));
    for (const MatShape* shape : shapes) {
        if (shape != nullptr)
            MeshExport::WriteMetaDataXml(*shape, writer, maps.textureOffset, maps.textureEnd, maps.vertexIndex, names,
                                         thickDisplay);
    }
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("SeamLinePairList"));
    // Without a cloth controller the element is still written, with no pairs in it.
    if (ClothController* cloth = ClothController::Current()) {
        const SeamLine::WeldedVertexMap welded(maps.vertexIndex.begin(), maps.vertexIndex.end());
        const SeamLine::VertexOffsetMap offsets(maps.textureOffset.begin(), maps.textureOffset.end());
        for (const SeamLinePair* pair : *cloth->GetSeamLinePairs()) {
            if (pair != nullptr)
                pair->WriteXml(writer, welded, offsets, thickDisplay);
        }
    }
    writer.writeEndElement();
    // Closes the MetaData root; the call before it closed the seam-line pair list.
    writer.writeEndElement();
    writer.writeEndDocument();
    return Finished(file, failure);
}

} // namespace Velira::ObjExport
