// Makes the program's own avatar files from a public-domain body: the base mesh's "body" group,
// morphed by shape targets, rigged with the 31-joint motion-capture skeleton whose joints are
// centroids of base-mesh vertices, and skinned with the default skeleton's weights folded onto it.
// Each avatar is a COLLADA body model (millimetres, Y up, feet on the ground) packed into an
// avatar file with the project's writer.
//
//   avatar_converter <source folder> <output folder>
//
// The source folder holds base.obj, rig/cmu_mb.mhskel, rig/default.mhskel,
// rig/default_weights.mhw and targets/*.target.

#include "engine/project/AvatarFileWriter.h"
#include "engine/project/AvatarMetaFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Vec3 = std::array<double, 3>;

struct BaseMesh
{
    std::vector<Vec3> positions;
    // Triangles of the "body" group over base-mesh indices.
    std::vector<std::array<int, 3>> triangles;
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
        } else if (words[0] == "g") {
            body = words.size() > 1 && words[1] == "body";
        } else if (words[0] == "f" && body) {
            std::vector<int> corners;
            for (int i = 1; i < words.size(); ++i)
                corners.push_back(words[i].split('/').front().toInt() - 1);
            for (size_t i = 2; i < corners.size(); ++i)
                mesh.triangles.push_back({corners[0], corners[i - 1], corners[i]});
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
    // Per joint the base-mesh vertices whose centroid is its place.
    std::vector<std::vector<int>> places;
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
        const auto [name, parent] = stack.takeLast();
        const int index = int(skeleton.names.size());
        skeleton.names.append(name);
        skeleton.parents.push_back(parent);
        std::vector<int> place;
        for (const QJsonValue v :
             joints.value(bones.value(name).toObject().value(QStringLiteral("head")).toString()).toArray())
            place.push_back(v.toInt());
        if (place.empty())
            return Fail(QStringLiteral("joint without vertices: ") + name);
        skeleton.places.push_back(place);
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

// A COLLADA 1.4 document of the skinned body.
QByteArray ColladaDocument(const std::vector<Vec3>& positions, const std::vector<std::array<int, 3>>& triangles,
                           const Skeleton& skeleton, const std::vector<Vec3>& jointPlaces,
                           const std::vector<std::vector<std::pair<int, double>>>& influences)
{
    std::vector<double> flat;
    for (const Vec3& p : positions)
        flat.insert(flat.end(), p.begin(), p.end());
    std::vector<int> corners;
    for (const auto& t : triangles)
        corners.insert(corners.end(), t.begin(), t.end());
    std::vector<double> inverseBinds;
    for (const Vec3& place : jointPlaces)
        inverseBinds.insert(inverseBinds.end(),
                            {1, 0, 0, -place[0], 0, 1, 0, -place[1], 0, 0, 1, -place[2], 0, 0, 0, 1});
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
           "<vertices id=\"body-vertices\"><input semantic=\"POSITION\" source=\"#body-positions\"/></vertices>\n"
           "<triangles count=\"" +
           n(qsizetype(triangles.size())) +
           "\"><input semantic=\"VERTEX\" source=\"#body-vertices\" offset=\"0\"/><p>" + Integers(corners) +
           "</p></triangles>\n</mesh></geometry></library_geometries>\n";
    doc +=
        "<library_controllers><controller id=\"body-skin\"><skin source=\"#body\">\n"
        "<bind_shape_matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>\n"
        "<source id=\"body-joints\"><Name_array id=\"body-joints-array\" count=\"" +
        n(skeleton.names.size()) + "\">" + skeleton.names.join(QLatin1Char(' ')).toUtf8() +
        "</Name_array><technique_common><accessor source=\"#body-joints-array\" count=\"" + n(skeleton.names.size()) +
        "\" stride=\"1\"><param name=\"JOINT\" type=\"name\"/></accessor></technique_common></source>\n"
        "<source id=\"body-binds\"><float_array id=\"body-binds-array\" count=\"" +
        n(qsizetype(inverseBinds.size())) + "\">" + Numbers(inverseBinds, 3) +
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
        Vec3 local = jointPlaces[size_t(j)];
        if (const int parent = skeleton.parents[size_t(j)]; parent >= 0)
            for (int c = 0; c < 3; ++c)
                local[size_t(c)] -= jointPlaces[size_t(parent)][size_t(c)];
        const QByteArray name = skeleton.names[j].toUtf8();
        doc += "<node id=\"" + name + "\" sid=\"" + name + "\" name=\"" + name + "\" type=\"JOINT\"><translate>" +
               Numbers({local[0], local[1], local[2]}, 3) + "</translate>";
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

bool MakeAvatar(const AvatarKind& kind, const QString& source, const QString& output, const BaseMesh& base,
                const Skeleton& skeleton, const Weights& weights)
{
    std::vector<Vec3> morphed = base.positions;
    for (const auto& [target, weight] : kind.targets)
        if (!ReadTarget(source + QStringLiteral("/targets/") + QLatin1String(target) + QStringLiteral(".target"),
                        weight, morphed))
            return false;

    // The body's own vertices, in first-use order.
    std::vector<int> bodyIndex(morphed.size(), -1);
    std::vector<int> used;
    std::vector<std::array<int, 3>> triangles;
    for (const auto& t : base.triangles) {
        std::array<int, 3> mapped{};
        for (int c = 0; c < 3; ++c) {
            int& index = bodyIndex[size_t(t[size_t(c)])];
            if (index < 0) {
                index = int(used.size());
                used.push_back(t[size_t(c)]);
            }
            mapped[size_t(c)] = index;
        }
        triangles.push_back(mapped);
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
    std::vector<Vec3> jointPlaces;
    for (const auto& vertices : skeleton.places) {
        Vec3 sum{0, 0, 0};
        for (const int v : vertices)
            for (int c = 0; c < 3; ++c)
                sum[size_t(c)] += morphed[size_t(v)][size_t(c)];
        for (double& s : sum)
            s /= double(vertices.size());
        jointPlaces.push_back(place(sum));
    }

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
        if (list.empty())
            list = {{0, 1.0}};
        else
            for (auto& entry : list)
                entry.second /= total;
        influences.push_back(list);
    }

    const QString name = QLatin1String(kind.name);
    QDir staging(output + QStringLiteral("/.staging"));
    staging.mkpath(QStringLiteral("."));
    const QString modelPath = staging.filePath(name + QStringLiteral(".dae"));
    QFile model(modelPath);
    const QByteArray document = ColladaDocument(positions, triangles, skeleton, jointPlaces, influences);
    if (!model.open(QIODevice::WriteOnly) || model.write(document) != document.size())
        return Fail(QStringLiteral("cannot write ") + modelPath);
    model.close();

    Velira::AvatarMetaFile meta;
    meta.avatarId = name;
    meta.members.fill(QStringLiteral("NULL"));
    meta.members[Velira::AvatarMetaFile::Model] = name + QStringLiteral(".dae");
    meta.property = {3.0f, 0.3f, 0.3f};
    const QString path = QDir(output).filePath(name + QStringLiteral(".avt"));
    const bool packed = Velira::PackAvatarFile(path, meta, {modelPath});
    staging.removeRecursively();
    if (!packed)
        return Fail(QStringLiteral("cannot write ") + path);
    std::printf("%s: %zu vertices, %zu triangles, %lld joints\n", qPrintable(path), positions.size(), triangles.size(),
                static_cast<long long>(skeleton.names.size()));
    return true;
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
    return 0;
}
