/*
 * Loads arrangement volume and point files through Library and checks how its current lists
 * change. A refused file must leave both lists as they were; an accepted one must save and load
 * again. The lists are shared by the whole process, so a run that reaches the loader ends by
 * releasing them, and the seed writer releases them before and after its work. Both sides agree on
 * a leading kind byte that is not part of the file.
 */
#include "FuzzTarget.h"

#include "engine/library/Library.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"

#include <cmath>

using namespace Velira;

namespace VeliraFuzz {

namespace ArrangementFilesTarget {
namespace {

const char* const kTarget = "arrangement_files";

// The input: one byte picks the file kind (even: volume file, odd: point file), the rest is the file.
bool Run(const std::uint8_t* data, std::size_t size)
{
    // Without a kind byte there is nothing to choose by. A single byte is enough, though, and
    // tests an empty file.
    if (size == 0)
        return false;
    const bool volumes = data[0] % 2 == 0;
    const QString path = FreshWorkFolder() + (volumes ? QStringLiteral("input.pan") : QStringLiteral("input.arr"));
    if (!WriteBytes(path, data + 1, size - 1))
        return false;
    const QuietMessages quiet(kTarget);
    // These are copies of the pointer lists, taken before the load. Comparing them afterwards
    // shows entries added, removed or replaced, but not a change inside an existing object.
    const std::vector<Pan*> pansBefore = Library::CurrentPans();
    const std::vector<Arrangement*> pointsBefore = Library::CurrentArrangements();
    const bool loaded =
        volumes ? Library::LoadArrangementBoundingVolume(path, false) : Library::LoadArrangementPoint(path, false);
    if (!loaded && (Library::CurrentPans() != pansBefore || Library::CurrentArrangements() != pointsBefore))
        OracleFailed(kTarget, "a refused arrangement file changed the scene");
    if (loaded && volumes) {
        for (const Pan* pan : Library::CurrentPans()) {
            if (pan->outline.size() != Pan::kSegments + 1)
                OracleFailed(kTarget, "a volume was read without its outline");
        }
        // What was read saves and reads back to the same file.
        const QString again = FreshWorkFolder() + QStringLiteral("again.pan");
        // The reload is tried only if the save succeeded, because || stops at the first failure.
        if (!Library::SaveArrangementBoundingVolume(again) || !Library::LoadArrangementBoundingVolume(again, false))
            OracleFailed(kTarget, "a volume file read does not save and read back");
    }
    if (loaded && !volumes) {
        const QString again = FreshWorkFolder() + QStringLiteral("again.arr");
        // Taken before the reload, which fills the same list. Two points must still be two
        // afterwards: a reload that appended would give four.
        const std::size_t count = Library::CurrentArrangements().size();
        if (!Library::SaveArrangementPoint(again) || !Library::LoadArrangementPoint(again, false) ||
            Library::CurrentArrangements().size() != count)
            OracleFailed(kTarget, "a point file read does not save and read back");
    }
    // Anything left in the lists would carry over into the next input and make its result depend
    // on this one. The earlier returns need no release, as they come before the load.
    Library::ReleaseArrangements();
    return loaded;
}

// Files of both kinds made by the library's own writers: empty lists and lists of two.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const QuietMessages quiet(kTarget);
    const QString folder = FreshWorkFolder();
    // Puts the kind byte in front of the file's bytes. Run goes by parity, so 0 leads to the
    // volume loader and 1 to the point loader.
    const auto seed = [&seeds](char kind, const QString& path) {
        seeds.push_back(QByteArray(1, kind) + ReadBytes(path));
    };
    // The lists must be emptied first, or the two "empty" files would hold whatever was current.
    Library::ReleaseArrangements();
    Library::SaveArrangementBoundingVolume(folder + QStringLiteral("empty.pan"));
    seed(0, folder + QStringLiteral("empty.pan"));
    Library::SaveArrangementPoint(folder + QStringLiteral("empty.arr"));
    seed(1, folder + QStringLiteral("empty.arr"));

    std::vector<Pan*> pans;
    for (const char* name : {"Waist", "Thigh"}) {
        // Nothing here deletes these objects or the points below. Their pointers go to Library
        // through the two setters, and ReleaseArrangements at the end must come after the last
        // save.
        auto* pan = new Pan;
        pan->name = QString::fromLatin1(name);
        pan->jointName0 = QStringLiteral("Hips");
        pan->jointName1 = QStringLiteral("Knee");
        pan->radiusX = 120.f;
        pan->radiusY = 90.f;
        // Called once the radii are set, so that the outline is built from the final values.
        pan->RebuildOutline();
        pans.push_back(pan);
    }
    std::vector<Arrangement*> points;
    for (const char* name : {"Front", "Back"}) {
        auto* point = new Arrangement;
        point->name = QString::fromLatin1(name);
        // Both points refer by name to the first volume above, so the name has a match while the
        // two lists are current.
        point->volumeName = QStringLiteral("Waist");
        point->positionX = 0.25f;
        point->orientation = 90.f;
        points.push_back(point);
    }
    Library::SetCurrentPans(pans);
    Library::SetCurrentArrangements(points);
    Library::SaveArrangementBoundingVolume(folder + QStringLiteral("two.pan"));
    seed(0, folder + QStringLiteral("two.pan"));
    Library::SaveArrangementPoint(folder + QStringLiteral("two.arr"));
    seed(1, folder + QStringLiteral("two.arr"));
    Library::ReleaseArrangements();
}

} // namespace
} // namespace ArrangementFilesTarget

const Target kArrangementFiles = {"arrangement_files", ArrangementFilesTarget::Run, ArrangementFilesTarget::WriteSeeds};

} // namespace VeliraFuzz
