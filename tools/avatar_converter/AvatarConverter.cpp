// Makes the program's own avatar files from a public-domain body: the base mesh's "body" group,
// morphed by shape targets, rigged with the 31-joint motion-capture skeleton whose joints are
// centroids of base-mesh vertices, and skinned with the default skeleton's weights folded onto it.
// Each avatar is a COLLADA body model (millimetres, Y up, feet on the ground, with the base mesh's
// texture coordinates, so that a picture put on the body lies on it as the base mesh maps it)
// packed into an avatar file with the project's writer, with arrangement volumes and points around
// the body; the avatar is then loaded as the program loads it, given its sizes (AvatarSizes) and
// saved again with the program's avatar file writer.
//
//   avatar_converter <source folder> <output folder>
//
// The source folder holds base.obj, rig/cmu_mb.mhskel, rig/default.mhskel,
// rig/default_weights.mhw and targets/*.target.

#include "AvatarSizes.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/library/Library.h"
#include "engine/project/AvatarFileWriter.h"
#include "engine/project/AvatarMetaFile.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/wiring/EngineWiring.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using Vec3 = std::array<double, 3>;
// A 4 x 4 matrix, row by row.
using Mat4 = std::array<double, 16>;

Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec3 Normalized(const Vec3& a)
{
    const double length = std::sqrt(Dot(a, a));
    return length > 1e-12 ? Vec3{a[0] / length, a[1] / length, a[2] / length} : Vec3{1, 0, 0};
}

Mat4 Multiply(const Mat4& a, const Mat4& b)
{
    Mat4 product{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                product[size_t(4 * r + c)] += a[size_t(4 * r + k)] * b[size_t(4 * k + c)];
    return product;
}

// The inverse of a rigid transform.
Mat4 RigidInverse(const Mat4& m)
{
    Mat4 inverse{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            inverse[size_t(4 * r + c)] = m[size_t(4 * c + r)];
        inverse[size_t(4 * r + 3)] = -(m[size_t(r)] * m[3] + m[size_t(4 + r)] * m[7] + m[size_t(8 + r)] * m[11]);
    }
    inverse[15] = 1;
    return inverse;
}

// A frame with the given axes as its columns and origin at place.
Mat4 FromColumns(const Vec3& x, const Vec3& y, const Vec3& z, const Vec3& place)
{
    return {x[0], y[0], z[0], place[0], x[1], y[1], z[1], place[1], x[2], y[2], z[2], place[2], 0, 0, 0, 1};
}

// A joint's frame at its head: x along its bone towards the bone's end, y the body's front (+z)
// made square to the bone (its up, +y, for a bone that points mostly forward, as a foot does), z
// completing a right-handed frame. Every joint so has a full frame that arrangement volumes and
// measures built along it can use.
Mat4 JointFrame(const Vec3& head, const Vec3& tail)
{
    const Vec3 x = Normalized(Minus(tail, head));
    const Vec3 front{0, 0, 1};
    const Vec3 second = std::abs(Dot(x, front)) > 0.85 ? Vec3{0, 1, 0} : front;
    const double along = Dot(second, x);
    const Vec3 y = Normalized({second[0] - along * x[0], second[1] - along * x[1], second[2] - along * x[2]});
    return FromColumns(x, y, Cross(x, y), head);
}

struct BaseMesh
{
    std::vector<Vec3> positions;
    // The texture coordinates (u, v), as the base mesh numbers them.
    std::vector<std::array<double, 2>> texCoords;
    // Triangles of the "body" group over base-mesh indices, and per triangle the texture
    // coordinates of its corners: a vertex on a seam of the texture has one per side.
    std::vector<std::array<int, 3>> triangles;
    std::vector<std::array<int, 3>> triangleTexCoords;
};

bool Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return false;
}

bool ReadBase(const QString& path, BaseMesh& mesh)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read ") + path);
    bool body = false;
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.isEmpty())
            continue;
        if (words[0] == "v" && words.size() >= 4) {
            mesh.positions.push_back({words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
        } else if (words[0] == "vt" && words.size() >= 3) {
            mesh.texCoords.push_back({words[1].toDouble(), words[2].toDouble()});
        } else if (words[0] == "g") {
            body = words.size() > 1 && words[1] == "body";
        } else if (words[0] == "f" && body) {
            // Each corner is "position/texture coordinate", both counted from one.
            std::vector<int> corners, texCoords;
            for (int i = 1; i < words.size(); ++i) {
                const QList<QByteArray> indices = words[i].split('/');
                bool placed = false, mapped = false;
                corners.push_back(indices.front().toInt(&placed) - 1);
                texCoords.push_back(indices.size() > 1 ? indices[1].toInt(&mapped) - 1 : -1);
                if (!placed || corners.back() < 0 || size_t(corners.back()) >= mesh.positions.size())
                    return Fail(QStringLiteral("face corner without a position in ") + path);
                if (!mapped || texCoords.back() < 0 || size_t(texCoords.back()) >= mesh.texCoords.size())
                    return Fail(QStringLiteral("face corner without a texture coordinate in ") + path);
            }
            for (size_t i = 2; i < corners.size(); ++i) {
                mesh.triangles.push_back({corners[0], corners[i - 1], corners[i]});
                mesh.triangleTexCoords.push_back({texCoords[0], texCoords[i - 1], texCoords[i]});
            }
        }
    }
    return !mesh.positions.empty() && !mesh.triangles.empty();
}

bool ReadTarget(const QString& path, double weight, std::vector<Vec3>& positions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read ") + path);
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 4)
            continue;
        const int index = words[0].toInt();
        if (index < 0 || size_t(index) >= positions.size())
            return Fail(QStringLiteral("target index out of range in ") + path);
        for (int c = 0; c < 3; ++c)
            positions[size_t(index)][size_t(c)] += weight * words[c + 1].toDouble();
    }
    return true;
}

QJsonObject ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The skeleton the avatars carry, in depth-first order (parents first).
struct Skeleton
{
    QStringList names;
    std::vector<int> parents;
    // Per joint the base-mesh vertices whose centroid is its place, and those whose centroid is
    // the end of its bone.
    std::vector<std::vector<int>> places;
    std::vector<std::vector<int>> tails;
    // Per default-skeleton bone the joint its weights go to.
    std::map<QString, int> weightTarget;
};

bool ReadSkeleton(const QString& rigFolder, Skeleton& skeleton)
{
    const QJsonObject cmu = ReadJson(rigFolder + QStringLiteral("/cmu_mb.mhskel"));
    const QJsonObject full = ReadJson(rigFolder + QStringLiteral("/default.mhskel"));
    const QJsonObject bones = cmu.value(QStringLiteral("bones")).toObject();
    const QJsonObject joints = cmu.value(QStringLiteral("joints")).toObject();
    if (bones.isEmpty() || joints.isEmpty() || full.isEmpty())
        return Fail(QStringLiteral("cannot read the skeletons"));

    std::map<QString, QStringList> children;
    QStringList roots;
    for (auto it = bones.begin(); it != bones.end(); ++it) {
        const QJsonValue parent = it->toObject().value(QStringLiteral("parent"));
        if (parent.isString())
            children[parent.toString()].append(it.key());
        else
            roots.append(it.key());
    }
    QList<QPair<QString, int>> stack;
    for (auto r = roots.rbegin(); r != roots.rend(); ++r)
        stack.append({*r, -1});
    while (!stack.isEmpty()) {
        // Named copies, not a structured binding: the lambda below captures the name.
        const QPair<QString, int> entry = stack.takeLast();
        const QString name = entry.first;
        const int parent = entry.second;
        const int index = int(skeleton.names.size());
        skeleton.names.append(name);
        skeleton.parents.push_back(parent);
        const auto vertices = [&](const char* end) {
            std::vector<int> list;
            for (const QJsonValue v :
                 joints.value(bones.value(name).toObject().value(QLatin1String(end)).toString()).toArray())
                list.push_back(v.toInt());
            return list;
        };
        skeleton.places.push_back(vertices("head"));
        skeleton.tails.push_back(vertices("tail"));
        if (skeleton.places.back().empty() || skeleton.tails.back().empty())
            return Fail(QStringLiteral("joint without vertices: ") + name);
        for (const QJsonValue reference : bones.value(name).toObject().value(QStringLiteral("reference")).toArray())
            skeleton.weightTarget[reference.toString()] = index;
        const QStringList below = children[name];
        for (auto c = below.rbegin(); c != below.rend(); ++c)
            stack.append({*c, index});
    }

    // A default bone no joint refers to gives its weights to its nearest ancestor's joint.
    const QJsonObject fullBones = full.value(QStringLiteral("bones")).toObject();
    for (auto it = fullBones.begin(); it != fullBones.end(); ++it) {
        QString bone = it.key();
        int guard = 0;
        while (!skeleton.weightTarget.contains(bone) && !bone.isEmpty() && guard++ < 64)
            bone = fullBones.value(bone).toObject().value(QStringLiteral("parent")).toString();
        skeleton.weightTarget[it.key()] = skeleton.weightTarget.contains(bone) ? skeleton.weightTarget[bone] : 0;
    }
    return true;
}

// Per base-mesh vertex: joint index and weight pairs.
using Weights = std::vector<std::map<int, double>>;

bool ReadWeights(const QString& path, const Skeleton& skeleton, size_t vertexCount, Weights& weights)
{
    const QJsonObject table = ReadJson(path).value(QStringLiteral("weights")).toObject();
    if (table.isEmpty())
        return Fail(QStringLiteral("cannot read ") + path);
    weights.assign(vertexCount, {});
    for (auto it = table.begin(); it != table.end(); ++it) {
        const auto target = skeleton.weightTarget.find(it.key());
        const int joint = target != skeleton.weightTarget.end() ? target->second : 0;
        for (const QJsonValue pair : it->toArray()) {
            const QJsonArray entry = pair.toArray();
            const int vertex = entry.at(0).toInt(-1);
            if (vertex >= 0 && size_t(vertex) < vertexCount)
                weights[size_t(vertex)][joint] += entry.at(1).toDouble();
        }
    }
    return true;
}

struct AvatarKind
{
    const char* name;
    // Targets and their weights.
    std::vector<std::pair<const char*, double>> targets;
    // Uniform scale about the feet after morphing.
    double scale;
};

QByteArray Numbers(const std::vector<double>& values, int decimals)
{
    QByteArray text;
    text.reserve(qsizetype(values.size() * 8));
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ' ';
        QByteArray number = QByteArray::number(values[i], 'f', decimals);
        if (number.contains('.')) {
            while (number.endsWith('0'))
                number.chop(1);
            if (number.endsWith('.'))
                number.chop(1);
        }
        if (number == "-0")
            number = "0";
        text += number;
    }
    return text;
}

QByteArray Integers(const std::vector<int>& values)
{
    QByteArray text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += QByteArray::number(values[i]);
    }
    return text;
}

// A COLLADA 1.4 document of the skinned body. Its triangles index the positions (which the skin
// weights follow) and the texture coordinates each on their own.
QByteArray ColladaDocument(const std::vector<Vec3>& positions, const std::vector<std::array<int, 3>>& triangles,
                           const std::vector<std::array<double, 2>>& texCoords,
                           const std::vector<std::array<int, 3>>& triangleTexCoords, const Skeleton& skeleton,
                           const std::vector<Mat4>& jointFrames,
                           const std::vector<std::vector<std::pair<int, double>>>& influences)
{
    std::vector<double> flat;
    for (const Vec3& p : positions)
        flat.insert(flat.end(), p.begin(), p.end());
    std::vector<double> flatTexCoords;
    for (const auto& t : texCoords)
        flatTexCoords.insert(flatTexCoords.end(), t.begin(), t.end());
    std::vector<int> corners;
    for (size_t t = 0; t < triangles.size(); ++t)
        for (size_t c = 0; c < 3; ++c) {
            corners.push_back(triangles[t][c]);
            corners.push_back(triangleTexCoords[t][c]);
        }
    std::vector<double> inverseBinds;
    for (const Mat4& frame : jointFrames) {
        const Mat4 inverse = RigidInverse(frame);
        inverseBinds.insert(inverseBinds.end(), inverse.begin(), inverse.end());
    }
    std::vector<double> weightValues;
    std::vector<int> counts, pairs;
    for (const auto& vertex : influences) {
        counts.push_back(int(vertex.size()));
        for (const auto& [joint, weight] : vertex) {
            pairs.push_back(joint);
            pairs.push_back(int(weightValues.size()));
            weightValues.push_back(weight);
        }
    }
    const auto n = [](qsizetype value) { return QByteArray::number(value); };
    QByteArray doc;
    doc += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
           "<asset><unit name=\"millimeter\" meter=\"0.001\"/><up_axis>Y_UP</up_axis></asset>\n"
           "<library_geometries><geometry id=\"body\" name=\"body\"><mesh>\n"
           "<source id=\"body-positions\"><float_array id=\"body-positions-array\" count=\"" +
           n(qsizetype(flat.size())) + "\">" + Numbers(flat, 1) +
           "</float_array><technique_common><accessor source=\"#body-positions-array\" count=\"" +
           n(qsizetype(positions.size())) +
           "\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
           "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
           "<source id=\"body-texcoords\"><float_array id=\"body-texcoords-array\" count=\"" +
           n(qsizetype(flatTexCoords.size())) + "\">" + Numbers(flatTexCoords, 6) +
           "</float_array><technique_common><accessor source=\"#body-texcoords-array\" count=\"" +
           n(qsizetype(texCoords.size())) +
           "\" stride=\"2\"><param name=\"S\" type=\"float\"/><param name=\"T\" type=\"float\"/>"
           "</accessor></technique_common></source>\n"
           "<vertices id=\"body-vertices\"><input semantic=\"POSITION\" source=\"#body-positions\"/></vertices>\n"
           "<triangles count=\"" +
           n(qsizetype(triangles.size())) +
           "\"><input semantic=\"VERTEX\" source=\"#body-vertices\" offset=\"0\"/>"
           "<input semantic=\"TEXCOORD\" source=\"#body-texcoords\" offset=\"1\" set=\"0\"/><p>" +
           Integers(corners) + "</p></triangles>\n</mesh></geometry></library_geometries>\n";
    doc +=
        "<library_controllers><controller id=\"body-skin\"><skin source=\"#body\">\n"
        "<bind_shape_matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>\n"
        "<source id=\"body-joints\"><Name_array id=\"body-joints-array\" count=\"" +
        n(skeleton.names.size()) + "\">" + skeleton.names.join(QLatin1Char(' ')).toUtf8() +
        "</Name_array><technique_common><accessor source=\"#body-joints-array\" count=\"" + n(skeleton.names.size()) +
        "\" stride=\"1\"><param name=\"JOINT\" type=\"name\"/></accessor></technique_common></source>\n"
        "<source id=\"body-binds\"><float_array id=\"body-binds-array\" count=\"" +
        n(qsizetype(inverseBinds.size())) + "\">" + Numbers(inverseBinds, 9) +
        "</float_array><technique_common><accessor source=\"#body-binds-array\" count=\"" + n(skeleton.names.size()) +
        "\" stride=\"16\"><param name=\"TRANSFORM\" type=\"float4x4\"/></accessor></technique_common></source>\n"
        "<source id=\"body-weights\"><float_array id=\"body-weights-array\" count=\"" +
        n(qsizetype(weightValues.size())) + "\">" + Numbers(weightValues, 3) +
        "</float_array><technique_common><accessor source=\"#body-weights-array\" count=\"" +
        n(qsizetype(weightValues.size())) +
        "\" stride=\"1\"><param name=\"WEIGHT\" type=\"float\"/></accessor></technique_common></source>\n"
        "<joints><input semantic=\"JOINT\" source=\"#body-joints\"/>"
        "<input semantic=\"INV_BIND_MATRIX\" source=\"#body-binds\"/></joints>\n"
        "<vertex_weights count=\"" +
        n(qsizetype(influences.size())) +
        "\"><input semantic=\"JOINT\" source=\"#body-joints\" offset=\"0\"/>"
        "<input semantic=\"WEIGHT\" source=\"#body-weights\" offset=\"1\"/><vcount>" +
        Integers(counts) + "</vcount><v>" + Integers(pairs) +
        "</v></vertex_weights>\n</skin></controller></library_controllers>\n";
    doc += "<library_visual_scenes><visual_scene id=\"scene\" name=\"scene\">\n";
    // Joints nest by their parents; the list is depth first, so a joint closes when the next one
    // is not below it.
    std::vector<int> open;
    for (int j = 0; j < int(skeleton.names.size()); ++j) {
        while (!open.empty() && open.back() != skeleton.parents[size_t(j)]) {
            doc += "</node>\n";
            open.pop_back();
        }
        Mat4 local = jointFrames[size_t(j)];
        if (const int parent = skeleton.parents[size_t(j)]; parent >= 0)
            local = Multiply(RigidInverse(jointFrames[size_t(parent)]), local);
        const QByteArray name = skeleton.names[j].toUtf8();
        doc += "<node id=\"" + name + "\" sid=\"" + name + "\" name=\"" + name + "\" type=\"JOINT\"><matrix>" +
               Numbers(std::vector<double>(local.begin(), local.end()), 9) + "</matrix>";
        open.push_back(j);
    }
    for (size_t i = 0; i < open.size(); ++i)
        doc += "</node>\n";
    doc += "<node id=\"bodyShape_skin\" name=\"bodyShape_skin\"><instance_controller url=\"#body-skin\"><skeleton>#" +
           skeleton.names.front().toUtf8() +
           "</skeleton></instance_controller></node>\n"
           "</visual_scene></library_visual_scenes>\n"
           "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
    return doc;
}

// A pair of arrangement points on a volume, one at its front and one at its back ("<name> Front",
// "<name> Back"), at the height of the joint `level`, or halfway up the volume without one.
struct PointKind
{
    const char* name;
    const char* level;
};

// An arrangement volume of the avatars: a band from one joint up to another (so that pieces laid
// on it stand upright) around the body part whose vertices are mostly moved by the listed joints;
// it reaches on below its first joint down to the height of the joint `down` when one is named.
struct VolumeKind
{
    const char* name;
    const char* joint0;
    const char* joint1;
    std::vector<const char*> parts;
    const char* down;
    std::vector<PointKind> points;
};

const VolumeKind kVolumes[] = {
    // The torso from the neck down over the hips to the knees, round both legs: a skirt or a dress
    // hangs there, and a piece placed at the waist can be let down until its top edge meets it.
    // Points at the chest (the chest girth's level) and at the waist (the waist girth's).
    {"Torso",
     "Hips",
     "Neck",
     {"Hips", "LowerBack", "Spine", "Spine1", "Neck", "LHipJoint", "RHipJoint", "LeftShoulder", "RightShoulder",
      "LeftUpLeg", "RightUpLeg"},
     "LeftLeg",
     {{"Torso", "Spine1"}, {"Waist", "Spine"}}},
    // The upper arms, from the elbow to the shoulder.
    {"Left Arm", "LeftForeArm", "LeftArm", {"LeftArm", "LeftForeArm"}, nullptr, {{"Left Arm", nullptr}}},
    {"Right Arm", "RightForeArm", "RightArm", {"RightArm", "RightForeArm"}, nullptr, {{"Right Arm", nullptr}}},
    // The legs, from the knee to the hip and on down to the ankle.
    {"Left Leg", "LeftLeg", "LeftUpLeg", {"LeftUpLeg", "LeftLeg", "LeftFoot"}, "LeftFoot", {{"Left Leg", nullptr}}},
    {"Right Leg",
     "RightLeg",
     "RightUpLeg",
     {"RightUpLeg", "RightLeg", "RightFoot"},
     "RightFoot",
     {{"Right Leg", nullptr}}},
};

// Room left between the body and its volumes, in millimetres.
constexpr double kVolumeMargin = 40.0;

// The avatar's arrangement volumes, placed between their joints as the program places them, each
// an ellipse that holds its body part with kVolumeMargin to spare; and on each volume its points,
// each at its front and at its back. On the limbs, whose volumes run down from the body, the points
// turn a piece upright.
void BuildArrangements(const Skeleton& skeleton, const std::vector<Mat4>& jointFrames,
                       const std::vector<Vec3>& positions,
                       const std::vector<std::vector<std::pair<int, double>>>& influences,
                       std::vector<Velira::Pan*>& volumes, std::vector<Velira::Arrangement*>& points)
{
    // The joints as the program's nodes, for the volumes to attach to.
    std::vector<std::unique_ptr<Velira::Transformer3D>> nodes;
    std::map<QString, Velira::Transformer3D*> joints;
    for (size_t j = 0; j < jointFrames.size(); ++j) {
        auto node = std::make_unique<Velira::Transformer3D>(skeleton.names[qsizetype(j)]);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                node->world(r, c) = float(jointFrames[j][size_t(4 * r + c)]);
        joints[skeleton.names[qsizetype(j)]] = node.get();
        nodes.push_back(std::move(node));
    }
    for (const VolumeKind& kind : kVolumes) {
        auto* volume = new Velira::Pan();
        volume->name = QLatin1String(kind.name);
        volume->jointName0 = QLatin1String(kind.joint0);
        volume->jointName1 = QLatin1String(kind.joint1);
        volume->AttachToJoints(true, joints);
        const Velira::Matrix4& frame = volume->jointFrame;
        const Vec3 x{frame(0, 0), frame(1, 0), frame(2, 0)};
        const Vec3 y{frame(0, 1), frame(1, 1), frame(2, 1)};
        const Vec3 z{frame(0, 2), frame(1, 2), frame(2, 2)};
        const Vec3 origin{frame(0, 3), frame(1, 3), frame(2, 3)};
        const auto at = [&](const char* joint) {
            const Velira::vec3 p = joints.at(QLatin1String(joint))->world.GetTranslation();
            return Vec3{p.x, p.y, p.z};
        };
        // The reach below the first joint, along the band down to the named joint's height.
        const double extra = kind.down != nullptr ? Dot(Minus(at(kind.joint0), at(kind.down)), y) : 0.0;
        std::vector<int> parts;
        for (const char* part : kind.parts)
            parts.push_back(int(skeleton.names.indexOf(QLatin1String(part))));
        // The cross section of the part over the band's height, in the band's x and z.
        std::vector<std::pair<double, double>> section;
        for (size_t v = 0; v < positions.size(); ++v) {
            if (std::find(parts.begin(), parts.end(), influences[v].front().first) == parts.end())
                continue;
            const Vec3 d = Minus(positions[v], origin);
            const double along = Dot(d, y);
            if (along < -volume->height / 2 - extra || along > volume->height / 2)
                continue;
            section.emplace_back(Dot(d, x), Dot(d, z));
        }
        // The band is centred on the section (the user's offset from the joints, which the
        // program keeps when it attaches the volume to the loaded joints).
        double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
        for (const auto& [u, w] : section) {
            low[0] = std::min(low[0], u);
            high[0] = std::max(high[0], u);
            low[1] = std::min(low[1], w);
            high[1] = std::max(high[1], w);
        }
        const double centre[2] = {section.empty() ? 0.0 : (low[0] + high[0]) / 2,
                                  section.empty() ? 0.0 : (low[1] + high[1]) / 2};
        double a = 1, b = 1;
        for (auto& [u, w] : section) {
            u -= centre[0];
            w -= centre[1];
            a = std::max(a, std::abs(u));
            b = std::max(b, std::abs(w));
        }
        double reach = 1;
        for (const auto& [u, w] : section)
            reach = std::max(reach, std::sqrt((u / a) * (u / a) + (w / b) * (w / b)));
        volume->radiusX = float(a * reach + kVolumeMargin);
        volume->radiusY = float(b * reach + kVolumeMargin);
        volume->RebuildOutline();
        volume->userOffset = Velira::Matrix4::Translation({float(centre[0]), float(-extra / 2), float(centre[1])});
        volume->height += float(extra);
        volume->SetLocalTransform(volume->jointFrame * volume->userOffset);
        volumes.push_back(volume);

        // Heights on the band are fractions of its height from its middle.
        const Velira::Matrix4& placed = volume->local;
        const Vec3 middle{placed(0, 3), placed(1, 3), placed(2, 3)};
        const Vec3 up{placed(0, 1), placed(1, 1), placed(2, 1)};
        for (const PointKind& pair : kind.points) {
            const float level =
                pair.level != nullptr ? float(Dot(Minus(at(pair.level), middle), up) / volume->height) : 0.0f;
            for (const auto& [side, around] : {std::pair{"Front", 0.0f}, std::pair{"Back", 0.5f}}) {
                auto* point = new Velira::Arrangement();
                point->name = QLatin1String(pair.name) + QLatin1Char(' ') + QLatin1String(side);
                point->volumeName = volume->name;
                point->arrangementType = Velira::Arrangement::Curved;
                point->positionX = around;
                point->positionY = level;
                points.push_back(point);
            }
        }
    }
}

bool MakeAvatar(const AvatarKind& kind, const QString& source, const QString& output, const BaseMesh& base,
                const Skeleton& skeleton, const Weights& weights)
{
    std::vector<Vec3> morphed = base.positions;
    for (const auto& [target, weight] : kind.targets)
        if (!ReadTarget(source + QStringLiteral("/targets/") + QLatin1String(target) + QStringLiteral(".target"),
                        weight, morphed))
            return false;

    // The body's own vertices and texture coordinates, each in first-use order.
    std::vector<int> bodyIndex(morphed.size(), -1);
    std::vector<int> used;
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> texCoordIndex(base.texCoords.size(), -1);
    std::vector<std::array<double, 2>> texCoords;
    std::vector<std::array<int, 3>> triangleTexCoords;
    for (size_t t = 0; t < base.triangles.size(); ++t) {
        std::array<int, 3> mapped{}, mappedTexCoords{};
        for (size_t c = 0; c < 3; ++c) {
            int& index = bodyIndex[size_t(base.triangles[t][c])];
            if (index < 0) {
                index = int(used.size());
                used.push_back(base.triangles[t][c]);
            }
            mapped[c] = index;
            int& texCoord = texCoordIndex[size_t(base.triangleTexCoords[t][c])];
            if (texCoord < 0) {
                texCoord = int(texCoords.size());
                texCoords.push_back(base.texCoords[size_t(base.triangleTexCoords[t][c])]);
            }
            mappedTexCoords[c] = texCoord;
        }
        triangles.push_back(mapped);
        triangleTexCoords.push_back(mappedTexCoords);
    }

    // Decimetres to millimetres, scaled about the feet, feet on the ground (y = 0).
    double floor = 1e300;
    for (const int v : used)
        floor = std::min(floor, morphed[size_t(v)][1]);
    const auto place = [&](const Vec3& p) {
        return Vec3{p[0] * 100.0 * kind.scale, (p[1] - floor) * 100.0 * kind.scale, p[2] * 100.0 * kind.scale};
    };
    std::vector<Vec3> positions;
    for (const int v : used)
        positions.push_back(place(morphed[size_t(v)]));
    const auto centroid = [&](const std::vector<int>& vertices) {
        Vec3 sum{0, 0, 0};
        for (const int v : vertices)
            for (int c = 0; c < 3; ++c)
                sum[size_t(c)] += morphed[size_t(v)][size_t(c)];
        for (double& s : sum)
            s /= double(vertices.size());
        return place(sum);
    };
    std::vector<Mat4> jointFrames;
    for (size_t j = 0; j < skeleton.places.size(); ++j)
        jointFrames.push_back(JointFrame(centroid(skeleton.places[j]), centroid(skeleton.tails[j])));

    // At most four influences per vertex, the smallest dropped, the rest summing to one.
    std::vector<std::vector<std::pair<int, double>>> influences;
    for (const int v : used) {
        std::vector<std::pair<int, double>> list(weights[size_t(v)].begin(), weights[size_t(v)].end());
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        if (list.size() > 4)
            list.resize(4);
        std::erase_if(list, [](const auto& entry) { return entry.second < 0.01; });
        double total = 0.0;
        for (const auto& entry : list)
            total += entry.second;
        if (list.empty()) {
            list = {{0, 1.0}};
        } else {
            // Stored to three decimals, summing to exactly one: the skinning does not normalise
            // them, and the body at rest must skin to itself.
            double others = 0.0;
            for (size_t k = 1; k < list.size(); ++k) {
                list[k].second = std::round(list[k].second / total * 1000.0) / 1000.0;
                others += list[k].second;
            }
            list.front().second = std::round((1.0 - others) * 1000.0) / 1000.0;
        }
        influences.push_back(list);
    }

    const QString name = QLatin1String(kind.name);
    QDir staging(output + QStringLiteral("/.staging"));
    staging.mkpath(QStringLiteral("."));

    std::vector<Velira::Pan*> volumes;
    std::vector<Velira::Arrangement*> points;
    BuildArrangements(skeleton, jointFrames, positions, influences, volumes, points);
    Velira::Library::SetCurrentPans(volumes);
    Velira::Library::SetCurrentArrangements(points);
    const QString volumePath = staging.filePath(name + QStringLiteral(".pan"));
    const QString pointPath = staging.filePath(name + QStringLiteral(".arr"));
    if (!Velira::Library::SaveArrangementBoundingVolume(volumePath) ||
        !Velira::Library::SaveArrangementPoint(pointPath))
        return Fail(QStringLiteral("cannot write the arrangement files of ") + name);
    const QString modelPath = staging.filePath(name + QStringLiteral(".dae"));
    QFile model(modelPath);
    const QByteArray document =
        ColladaDocument(positions, triangles, texCoords, triangleTexCoords, skeleton, jointFrames, influences);
    if (!model.open(QIODevice::WriteOnly) || model.write(document) != document.size())
        return Fail(QStringLiteral("cannot write ") + modelPath);
    model.close();

    Velira::AvatarMetaFile meta;
    meta.avatarId = name;
    meta.members.fill(QStringLiteral("NULL"));
    meta.members[Velira::AvatarMetaFile::Model] = name + QStringLiteral(".dae");
    meta.members[Velira::AvatarMetaFile::ArrangementVolume] = name + QStringLiteral(".pan");
    meta.members[Velira::AvatarMetaFile::ArrangementPoint] = name + QStringLiteral(".arr");
    meta.property = {3.0f, 0.3f, 0.3f};
    const QString path = QDir(output).filePath(name + QStringLiteral(".avt"));
    const bool packed = Velira::PackAvatarFile(path, meta, {modelPath, volumePath, pointPath});
    staging.removeRecursively();
    if (!packed)
        return Fail(QStringLiteral("cannot write ") + path);
    std::printf("%s: %zu vertices, %zu texture coordinates, %zu triangles, %lld joints\n", qPrintable(path),
                positions.size(), texCoords.size(), triangles.size(), static_cast<long long>(skeleton.names.size()));
    return true;
}

// The scene the avatars are loaded into to be finished: no window, no drawing.
class ConverterScene : public Velira::SceneGraph
{
public:
    bool MakeCurrent() override { return false; }
    void SwapBuffers() override {}
    Velira::IContext* GetContext() override { return nullptr; }
    void DrawGrid() override {}
    bool IsGridVisible() const override { return false; }
};

// Loads the avatar file as the program does, gives the avatar its sizes and saves it again with
// the program's avatar file writer.
bool AddSizes(ConverterScene& scene, const QString& path)
{
    if (!scene.LoadAvatar(path, false))
        return Fail(QStringLiteral("cannot load ") + path);
    Velira::AvatarRoot* root = Velira::Avatar::Instance().GetCurrentAvatarRoot();
    if (root == nullptr || root->mainSkinController == nullptr)
        return Fail(QStringLiteral("no body in ") + path);
    root->mainSkinController->UpdateSkinning(true);
    if (!AvatarSizes::BuildSizes(*root) || !AvatarSizes::AddMeasures(*root))
        return Fail(QStringLiteral("cannot measure the body of ") + path);
    const bool saved = Velira::SaveAvatarFile(path, root, true);
    // The program rebuilds the body from its sizes when it loads it: how far that moves it.
    const std::vector<Velira::vec3> modelled = root->mainSkinController->restPositions;
    if (!root->RebuildBody())
        return Fail(QStringLiteral("cannot rebuild the body of ") + path);
    float moved = 0.0f;
    for (std::size_t v = 0; v < modelled.size(); ++v)
        moved = std::max(moved, Velira::Length(root->mainSkinController->restPositions[v] - modelled[v]));
    const Velira::Body& body = root->body;
    std::printf("%s: height %.0f mm, chest %.0f, waist %.0f, hip %.0f mm; rebuilt within %.4f mm; measures",
                qPrintable(path), body.GetTotalHeight(), body.GetChestWidth(), body.GetWaistWidth(), body.GetHipWidth(),
                moved);
    for (const Velira::Measure* measure : root->measures)
        std::printf(" %s %.0f/%.0f", qPrintable(measure->name), measure->lengths[0], measure->lengths[1]);
    std::printf("\n");
    scene.DeleteAvatar(root);
    return saved || Fail(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: avatar_converter <source folder> <output folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    BaseMesh base;
    Skeleton skeleton;
    Weights weights;
    if (!ReadBase(source + QStringLiteral("/base.obj"), base) ||
        !ReadSkeleton(source + QStringLiteral("/rig"), skeleton) ||
        !ReadWeights(source + QStringLiteral("/rig/default_weights.mhw"), skeleton, base.positions.size(), weights))
        return 1;

    const double third = 1.0 / 3.0;
    const AvatarKind kinds[] = {
        {"Female_A_V0_2_2", {{"asian-female-young", 1.0}}, 1.0},
        {"Female_B_V0_2_7", {{"caucasian-female-young", 1.0}}, 1.0},
        {"Male_A_V0_1_8", {{"asian-male-young", 1.0}}, 1.0},
        {"Male_B_V0_1_6", {{"caucasian-male-young", 1.0}}, 1.0},
        // A child's height from the neutral body between the three women and the three men.
        {"Kid_A_V0_1_3",
         {{"african-female-young", third / 2},
          {"asian-female-young", third / 2},
          {"caucasian-female-young", third / 2},
          {"african-male-young", third / 2},
          {"asian-male-young", third / 2},
          {"caucasian-male-young", third / 2}},
         0.74},
    };
    for (const AvatarKind& kind : kinds)
        if (!MakeAvatar(kind, source, output, base, skeleton, weights))
            return 1;

    Velira::WireEngine();
    ConverterScene scene;
    for (const AvatarKind& kind : kinds) {
        // Every member of the next file is read afresh.
        for (int record = 0; record < int(Velira::Library::CurrentFile::Count); ++record)
            Velira::Library::GetCurrentFile(Velira::Library::CurrentFile(record)).SetFile(QStringLiteral("NULL"));
        if (!AddSizes(scene, QDir(output).filePath(QLatin1String(kind.name) + QStringLiteral(".avt"))))
            return 1;
    }
    return 0;
}
