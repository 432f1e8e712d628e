/*
 * Fits an avatar with size data and tape measures computed from its own skinned mesh. BuildSizes
 * copies the rest pose into a Shape, derives scaled variants with MakeShape, and runs each through
 * Measure, which cuts slices with Slice and takes their outline with HullLength. The results fill
 * the current body, the body space, the segments and finally the ranges of the definitions.
 * AddMeasures works apart from that, on the triangles of the mesh, and lays a height and two torso
 * girths. Both look joints up by name through Skin, whose numbers also index the joint nodes and
 * the joints of every Shape.
 */
#include "AvatarSizes.h"

#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/CircumMeasure.h"
#include "engine/avatar/HeightMeasure.h"
#include "engine/avatar/SkinController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace AvatarSizes {

using namespace Velira;

namespace {

// Half the thickness of the slice of the mesh a girth is measured on, in millimetres.
constexpr float kSliceHalf = 10.0f;

// The avatar's body in one shape: its vertices and its joints' world transforms.
struct Shape
{
    // In the order of the skin's rest positions, so one vertex number works in the skin, in the
    // reference shape and in any scaled shape.
    std::vector<vec3> points;
    // In the order of the skin's joint nodes, so a number from Skin::Joint is a valid index here.
    std::vector<Matrix4> joints;
};

// Lookup tables over a skin, built once per call. It keeps only a reference to the controller,
// which must outlive it and must not change its joints or weights meanwhile.
struct Skin
{
    const SkinController& skin;
    std::map<QString, int> index;
    // Per vertex the joint that weighs it most.
    std::vector<int> dominant;

    explicit Skin(const SkinController& skin) : skin(skin)
    {
        // If two joints share a name, the later one wins.
        for (std::size_t j = 0; j < skin.jointNames.size(); ++j)
            index[skin.jointNames[j]] = int(j);
        // On equal weights the earlier joint stays, because only a strictly larger weight replaces
        // it. One entry is pushed per vertex, even for a vertex without weights, which goes to
        // joint 0, so that the list stays parallel to the vertices.
        for (const SkinController::JointWeight& weight : skin.vertexWeights) {
            int best = 0;
            for (int k = 1; k < weight.count; ++k)
                if (weight.weights[std::size_t(k)] > weight.weights[std::size_t(best)])
                    best = k;
            dominant.push_back(weight.count > 0 ? int(weight.joints[std::size_t(best)]) : 0);
        }
    }
    int Joint(const char* name) const
    {
        // Callers must test for -1 before they use the result as an index, since the cast to
        // size_t would turn it into a huge number.
        const auto found = index.find(QLatin1String(name));
        return found != index.end() ? found->second : -1;
    }
};

// The body with every part's girth scaled by girth about its bones (each vertex moves as its
// joints' weights say), then the whole scaled by height about base.
Shape MakeShape(const Skin& data, const std::vector<Matrix4>& rest, float height, float girth, const vec3& base)
{
    // Joints keep their rotation and their place along the bones: girth moves vertices only, so
    // the two columns of a row share the same joints. Height scales everything, girths included: a
    // vertex 50 mm off its bone at girth 1.10 and height 1.06 ends up 50 * 1.10 * 1.06 = 58.3 mm
    // away.
    const SkinController& skin = data.skin;
    Shape shape;
    for (std::size_t v = 0; v < skin.restPositions.size(); ++v) {
        const vec3& p = skin.restPositions[v];
        const SkinController::JointWeight& weight = skin.vertexWeights[v];
        vec3 sum;
        float total = 0.0f;
        for (int k = 0; k < weight.count; ++k) {
            const Matrix4& frame = rest[weight.joints[std::size_t(k)]];
            const vec3 origin = frame.GetTranslation();
            // The first column of a joint's frame is taken as the direction of its bone;
            // BuildSizes relies on the same when it looks for the end of a segment.
            const vec3 axis = Normalized3(frame.GetColumn(0));
            const vec3 d = p - origin;
            // Only the part of the offset square to the bone is scaled. The part along it stays,
            // so a limb gets thicker without getting longer.
            const vec3 along = axis * Dot(d, axis);
            sum += (origin + along + (d - along) * girth) * weight.weights[std::size_t(k)];
            total += weight.weights[std::size_t(k)];
        }
        // Dividing by the total keeps the blend a true average if the weights do not sum to
        // exactly one. A vertex without weights keeps its rest position and follows the height
        // alone.
        const vec3 q = total > 0.0f ? sum / total : p;
        shape.points.push_back(base + (q - base) * height);
    }
    for (Matrix4 frame : rest) {
        frame.SetColumn(3, base + (frame.GetTranslation() - base) * height);
        shape.joints.push_back(frame);
    }
    return shape;
}

// The length of the convex hull of the points, in their plane.
float HullLength(std::vector<vec2> points)
{
    // Too few points give 0, which Measure treats as a failed girth.
    if (points.size() < 3)
        return 0.0f;
    // The chain below needs the points sorted by x, then by y. It walks them forwards for the
    // lower side of the hull and backwards for the upper side.
    std::sort(points.begin(), points.end(),
              [](const vec2& a, const vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive for a left turn at a, zero when the three points are in line. Dropping turns of
    // zero or less also removes duplicates and points in the middle of an edge.
    const auto turn = [](const vec2& o, const vec2& a, const vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Room for both chains, as each can hold nearly every point.
    std::vector<vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // The bound keeps the second pass from removing points of the finished lower chain. The pass
    // ends on the first point again, so the hull is closed and the sum below needs no extra edge:
    // a square of 10 mm sides gives 40.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f)
            --k;
        hull[k++] = points[i - 1];
    }
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < k; ++i)
        length += Length(hull[i + 1] - hull[i]);
    return length;
}

// A plane through a point of the body, square to an axis.
struct Plane
{
    // The origin of the coordinates that Slice returns, so a point of x = 0 lies level with it.
    vec3 centre;
    // Need not have unit length, since Slice normalizes it; callers pass the plain difference of
    // two joints.
    vec3 axis;
};

// The vertices of the parts that lie within the slice of the reference body at the reference
// plane, placed as the shape has them in the shape's plane (first coordinate along the body's x
// where the axis allows). Every shape of a body so measures the same vertices.
std::vector<vec2> Slice(const Skin& data, const Shape& reference, const Plane& at, const Shape& shape,
                        const Plane& plane, const std::set<int>& parts)
{
    const vec3 select = Normalized3(at.axis);
    const vec3 n = Normalized3(plane.axis);
    // The body's x is unusable when the axis nearly runs along it, as for an arm held out
    // sideways, because almost nothing would remain after the projection. Then z takes its place.
    const vec3 side = std::abs(n.x) < 0.9f ? vec3(1.0f, 0.0f, 0.0f) : vec3(0.0f, 0.0f, 1.0f);
    const vec3 u = Normalized3(side - n * Dot(side, n));
    const vec3 w = Cross(n, u);
    std::vector<vec2> section;
    for (std::size_t v = 0; v < shape.points.size(); ++v) {
        // The choice looks only at the reference body, while the coordinates come from the shape.
        // Choosing on the scaled shape would let vertices enter or leave the slice and make the
        // girths jump between bodies.
        if (!parts.contains(data.dominant[v]) || std::abs(Dot(reference.points[v] - at.centre, select)) > kSliceHalf)
            continue;
        const vec3 d = shape.points[v] - plane.centre;
        // The distance from the plane is dropped, so the whole slice, 20 mm thick, is flattened
        // and its hull follows the widest outline within it.
        section.emplace_back(Dot(d, u), Dot(d, w));
    }
    return section;
}

// Both lists are positional: their order must match the length and width definitions, which
// TakeInTheBodySpace pairs with them by index.
struct Measured
{
    std::vector<float> lengths;
    std::vector<float> widths;
};

// The top of a shape.
float Top(const Shape& shape)
{
    float top = -1e30f;
    for (const vec3& p : shape.points)
        top = std::max(top, p.y);
    return top;
}

// The measures of shape; its girths are taken around the vertices that the slices of reference
// hold.
bool Measure(const Skin& data, const Shape& reference, const Shape& shape, Measured& out)
{
    // Every joint named further down must be in this list, since the lookups below use the index
    // without testing it. Limb girths are taken on the left side only, which is why some
    // right-hand joints are not asked for.
    for (const char* name :
         {"Hips",         "LowerBack",      "Spine",           "Spine1",    "Neck",        "Neck1",        "Head",
          "LeftShoulder", "RightShoulder",  "LeftArm",         "RightArm",  "LeftForeArm", "RightForeArm", "LeftHand",
          "RightHand",    "LeftFingerBase", "LeftHandFinger1", "LHipJoint", "RHipJoint",   "LeftUpLeg",    "RightUpLeg",
          "LeftLeg",      "LeftFoot",       "LeftToeBase"})
        if (data.Joint(name) < 0)
            return false;
    const auto at = [&](const Shape& of, const char* name) {
        return of.joints[std::size_t(data.Joint(name))].GetTranslation();
    };
    const auto joints = [&](std::initializer_list<const char*> names) {
        std::set<int> set;
        for (const char* name : names)
            set.insert(data.Joint(name));
        return set;
    };

    // The lengths, with the head reaching to the top of the body.
    const float toNeck = at(shape, "Neck").y;
    // The straight distance between the joints, not the difference in height. The head length
    // below takes what is left, so height to the neck, neck and head add up to the top: 1450 + 100
    // + 200 = 1750.
    const float neckLength = Length(at(shape, "Head") - at(shape, "Neck"));
    const auto bone = [&](const char* from, const char* to) { return Length(at(shape, to) - at(shape, from)); };
    out.lengths = {(at(shape, "LeftUpLeg").y + at(shape, "RightUpLeg").y) / 2,
                   at(shape, "Spine").y,
                   toNeck,
                   at(shape, "LeftLeg").y,
                   neckLength,
                   Top(shape) - toNeck - neckLength,
                   bone("LeftArm", "RightArm"),
                   bone("LeftArm", "LeftForeArm") + bone("LeftForeArm", "LeftHand"),
                   bone("RightArm", "RightForeArm") + bone("RightForeArm", "RightHand"),
                   bone("LeftArm", "LeftForeArm"),
                   bone("RightArm", "RightForeArm")};

    // The girths: around a slice of a part, square to the body's up or to a bone; the upper
    // chest and back are widths, across the front and the back half of the torso.
    using PlaneOf = Plane (*)(const Shape&, const std::function<vec3(const Shape&, const char*)>&);
    // The plane lambdas are passed as plain function pointers and so cannot capture anything; they
    // receive the joint lookup as an argument instead.
    const std::function<vec3(const Shape&, const char*)> joint = at;
    const auto section = [&](const std::set<int>& parts, PlaneOf plane) {
        // The plane is worked out twice, once on the reference to choose the vertices and once on
        // the shape to project them.
        return Slice(data, reference, plane(reference, joint), shape, plane(shape, joint), parts);
    };
    const auto girth = [&](const std::set<int>& parts, PlaneOf plane) { return HullLength(section(parts, plane)); };
    // Static, so that the lambdas below can use it without a capture.
    static const auto lerp = [](const vec3& a, const vec3& b, float t) { return a + (b - a) * t; };
    using J = const std::function<vec3(const Shape&, const char*)>&;
    const PlaneOf upperChest = [](const Shape& s, J j) {
        return Plane{lerp(j(s, "Spine1"), j(s, "Neck"), 0.6f), vec3(0.0f, 1.0f, 0.0f)};
    };
    // Splits the slice at the mean depth of its vertices and returns the extent along x of one
    // half. A vertex exactly at the mean counts as back.
    const auto halfWidth = [&](bool front) {
        const std::vector<vec2> points =
            section(joints({"Spine", "Spine1", "LeftShoulder", "RightShoulder", "Neck"}), upperChest);
        float middle = 0.0f;
        for (const vec2& p : points)
            middle += p.y / float(std::max<std::size_t>(points.size(), 1));
        // Starting from 0 includes the centre of the plane in the extent: a half whose points run
        // from 10 to 150 gives 150, not 140. An empty half gives 0 and makes Measure fail.
        float low = 0.0f, high = 0.0f;
        // The slice's second axis points backwards.
        for (const vec2& p : points)
            if ((p.y < middle) == front) {
                low = std::min(low, p.x);
                high = std::max(high, p.x);
            }
        return high - low;
    };
    // WidthIndexOf refers to these entries by position, counted from 0 for the head to 16 for the
    // foot, so a change of order here must be made there too.
    out.widths = {
        girth(joints({"Head"}),
              [](const Shape& s, J j) {
                  const vec3 head = j(s, "Head");
                  // A little above the middle of the head: with the joint at 1600 and the top at
                  // 1800 the plane lies at 1710.
                  return Plane{vec3(head.x, head.y + 0.55f * (Top(s) - head.y), head.z), vec3(0.0f, 1.0f, 0.0f)};
              }),
        girth(joints({"Neck", "Neck1"}),
              [](const Shape& s, J j) {
                  return Plane{lerp(j(s, "Neck"), j(s, "Head"), 0.5f), j(s, "Head") - j(s, "Neck")};
              }),
        halfWidth(true),
        halfWidth(false),
        girth(joints({"Spine", "Spine1", "LeftShoulder", "RightShoulder"}),
              [](const Shape& s, J j) {
                  return Plane{j(s, "Spine1"), vec3(0.0f, 1.0f, 0.0f)};
              }),
        girth(joints({"LowerBack", "Spine", "Hips"}),
              [](const Shape& s, J j) {
                  // The same level as the second length, and the one AddMeasures uses for the
                  // waist.
                  return Plane{j(s, "Spine"), vec3(0.0f, 1.0f, 0.0f)};
              }),
        girth(joints({"Hips", "LHipJoint", "RHipJoint", "LeftUpLeg", "RightUpLeg", "LowerBack"}),
              [](const Shape& s, J j) {
                  // Midway between the thigh joints, the same level as the first length and as the
                  // hip girth of AddMeasures.
                  return Plane{(j(s, "LeftUpLeg") + j(s, "RightUpLeg")) / 2.0f, vec3(0.0f, 1.0f, 0.0f)};
              }),
        girth(joints({"LeftArm"}),
              [](const Shape& s, J j) {
                  return Plane{lerp(j(s, "LeftArm"), j(s, "LeftForeArm"), 0.5f), j(s, "LeftForeArm") - j(s, "LeftArm")};
              }),
        girth(joints({"LeftArm", "LeftForeArm"}),
              [](const Shape& s, J j) {
                  // At a bend the slice takes the vertices of both neighbouring parts. With one
                  // part alone the outline would be cut off where the other joint begins to weigh
                  // more.
                  return Plane{j(s, "LeftForeArm"), j(s, "LeftForeArm") - j(s, "LeftArm")};
              }),
        girth(
            joints({"LeftForeArm"}),
            [](const Shape& s, J j) {
                return Plane{lerp(j(s, "LeftForeArm"), j(s, "LeftHand"), 0.3f), j(s, "LeftHand") - j(s, "LeftForeArm")};
            }),
        girth(joints({"LeftForeArm", "LeftHand"}),
              [](const Shape& s, J j) {
                  return Plane{j(s, "LeftHand"), j(s, "LeftHand") - j(s, "LeftForeArm")};
              }),
        girth(joints({"LeftHand", "LeftFingerBase", "LeftHandFinger1"}),
              [](const Shape& s, J j) {
                  return Plane{j(s, "LeftFingerBase"), j(s, "LeftHandFinger1") - j(s, "LeftFingerBase")};
              }),
        girth(joints({"LeftUpLeg"}),
              [](const Shape& s, J j) {
                  return Plane{lerp(j(s, "LeftUpLeg"), j(s, "LeftLeg"), 0.25f), j(s, "LeftLeg") - j(s, "LeftUpLeg")};
              }),
        girth(joints({"LeftUpLeg", "LeftLeg"}),
              [](const Shape& s, J j) {
                  return Plane{j(s, "LeftLeg"), j(s, "LeftLeg") - j(s, "LeftUpLeg")};
              }),
        girth(joints({"LeftLeg"}),
              [](const Shape& s, J j) {
                  return Plane{lerp(j(s, "LeftLeg"), j(s, "LeftFoot"), 0.3f), j(s, "LeftFoot") - j(s, "LeftLeg")};
              }),
        girth(joints({"LeftLeg", "LeftFoot"}),
              [](const Shape& s, J j) {
                  return Plane{lerp(j(s, "LeftLeg"), j(s, "LeftFoot"), 0.9f), j(s, "LeftFoot") - j(s, "LeftLeg")};
              }),
        girth(
            joints({"LeftFoot", "LeftToeBase"}),
            [](const Shape& s, J j) {
                return Plane{lerp(j(s, "LeftFoot"), j(s, "LeftToeBase"), 0.5f), j(s, "LeftToeBase") - j(s, "LeftFoot")};
            }),
    };
    // Written as a negated comparison so that NaN is refused as well as zero. One empty slice
    // therefore rejects the whole body.
    for (const float width : out.widths)
        if (!(width > 0.0f))
            return false;
    return true;
}

// The girth entry that governs the segment of a joint.
std::uint32_t WidthIndexOf(const QString& joint)
{
    // The numbers are positions in the widths that Measure fills. Entries 3, 8, 13 and 15 govern
    // no segment; a joint not listed falls back to 4, the girth at Spine1.
    static const std::map<QString, std::uint32_t> table = {
        {"Hips", 6},
        {"LHipJoint", 6},
        {"RHipJoint", 6},
        {"LowerBack", 5},
        {"Spine", 5},
        {"Spine1", 4},
        {"Neck", 1},
        {"Neck1", 1},
        {"Head", 0},
        {"LeftShoulder", 2},
        {"RightShoulder", 2},
        {"LeftArm", 7},
        {"RightArm", 7},
        {"LeftForeArm", 9},
        {"RightForeArm", 9},
        {"LeftHand", 10},
        {"RightHand", 10},
        {"LeftFingerBase", 11},
        {"RightFingerBase", 11},
        {"LeftHandFinger1", 11},
        {"RightHandFinger1", 11},
        {"LThumb", 11},
        {"RThumb", 11},
        {"LeftUpLeg", 12},
        {"RightUpLeg", 12},
        {"LeftLeg", 14},
        {"RightLeg", 14},
        {"LeftFoot", 16},
        {"RightFoot", 16},
        {"LeftToeBase", 16},
        {"RightToeBase", 16},
    };
    const auto found = table.find(joint);
    return found != table.end() ? found->second : 4;
}

// The avatar editor's boxes and sliders keep to the ranges of the definitions, so every size the
// avatar can take, its own and those of its sample bodies, must lie in them: where a standard range
// leaves such a size out (the kid's lengths and girths lie below the grown-ups' ranges) it is
// widened to take it in. A range that holds them all stays as it is.
void TakeInTheBodySpace(AvatarRoot& root)
{
    // Pairs definitions and values by position and stops at the shorter list. A minimum of 300
    // with a value of 250 becomes 250, while a maximum above the value stays.
    const auto takeIn = [](auto& definitions, const std::vector<float>& values) {
        for (std::size_t i = 0; i < definitions.size() && i < values.size(); ++i) {
            definitions[i].min = std::min(definitions[i].min, values[i]);
            definitions[i].max = std::max(definitions[i].max, values[i]);
        }
    };
    const auto takeInBody = [&](const Body& body) {
        takeIn(root.lengthDefinitions, body.lengths);
        takeIn(root.widthDefinitions, body.widths);
    };
    takeInBody(root.body);
    for (const auto& row : root.bodySpace)
        for (const Body& sample : row)
            takeInBody(sample);
}

} // namespace

// The steps build on one another: the rest shape, the definitions, the four sample bodies, the
// current body, the segments, then the ranges. A failure on the way leaves the changes already
// made to root in place.
bool BuildSizes(AvatarRoot& root)
{
    if (root.mainSkinController == nullptr)
        return false;
    const SkinController& skin = *root.mainSkinController;
    const Skin data(skin);
    std::vector<Matrix4> rest;
    std::vector<BodyJoint> named;
    for (const Transformer3D* joint : skin.jointNodes) {
        if (joint == nullptr)
            return false;
        rest.push_back(joint->world);
        named.push_back({joint->name, joint->world});
    }
    // MakeShape and Slice index weights and positions with the same vertex number, so the counts
    // must agree.
    if (data.Joint("Hips") < 0 || skin.restPositions.size() != skin.vertexWeights.size())
        return false;
    const vec3 hips = rest[std::size_t(data.Joint("Hips"))].GetTranslation();
    // At height 0, so that scaling keeps the feet on the ground instead of lifting or sinking
    // them.
    const vec3 base(hips.x, 0.0f, hips.z);

    // The unscaled body serves twice: as the reference on which all slices are chosen, and as the
    // shape of the current body.
    Shape own;
    own.points = skin.restPositions;
    own.joints = rest;
    const auto makeBody = [&](const QString& name, const Shape& shape, Body& body) {
        Measured measured;
        // Measuring comes first, so that a body that cannot be measured is left untouched.
        if (!Measure(data, own, shape, measured))
            return false;
        body.name = name;
        body.joints = named;
        for (std::size_t j = 0; j < named.size(); ++j)
            body.joints[j].matrix = shape.joints[j];
        body.lengths = measured.lengths;
        body.widths = measured.widths;
        // To 1/32 mm, which leaves the low bits of the numbers empty and the file small.
        body.points.clear();
        // The measures above come from the exact points; rounding moves a stored coordinate by at
        // most 1/64 mm, for example 10.02 to 10.03125.
        for (const vec3& p : shape.points)
            body.points.emplace_back(std::round(p.x * 32.0f) / 32.0f, std::round(p.y * 32.0f) / 32.0f,
                                     std::round(p.z * 32.0f) / 32.0f);
        return true;
    };

    // Assigned anew on each call, which also drops the joints an earlier call added to the list
    // below.
    root.lengthDefinitions = BodyLengthDefinition::Defaults();
    root.widthDefinitions = BodyWidthDefinition::Defaults();
    // Between the rows every joint moves with the height.
    std::vector<std::int32_t>& carried = root.lengthDefinitions[std::size_t(Body::kToNeck)].joints;
    for (std::size_t j = 0; j < rest.size(); ++j)
        carried.push_back(std::int32_t(j));

    // Rows set the height and columns the girth, on either side of 1, so the current body lies
    // between the samples. A body 1700 mm tall gives rows of 1598 and 1802 mm.
    const float heights[2] = {0.94f, 1.06f};
    const float girths[2] = {0.92f, 1.10f};
    const char* rowNames[2] = {"Short", "Tall"};
    const char* columnNames[2] = {"Slim", "Full"};
    root.ResizeBodySpace(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            if (!makeBody(QStringLiteral("%1 %2").arg(QLatin1String(rowNames[r]), QLatin1String(columnNames[c])),
                          MakeShape(data, rest, heights[r], girths[c], base), root.bodySpace[r][c]))
                return false;
    if (!makeBody(root.GetAvatarId(), own, root.body))
        return false;

    // The segments, each measured from its joint to the child on its bone, or at the end of a
    // chain to its parent (a negative joint would be refused when the file is read).
    root.segments.clear();
    root.BuildBodySegments(root.mainSkinController);
    for (BodySegment& segment : root.segments) {
        const int joint = data.Joint(segment.name.toLatin1().constData());
        if (joint < 0)
            return false;
        segment.joint0 = joint;
        // Marks a segment without an end. The parent is entered first as the fallback, and a child
        // found on the bone then replaces it.
        segment.joint1 = -1;
        for (std::size_t other = 0; other < skin.jointNodes.size(); ++other)
            if (skin.jointNodes[std::size_t(joint)]->parent == skin.jointNodes[other])
                segment.joint1 = std::int32_t(other);
        segment.widthIndex = WidthIndexOf(segment.name);
        const vec3 axis = Normalized3(rest[std::size_t(joint)].GetColumn(0));
        for (std::size_t child = 0; child < skin.jointNodes.size(); ++child) {
            if (skin.jointNodes[child]->parent != skin.jointNodes[std::size_t(joint)])
                continue;
            const vec3 bone = rest[child].GetTranslation() - rest[std::size_t(joint)].GetTranslation();
            // The length test keeps children that sit on the joint itself from giving a
            // meaningless direction. The other allows about 8 degrees off the axis: a child at 100
            // along and 10 across passes with 0.995, one at 100 and 15 fails with 0.989. If
            // several pass, the last one is kept.
            if (Length(bone) > 1.0f && Dot(Normalized3(bone), axis) > 0.99f)
                segment.joint1 = std::int32_t(child);
        }
    }
    // Catches a joint that has neither a parent within the skin nor a child on its bone.
    for (const BodySegment& segment : root.segments)
        if (segment.joint1 < 0)
            return false;
    // Must come after the current body and all samples are filled, because it reads their lengths
    // and widths.
    TakeInTheBodySpace(root);
    return root.HasValidBodySpace(root.bodySpace);
}

bool AddMeasures(AvatarRoot& root)
{
    if (root.mainSkinController == nullptr)
        return false;
    SkinController& skin = *root.mainSkinController;
    const Skin data(skin);
    const auto y = [&](const char* name) {
        const int joint = data.Joint(name);
        // The fallback is not reached by the calls below, as their joints are among those the
        // torso check demands.
        return joint >= 0 ? skin.jointNodes[std::size_t(joint)]->world.GetTranslation().y : -1.0f;
    };
    std::set<int> torso;
    // The arms are left out on purpose of the girths: hanging beside the body they cross the same
    // levels and would be picked as the furthest points to the sides. A missing joint enters the
    // set as -1, so one test afterwards covers them all.
    for (const char* name : {"Hips", "LowerBack", "Spine", "Spine1", "Neck", "LeftShoulder", "RightShoulder",
                             "LHipJoint", "RHipJoint", "LeftUpLeg", "RightUpLeg"})
        torso.insert(data.Joint(name));
    if (torso.contains(-1))
        return false;

    // The height: from the top of the head down to the ground.
    std::uint32_t top = 0;
    for (std::uint32_t v = 0; v < skin.vertexCount; ++v)
        if (skin.positions[v].y > skin.positions[top].y)
            top = v;
    TrianglePointRecord crown;
    bool found = false;
    // A measure holds its point by triangle, so the top vertex is expressed through the first
    // triangle that uses it. A top vertex that belongs to no triangle ends in failure.
    for (std::uint32_t t = 0; t < skin.triangleCount && !found; ++t)
        for (int corner = 0; corner < 3 && !found; ++corner)
            if (skin.triangleIndices[3 * t + std::size_t(corner)] == top) {
                crown.triangle = t;
                for (int c = 0; c < 3; ++c)
                    crown.vertices[c] = skin.triangleIndices[3 * t + std::size_t(c)];
                // Full weight on one corner places the point exactly on that vertex.
                crown.weights[corner] = 1.0f;
                found = true;
            }
    if (!found)
        return false;
    HeightMeasure height(&skin);
    height.baseRecord = crown;
    height.level = 0.0f;
    height.Recompute();
    root.AddHeightMeasure(height);
    // Names the entry at the back of the list, so this must directly follow the add.
    root.measures.back()->name = QStringLiteral("Height");

    // A girth round the torso at a level: through the points where the level crosses an edge of
    // the torso furthest to the front, to the left and to the right.
    const auto girth = [&](const QString& name, float level) {
        TrianglePointRecord picks[3];
        float best[3] = {-1e30f, -1e30f, -1e30f};
        for (std::uint32_t t = 0; t < skin.triangleCount; ++t) {
            const std::uint32_t* corners = &skin.triangleIndices[3 * std::size_t(t)];
            if (!torso.contains(data.dominant[corners[0]]) || !torso.contains(data.dominant[corners[1]]) ||
                !torso.contains(data.dominant[corners[2]]))
                continue;
            for (int i = 0; i < 3; ++i) {
                const int j = (i + 1) % 3;
                const vec3& a = skin.positions[corners[i]];
                const vec3& b = skin.positions[corners[j]];
                // Skips edges that do not cross the level or only touch it with an end. This also
                // rules out level edges, for which the division below would be by zero.
                if ((a.y - level) * (b.y - level) >= 0.0f)
                    continue;
                // The share of the way from a to b: from 1000 to 1020 with the level at 1005 it is
                // 0.25, so a gets weight 0.75 and b 0.25. The third corner keeps 0 and the weights
                // sum to one.
                const float along = (level - a.y) / (b.y - a.y);
                const vec3 p = a + (b - a) * along;
                const float score[3] = {p.z, p.x, -p.x};
                for (int k = 0; k < 3; ++k)
                    if (score[k] > best[k]) {
                        best[k] = score[k];
                        picks[k] = TrianglePointRecord{t, {corners[0], corners[1], corners[2]}, {0.0f, 0.0f, 0.0f}};
                        picks[k].weights[i] = 1.0f - along;
                        picks[k].weights[j] = along;
                    }
            }
        }
        // The first crossing found sets all three picks at once, so testing one score is enough to
        // tell that nothing was crossed.
        if (best[0] < -1e29f)
            return false;
        CircumMeasure measure(&skin);
        for (int k = 0; k < 3; ++k)
            measure.pickRecords[std::size_t(k)] = picks[k];
        // The length tested next is only known after this.
        measure.Recompute();
        if (!(measure.lengths[Measure::kBasic] > 0.0f))
            return false;
        root.AddCircumMeasure(measure);
        root.measures.back()->name = name;
        return true;
    };
    // The hip is tried only if the waist succeeds. Measures added before a failure, the height
    // among them, stay in root.
    return girth(QStringLiteral("Waist"), y("Spine")) &&
           girth(QStringLiteral("Hip"), (y("LeftUpLeg") + y("RightUpLeg")) / 2.0f);
}

} // namespace AvatarSizes
