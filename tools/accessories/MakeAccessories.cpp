// Makes the hair and shoes the avatar editor offers for the shipped women (data/Assets/Avatar/Hair
// and Avatar/Shoes), as COLLADA models the program's accessory loader reads, shaped on the shipped
// avatars themselves:
// - hair: a cap over the scalp of both women (the farther of their heads in every direction, a few
//   millimetres off it), with a ponytail, a low bun or a high bun, in the frame of the head joint
//   the loader hangs it on; node "VL_Hair";
// - shoes: shells over each foot of Female_A, the skin pushed out along its normals where the style
//   covers it (an open-toe pump, a strapped sandal, an open-toe bootie, a sneaker), each shoe a node
//   "shoes_l" or "shoes_r" skinned to a joint of its own, with its mapping file beside it (".acc",
//   the text form): every shoe vertex on a triangle of the body skin, a few millimetres off it, so
//   that the shoe follows the foot of whichever of the women wears it (they share the body's
//   triangles) as it moves.
// The avatars are loaded as the program loads them. Nothing but the avatars goes into the shapes.
//
//   build/tools/accessories/make_accessories data/Assets
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/Transformer3D.h"
#include "engine/wiring/EngineWiring.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace {

using Velira::vec3;

constexpr double kDegree = std::numbers::pi / 180.0;

bool Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return false;
}

// A triangle mesh with one colour per triangle group.
struct Model
{
    struct Group
    {
        QByteArray material;
        std::array<float, 3> colour;
        std::vector<std::array<int, 3>> triangles;
    };
    std::vector<vec3> positions;
    std::vector<Group> groups;
};

// The scene the avatars are loaded into: no window, no drawing.
class ToolScene : public Velira::SceneGraph
{
public:
    bool MakeCurrent() override { return false; }
    void SwapBuffers() override {}
    Velira::IContext* GetContext() override { return nullptr; }
    void DrawGrid() override {}
    bool IsGridVisible() const override { return false; }
};

// A loaded avatar: its body skin as it stands and its joints.
struct Body
{
    Velira::AvatarRoot* root = nullptr;
    Velira::SkinController* skin = nullptr;
    std::map<QString, Velira::Transformer3D*> joints;

    // The summed weight of the named joints on the vertex.
    float Weight(std::size_t vertex, const QStringList& names) const
    {
        const Velira::SkinController::JointWeight& influence = skin->vertexWeights[vertex];
        float total = 0.f;
        for (int k = 0; k < influence.count && std::size_t(k) < influence.joints.size(); ++k) {
            const std::uint32_t joint = influence.joints[std::size_t(k)];
            if (joint < skin->jointNames.size() && names.contains(skin->jointNames[joint]))
                total += influence.weights[std::size_t(k)];
        }
        return total;
    }
};

bool LoadBody(ToolScene& scene, const QString& path, Body& body)
{
    for (int record = 0; record < int(Velira::Library::CurrentFile::Count); ++record)
        Velira::Library::GetCurrentFile(Velira::Library::CurrentFile(record)).SetFile(QStringLiteral("NULL"));
    if (!scene.LoadAvatar(path, false))
        return Fail(QStringLiteral("cannot load ") + path);
    body.root = Velira::Avatar::Instance().GetCurrentAvatarRoot();
    body.skin = body.root != nullptr ? body.root->mainSkinController : nullptr;
    if (body.skin == nullptr)
        return Fail(QStringLiteral("no body in ") + path);
    body.skin->UpdateSkinning(true);
    std::vector<Velira::Transformer3D*> nodes;
    body.root->CollectSubtree(nodes);
    for (Velira::Transformer3D* node : nodes) {
        node->UpdateWorldFromAncestors();
        body.joints[node->name] = node;
    }
    return true;
}

// ---- Hair --------------------------------------------------------------------------------------------

// The head of one woman in the frame of her head joint: its vertices' centre and its triangles.
struct Head
{
    vec3 centre;
    std::vector<std::array<vec3, 3>> triangles;
};

bool TakeHead(const Body& body, Head& head)
{
    const auto found = body.joints.find(QStringLiteral("Head"));
    if (found == body.joints.end())
        return Fail(QStringLiteral("the avatar has no head joint"));
    const Velira::Matrix4 toHead = Velira::Matrix4Inverse(found->second->world);
    const QStringList names{QStringLiteral("Head")};
    const std::size_t count = body.skin->positions.size();
    std::vector<bool> onHead(count);
    vec3 sum;
    int taken = 0;
    for (std::size_t v = 0; v < count; ++v) {
        onHead[v] = body.Weight(v, names) >= 0.5f;
        if (onHead[v]) {
            sum = sum + toHead.TransformPoint(body.skin->positions[v]);
            ++taken;
        }
    }
    if (taken == 0)
        return Fail(QStringLiteral("no vertex moves with the head"));
    head.centre = sum / float(taken);
    const std::vector<std::uint32_t>& corners = body.skin->triangleIndices;
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        if (!onHead[corners[t]] || !onHead[corners[t + 1]] || !onHead[corners[t + 2]])
            continue;
        head.triangles.push_back({toHead.TransformPoint(body.skin->positions[corners[t]]),
                                  toHead.TransformPoint(body.skin->positions[corners[t + 1]]),
                                  toHead.TransformPoint(body.skin->positions[corners[t + 2]])});
    }
    return true;
}

// The farthest the heads reach from the centre along the direction; 0 where no head is.
float Reach(const std::vector<Head>& heads, const vec3& centre, const vec3& direction)
{
    float farthest = 0.f;
    for (const Head& head : heads)
        for (const auto& t : head.triangles) {
            vec3 hit; // u, v, distance along the ray
            if (Velira::IntersectRayTriangle(t[0], t[1], t[2], centre, direction, hit) && hit.z > 0.f)
                farthest = std::max(farthest, hit.z);
        }
    return farthest;
}

// The head joint's frame: x runs up the bone, y to the front, z to the side.
const vec3 kUp(1.f, 0.f, 0.f);
const vec3 kFront(0.f, 1.f, 0.f);
const vec3 kSide(0.f, 0.f, 1.f);

vec3 Direction(double polar, double around)
{
    return kUp * float(std::cos(polar)) +
           (kFront * float(std::cos(around)) + kSide * float(std::sin(around))) * float(std::sin(polar));
}

// The hair covers the head from the crown down to the forehead at the front, over the ears at the
// sides and down to the nape at the back.
double HairlinePolar(double around)
{
    const double front = 40.0;
    const double side = 86.0;
    const double back = 118.0;
    // Front at 0, the sides at a quarter turn, the back at half a turn.
    const double c = std::cos(around);
    return (c >= 0.0 ? side + (front - side) * c : side + (side - back) * c) * kDegree;
}

// Where the hair's surface lies: off the farther head by the hair's thickness.
struct Scalp
{
    std::vector<Head> heads;
    vec3 centre;
    vec3 At(const vec3& direction, float off) const
    {
        return centre + direction * (Reach(heads, centre, direction) + off);
    }
    // The point off the scalp at the angles; below the head's own skin (towards the neck) the
    // reach of the nearest angle above that meets it.
    vec3 Over(double polar, double around, float off) const
    {
        float reach = 0.f;
        for (double up = polar; up > 0.0 && reach <= 0.f; up -= 2.0 * kDegree)
            reach = Reach(heads, centre, Direction(up, around));
        return centre + Direction(polar, around) * (reach + off);
    }
};

constexpr int kRings = 22;
constexpr int kAround = 48;

// The cap over the scalp: a pole at the crown and rings down to the hairline. Where the head's
// skin does not reach down so far (the nape, where the neck takes over), the cap keeps the reach
// of the ring above.
void AddCap(const Scalp& scalp, Model& model, std::vector<std::array<int, 3>>& triangles)
{
    const int pole = int(model.positions.size());
    model.positions.push_back(scalp.At(kUp, 7.f));
    std::vector<float> reach(kAround, Reach(scalp.heads, scalp.centre, kUp));
    for (int ring = 1; ring <= kRings; ++ring)
        for (int k = 0; k < kAround; ++k) {
            const double around = 2.0 * std::numbers::pi * k / kAround;
            const double polar = HairlinePolar(around) * ring / kRings;
            const vec3 direction = Direction(polar, around);
            if (const float found = Reach(scalp.heads, scalp.centre, direction); found > 0.f)
                reach[std::size_t(k)] = found;
            // Thicker over the crown, thinning towards the hairline.
            const float off = 7.f - 3.f * float(ring) / kRings;
            model.positions.push_back(scalp.centre + direction * (reach[std::size_t(k)] + off));
        }
    const auto at = [&](int ring, int k) { return pole + 1 + (ring - 1) * kAround + (k % kAround); };
    for (int k = 0; k < kAround; ++k)
        triangles.push_back({pole, at(1, k), at(1, k + 1)});
    for (int ring = 1; ring < kRings; ++ring)
        for (int k = 0; k < kAround; ++k) {
            triangles.push_back({at(ring, k), at(ring + 1, k), at(ring + 1, k + 1)});
            triangles.push_back({at(ring, k), at(ring + 1, k + 1), at(ring, k + 1)});
        }
}

// A ball of hair of the radius about the centre.
void AddBall(const vec3& centre, float radius, const vec3& stretch, Model& model,
             std::vector<std::array<int, 3>>& triangles)
{
    constexpr int rows = 12;
    constexpr int around = 18;
    const int first = int(model.positions.size());
    for (int row = 0; row <= rows; ++row)
        for (int k = 0; k < around; ++k) {
            const double polar = std::numbers::pi * row / rows;
            const double turn = 2.0 * std::numbers::pi * k / around;
            const vec3 d = Direction(polar, turn);
            model.positions.push_back(centre + vec3(d.x * stretch.x, d.y * stretch.y, d.z * stretch.z) * radius);
        }
    const auto at = [&](int row, int k) { return first + row * around + (k % around); };
    for (int row = 0; row < rows; ++row)
        for (int k = 0; k < around; ++k) {
            triangles.push_back({at(row, k), at(row + 1, k), at(row + 1, k + 1)});
            triangles.push_back({at(row, k), at(row + 1, k + 1), at(row, k + 1)});
        }
}

// A tail of hair along the path, its radius shrinking from the first to the last.
void AddTail(const std::vector<vec3>& path, float from, float to, Model& model,
             std::vector<std::array<int, 3>>& triangles)
{
    constexpr int around = 14;
    const int first = int(model.positions.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const vec3 along = Velira::Normalized3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        const vec3 across = Velira::Normalized3(Velira::Cross(along, kSide));
        const vec3 other = Velira::Cross(along, across);
        const float radius = from + (to - from) * float(i) / float(path.size() - 1);
        for (int k = 0; k < around; ++k) {
            const double turn = 2.0 * std::numbers::pi * k / around;
            model.positions.push_back(path[i] +
                                      (across * float(std::cos(turn)) + other * float(std::sin(turn))) * radius);
        }
    }
    const auto at = [&](std::size_t ring, int k) { return first + int(ring) * around + (k % around); };
    for (std::size_t ring = 0; ring + 1 < path.size(); ++ring)
        for (int k = 0; k < around; ++k) {
            triangles.push_back({at(ring, k), at(ring, k + 1), at(ring + 1, k + 1)});
            triangles.push_back({at(ring, k), at(ring + 1, k + 1), at(ring + 1, k)});
        }
    // The tip closed.
    const int tip = int(model.positions.size());
    model.positions.push_back(path.back() + Velira::Normalized3(path.back() - path[path.size() - 2]) * to);
    for (int k = 0; k < around; ++k)
        triangles.push_back({at(path.size() - 1, k), at(path.size() - 1, k + 1), tip});
}

enum class HairStyle
{
    Ponytail,
    LowBun,
    HighBun,
};

Model MakeHair(const Scalp& scalp, HairStyle style)
{
    Model model;
    Model::Group hair{"hair", {0.23f, 0.15f, 0.09f}, {}};
    AddCap(scalp, model, hair.triangles);
    const vec3 back = kFront * -1.f;
    switch (style) {
    case HairStyle::Ponytail: {
        // Tied at the back of the crown, falling back and down over the nape.
        const vec3 tie = scalp.Over(88.0 * kDegree, std::numbers::pi, 4.f);
        std::vector<vec3> path;
        for (int i = 0; i <= 12; ++i) {
            const float s = float(i) / 12.f;
            path.push_back(tie + back * (14.f + 30.f * std::sin(s * 1.4f)) + kUp * (-190.f * s * s - 20.f * s));
        }
        AddTail(path, 22.f, 7.f, model, hair.triangles);
        AddBall(tie + back * 8.f, 14.f, vec3(1.f, 1.f, 1.f), model, hair.triangles);
        break;
    }
    case HairStyle::LowBun:
        AddBall(scalp.Over(95.0 * kDegree, std::numbers::pi, 26.f), 36.f, vec3(0.8f, 0.9f, 1.1f), model,
                hair.triangles);
        break;
    case HairStyle::HighBun:
        AddBall(scalp.Over(22.0 * kDegree, std::numbers::pi, 30.f), 38.f, vec3(0.85f, 1.f, 1.f), model, hair.triangles);
        break;
    }
    model.groups.push_back(hair);
    return model;
}

// ---- Shoes -------------------------------------------------------------------------------------------

// Which of the foot's skin a shoe covers, at a vertex's height above the sole (millimetres) and
// distance behind the tip of the toes.
struct ShoeStyle
{
    const char* name;
    std::array<float, 3> upper;
    std::array<float, 3> sole;
    std::function<bool(float height, float behindTip)> covers;
    float thickness; // of the upper, off the skin
    float soleThickness;
};

// A shoe over one foot of the body: the covered skin pushed out along its normals, each of its
// vertices recorded on a triangle of the skin.
struct Shoe
{
    Model model;
    std::vector<int> triangleOf;
    std::vector<Velira::vec2> along;
    std::vector<float> off;
};

bool MakeShoe(const Body& body, bool left, const ShoeStyle& style, Shoe& shoe)
{
    const QString side = left ? QStringLiteral("Left") : QStringLiteral("Right");
    const QStringList foot{side + QStringLiteral("Foot"), side + QStringLiteral("ToeBase")};
    const QStringList footAndLeg{side + QStringLiteral("Foot"), side + QStringLiteral("ToeBase"),
                                 side + QStringLiteral("Leg")};
    const Velira::SkinController& skin = *body.skin;
    const std::size_t count = skin.positions.size();
    // The foot's sole and the tip of its toes (the body faces +z).
    float ground = 1e9f;
    float tip = -1e9f;
    std::vector<bool> ofFoot(count);
    for (std::size_t v = 0; v < count; ++v) {
        // The heel and the ankle share their weights between the foot and the shin.
        ofFoot[v] = body.Weight(v, footAndLeg) >= 0.5f;
        if (body.Weight(v, foot) >= 0.5f) {
            ground = std::min(ground, skin.positions[v].y);
            tip = std::max(tip, skin.positions[v].z);
        }
    }
    if (ground > 1e8f)
        return Fail(QStringLiteral("no foot on the ") + side.toLower());
    std::vector<int> index(count, -1);
    std::vector<bool> covered(count);
    for (std::size_t v = 0; v < count; ++v)
        covered[v] = ofFoot[v] && style.covers(skin.positions[v].y - ground, tip - skin.positions[v].z);
    Model::Group upper{"upper", style.upper, {}};
    Model::Group sole{"sole", style.sole, {}};
    const std::vector<std::uint32_t>& corners = skin.triangleIndices;
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const std::array<std::uint32_t, 3> c{corners[t], corners[t + 1], corners[t + 2]};
        if (!covered[c[0]] || !covered[c[1]] || !covered[c[2]])
            continue;
        std::array<int, 3> made{};
        bool bottom = true;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = c[std::size_t(k)];
            const float height = skin.positions[v].y - ground;
            bottom = bottom && height < 8.f;
            if (index[v] < 0) {
                const float off = height < 8.f ? style.soleThickness : style.thickness;
                const vec3 place = skin.positions[v] + skin.vertexNormals[v] * off;
                // Recorded on the first triangle of the skin that holds the vertex.
                Velira::vec2 uv;
                const int triangle = int(t / 3);
                const float distance = skin.ProjectToTriangle(std::uint32_t(triangle), place, uv);
                if (!std::isfinite(distance) || distance > 24.f)
                    return Fail(QStringLiteral("a shoe vertex lies too far off the skin"));
                index[v] = int(shoe.model.positions.size());
                shoe.model.positions.push_back(place);
                shoe.triangleOf.push_back(triangle);
                shoe.along.push_back(uv);
                shoe.off.push_back(distance);
            }
            made[std::size_t(k)] = index[v];
        }
        (bottom ? sole : upper).triangles.push_back(made);
    }
    if (upper.triangles.empty() && sole.triangles.empty())
        return Fail(QStringLiteral("the shoe covers nothing"));
    for (Model::Group* group : {&upper, &sole})
        if (!group->triangles.empty())
            shoe.model.groups.push_back(*group);
    return true;
}

// ---- Files -------------------------------------------------------------------------------------------

QByteArray Numbers(const std::vector<float>& values)
{
    QByteArray text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += QByteArray::number(double(values[i]), 'f', 3);
    }
    return text;
}

// The COLLADA document of the model under one node; skinned, the node holds a joint of its own
// that every vertex follows with weight 1, and the skin's instance.
QByteArray ColladaDocument(const Model& model, const QByteArray& nodeName, bool skinned)
{
    std::vector<float> flat;
    for (const vec3& p : model.positions)
        flat.insert(flat.end(), {p.x, p.y, p.z});
    const auto n = [](std::size_t value) { return QByteArray::number(qulonglong(value)); };
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
                     "<asset><unit name=\"millimeter\" meter=\"0.001\"/><up_axis>Y_UP</up_axis></asset>\n"
                     "<library_effects>\n";
    for (const Model::Group& group : model.groups)
        doc += "<effect id=\"" + group.material +
               "-effect\"><profile_COMMON><technique sid=\"common\"><phong>"
               "<ambient><color>" +
               Numbers({0.5f * group.colour[0], 0.5f * group.colour[1], 0.5f * group.colour[2], 1.f}) +
               "</color></ambient><diffuse><color>" +
               Numbers({group.colour[0], group.colour[1], group.colour[2], 1.f}) +
               "</color></diffuse><specular><color>0.1 0.1 0.1 1</color></specular><shininess><float>12</float>"
               "</shininess></phong></technique></profile_COMMON></effect>\n";
    doc += "</library_effects>\n<library_materials>\n";
    for (const Model::Group& group : model.groups)
        doc += "<material id=\"" + group.material + "-material\" name=\"" + group.material +
               "\"><instance_effect url=\"#" + group.material + "-effect\"/></material>\n";
    doc += "</library_materials>\n<library_geometries><geometry id=\"" + nodeName + "-mesh\" name=\"" + nodeName +
           "\"><mesh>\n<source id=\"" + nodeName + "-positions\"><float_array id=\"" + nodeName +
           "-positions-array\" count=\"" + n(flat.size()) + "\">" + Numbers(flat) +
           "</float_array><technique_common><accessor source=\"#" + nodeName + "-positions-array\" count=\"" +
           n(model.positions.size()) +
           "\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
           "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
           "<vertices id=\"" +
           nodeName + "-vertices\"><input semantic=\"POSITION\" source=\"#" + nodeName + "-positions\"/></vertices>\n";
    for (const Model::Group& group : model.groups) {
        QByteArray corners;
        for (const auto& t : group.triangles)
            for (const int c : t)
                corners += (corners.isEmpty() ? "" : " ") + QByteArray::number(c);
        doc += "<triangles material=\"" + group.material + "\" count=\"" + n(group.triangles.size()) +
               "\"><input semantic=\"VERTEX\" source=\"#" + nodeName + "-vertices\" offset=\"0\"/><p>" + corners +
               "</p></triangles>\n";
    }
    doc += "</mesh></geometry></library_geometries>\n";
    QByteArray bind = "<bind_material><technique_common>";
    for (const Model::Group& group : model.groups)
        bind += "<instance_material symbol=\"" + group.material + "\" target=\"#" + group.material + "-material\"/>";
    bind += "</technique_common></bind_material>";
    const QByteArray joint = nodeName + "_root";
    if (skinned) {
        QByteArray counts, pairs;
        for (std::size_t v = 0; v < model.positions.size(); ++v) {
            counts += (v > 0 ? " 1" : "1");
            pairs += (v > 0 ? " 0 0" : "0 0");
        }
        doc += "<library_controllers><controller id=\"" + nodeName + "-skin\"><skin source=\"#" + nodeName +
               "-mesh\">\n<bind_shape_matrix>1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</bind_shape_matrix>\n"
               "<source id=\"" +
               nodeName + "-joints\"><Name_array id=\"" + nodeName + "-joints-array\" count=\"1\">" + joint +
               "</Name_array><technique_common><accessor source=\"#" + nodeName +
               "-joints-array\" count=\"1\" stride=\"1\"><param name=\"JOINT\" type=\"name\"/></accessor>"
               "</technique_common></source>\n<source id=\"" +
               nodeName + "-binds\"><float_array id=\"" + nodeName +
               "-binds-array\" count=\"16\">1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1</float_array><technique_common>"
               "<accessor source=\"#" +
               nodeName +
               "-binds-array\" count=\"1\" stride=\"16\"><param name=\"TRANSFORM\" type=\"float4x4\"/></accessor>"
               "</technique_common></source>\n<source id=\"" +
               nodeName + "-weights\"><float_array id=\"" + nodeName +
               "-weights-array\" count=\"1\">1</float_array><technique_common><accessor source=\"#" + nodeName +
               "-weights-array\" count=\"1\" stride=\"1\"><param name=\"WEIGHT\" type=\"float\"/></accessor>"
               "</technique_common></source>\n<joints><input semantic=\"JOINT\" source=\"#" +
               nodeName + "-joints\"/><input semantic=\"INV_BIND_MATRIX\" source=\"#" + nodeName +
               "-binds\"/></joints>\n<vertex_weights count=\"" + n(model.positions.size()) +
               "\"><input semantic=\"JOINT\" source=\"#" + nodeName +
               "-joints\" offset=\"0\"/><input semantic=\"WEIGHT\" source=\"#" + nodeName +
               "-weights\" offset=\"1\"/><vcount>" + counts + "</vcount><v>" + pairs +
               "</v></vertex_weights>\n</skin></controller></library_controllers>\n";
    }
    doc += "<library_visual_scenes><visual_scene id=\"scene\" name=\"scene\">\n<node id=\"" + nodeName + "\" name=\"" +
           nodeName + "\">";
    if (skinned)
        doc += "<node id=\"" + joint + "\" sid=\"" + joint + "\" name=\"" + joint +
               "\" type=\"JOINT\"/><instance_controller url=\"#" + nodeName + "-skin\"><skeleton>#" + joint +
               "</skeleton>" + bind + "</instance_controller>";
    else
        doc += "<instance_geometry url=\"#" + nodeName + "-mesh\">" + bind + "</instance_geometry>";
    doc += "</node>\n</visual_scene></library_visual_scenes>\n"
           "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
    return doc;
}

bool Write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return Fail(QStringLiteral("cannot write ") + path);
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(content.size()));
    return true;
}

// The mapping in its text form: the body skin's node, then every vertex's triangle of it and its
// place on that triangle (along its first and second edge, and off its plane).
QByteArray MappingText(const Shoe& shoe, const QString& bodyNode)
{
    QByteArray text = "VertexCount: " + QByteArray::number(qulonglong(shoe.triangleOf.size())) + "|^^|\n";
    for (std::size_t v = 0; v < shoe.triangleOf.size(); ++v)
        text += bodyNode.toUtf8() + ' ' + QByteArray::number(shoe.triangleOf[v]) + ' ' +
                QByteArray::number(double(shoe.along[v].x), 'f', 6) + ' ' +
                QByteArray::number(double(shoe.along[v].y), 'f', 6) + ' ' +
                QByteArray::number(double(shoe.off[v]), 'f', 6) + "|^^|\n";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_accessories <asset folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    Velira::WireEngine();
    ToolScene scene;

    // The hair: over both women's heads.
    Scalp scalp;
    for (const char* woman : {"Female_A_V0_2_2", "Female_B_V0_2_7"}) {
        Body body;
        if (!LoadBody(scene, assets.filePath(QStringLiteral("Avatar/Body/%1.avt").arg(QLatin1String(woman))), body))
            return 1;
        Head head;
        if (!TakeHead(body, head))
            return 1;
        scalp.heads.push_back(head);
        scene.DeleteAvatar(body.root);
    }
    for (const Head& head : scalp.heads)
        scalp.centre = scalp.centre + head.centre / float(scalp.heads.size());
    const std::pair<const char*, HairStyle> hairs[] = {
        {"Female_Ponytail", HairStyle::Ponytail},
        {"Female_Bun_B", HairStyle::LowBun},
        {"Female_Bun_A", HairStyle::HighBun},
    };
    for (const auto& [name, style] : hairs) {
        const QString path =
            assets.filePath(QStringLiteral("Avatar/Hair/Female_Hair/%1/%1.dae").arg(QLatin1String(name)));
        if (!Write(path, ColladaDocument(MakeHair(scalp, style), "VL_Hair", false)))
            return 1;
    }

    // The shoes: on Female_A's feet, followed on either woman's.
    Body body;
    if (!LoadBody(scene, assets.filePath(QStringLiteral("Avatar/Body/Female_A_V0_2_2.avt")), body))
        return 1;
    const QString bodyNode = body.skin->parent != nullptr ? body.skin->parent->name : QString();
    if (bodyNode.isEmpty() || bodyNode.contains(QLatin1Char(' '))) {
        Fail(QStringLiteral("the body skin's node has no name a mapping can keep"));
        return 1;
    }
    const ShoeStyle shoes[] = {
        {"Female_Open_Toe_Pump",
         {0.62f, 0.08f, 0.12f},
         {0.2f, 0.05f, 0.06f},
         [](float height, float behindTip) { return height < 42.f && behindTip > 22.f; },
         2.5f,
         5.f},
        {"Female_Strapped_Heel",
         {0.08f, 0.08f, 0.09f},
         {0.3f, 0.22f, 0.16f},
         [](float height, float behindTip) {
             const bool strap = height > 60.f && height < 92.f;
             const bool toes = behindTip > 36.f && behindTip < 66.f && height < 45.f;
             return height < 10.f || strap || toes;
         },
         2.5f,
         6.f},
        {"Female_Open_Toe_Heeled_Bootie",
         {0.36f, 0.2f, 0.12f},
         {0.12f, 0.08f, 0.06f},
         [](float height, float behindTip) { return height < 150.f && behindTip > 22.f; },
         3.f,
         6.f},
        {"Female_Sports",
         {0.55f, 0.56f, 0.6f},
         {0.93f, 0.93f, 0.92f},
         [](float height, float /*behindTip*/) { return height < 78.f; },
         4.f,
         9.f},
    };
    for (const ShoeStyle& style : shoes)
        for (const bool left : {true, false}) {
            Shoe shoe;
            if (!MakeShoe(body, left, style, shoe))
                return 1;
            const QString base = QStringLiteral("Avatar/Shoes/Female_Shoes/%1/%1_%2")
                                     .arg(QLatin1String(style.name), left ? QStringLiteral("L") : QStringLiteral("R"));
            if (!Write(assets.filePath(base + QStringLiteral(".dae")),
                       ColladaDocument(shoe.model, left ? "shoes_l" : "shoes_r", true)) ||
                !Write(assets.filePath(base + QStringLiteral(".acc")), MappingText(shoe, bodyNode)))
                return 1;
        }
    scene.DeleteAvatar(body.root);
    return 0;
}
