/*
 * Checks how an accessory mesh is tied to an avatar's skin, on the small body the fixture
 * provides. The tests go from the geometry outwards: projecting a point onto a skin triangle,
 * moving accessory vertices by stored triangle coordinates or by a joint, and reading those
 * coordinates from text and binary streams. The last two register the fixture's avatar first,
 * through a guard that puts the previous one back. The avatar object is shared by the whole
 * process, so what a test changes on it must be restored.
 */
#include "engine/avatar/Avatar.h"
#include "engine/core/util/BinaryRecord.h"

#include "RefitAvatar.h"

#include <cfloat>
#include <cstdio>
#include <string>

using namespace Velira;

namespace accessory_attachment_test {

// Registers the fixture's avatar as the program's avatar while it lives.
class RegisteredAvatar
{
public:
    // The root is borrowed from the fixture and only hung under this object's own node, so the
    // fixture has to outlive the guard.
    explicit RegisteredAvatar(AvatarRoot& avatarRoot) : root(avatarRoot)
    {
        previous = Avatar::Instance().GetAvatarNode();
        Avatar::Instance().SetAvatarNode(&node);
        node.AddChild(&root);
    }
    ~RegisteredAvatar()
    {
        // Unlinked first, so that the node does not die with the fixture's root still among its
        // children.
        node.RemoveChild(&root);
        Avatar::Instance().SetAvatarNode(previous);
    }
    // A copy would unlink the root and restore the previous node a second time.
    RegisteredAvatar(const RegisteredAvatar&) = delete;
    RegisteredAvatar& operator=(const RegisteredAvatar&) = delete;

private:
    AvatarRoot& root;
    Transformer3D node;
    Transformer3D* previous = nullptr;
};

// Rewound so that the reader starts at the first byte. The caller closes the stream, which also
// deletes the temporary file.
std::FILE* TextStream(const std::string& text)
{
    std::FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
}

} // namespace accessory_attachment_test

using AccessoryAttachment = RefitAvatar;

TEST_F(AccessoryAttachment, ProjectionGivesTheFootAndTheHeight)
{
    // The skin's triangle 0 runs through the hips, the arm and the blended vertex.
    const vec3 p0 = skin.positions[0], p1 = skin.positions[1], p2 = skin.positions[2];
    vec3 normal = Cross(p1 - p0, p2 - p0);
    Normalize3(normal);
    // The centroid is p0 plus a third of each edge, so lifting it 5 along the unit normal must
    // give a height of 5 and coordinates of 1/3 and 1/3.
    const vec3 above = (p0 + p1 + p2) / 3.0f + normal * 5.0f;
    vec2 uv;
    EXPECT_NEAR(skin.ProjectToTriangle(0, above, uv), 5.0f, 1e-3f);
    EXPECT_NEAR(uv.x, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(uv.y, 1.0f / 3.0f, 1e-4f);

    // Parallel edges: nothing to project on.
    skin.positions[2] = p0 + (p1 - p0) * 2.0f;
    // Arbitrary values that a projection would overwrite; finding them again shows that the
    // failing call leaves its output alone.
    vec2 untouched(7, 8);
    EXPECT_EQ(skin.ProjectToTriangle(0, above, untouched), FLT_MAX);
    EXPECT_EQ(untouched, vec2(7, 8));
}

TEST_F(AccessoryAttachment, VerticesNearTheBodyFollowItsSurfaceAndOthersTheirJoint)
{
    accessory_attachment_test::RegisteredAvatar registered(root);
    SkinController accessory;
    const std::vector<vec3> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const uint32_t triangle[3] = {0, 1, 2};
    accessory.Initialize(3, corners.data(), 1, triangle, 1);
    accessory.skinReady = true;
    accessory.attached = true;
    accessory.parentSkin = &skin;
    accessory.attachJointId = hand->id;
    // All three vertices refer to skin triangle 0. Each coordinate triple holds the weights of the
    // two edges from p0 and then the height above the surface.
    accessory.attachTriangles = {0, 0, 0};
    accessory.attachCoordinates = {{0.25f, 0.25f, 25.0f}, {0.25f, 0.25f, 25.5f}, {0.5f, 0.0f, 0.0f}};
    // Positions in the hand joint's space, used for a vertex too far from the skin. The second one
    // is offset by -10 so that its result differs from the joint's origin.
    accessory.jointLocalPositions = {{0, 0, 0}, {0, -10, 0}, {0, 0, 0}};

    const vec3 p0 = skin.positions[0], p1 = skin.positions[1], p2 = skin.positions[2];
    vec3 normal = Cross(p1 - p0, p2 - p0);
    Normalize3(normal);
    const vec3 onSurface = p0 + (p1 - p0) * 0.25f + (p2 - p0) * 0.25f;
    const vec3 handPoint = hand->world.TransformPoint(vec3(0, -10, 0));

    struct Case
    {
        float demarcation;
        bool firstGlued;
        bool thirdGlued;
    };
    // The limit is inclusive. At 25 the first vertex (height 25.0) follows the surface while the
    // second (25.5) follows the hand; at 0 the first goes to the hand too and only the third, at
    // height 0, stays on the surface.
    const Case cases[] = {{25.0f, true, true}, {0.0f, false, true}};
    const float before = Avatar::Instance().demarcationLine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demarcation);
        Avatar::Instance().demarcationLine = c.demarcation;
        accessory.UpdateSkinning(false);
        const vec3 first = accessory.positions[0];
        const vec3 expectedFirst = c.firstGlued ? onSurface + normal * 25.0f : hand->world.TransformPoint(vec3());
        EXPECT_NEAR(Length(first - expectedFirst), 0.0f, 1e-3f);
        EXPECT_NEAR(Length(accessory.positions[1] - handPoint), 0.0f, 1e-3f);
        // Weights 0.5 and 0 with height 0 put the third vertex at the middle of the edge from p0
        // to p1 in both cases.
        EXPECT_NEAR(Length(accessory.positions[2] - (p0 + (p1 - p0) * 0.5f)), 0.0f, 1e-3f);
    }
    // The loop uses EXPECT checks, which do not leave the test on failure, so this line is reached
    // and later tests see the old limit.
    Avatar::Instance().demarcationLine = before;

    // Without its joint in the parent avatar, the accessory stays where it was.
    const std::vector<vec3> kept = accessory.positions;
    accessory.attachJointId = 0xFFFFFFu;
    // Moves a corner of the skin triangle, so a vertex still following the surface would show up
    // as a changed position.
    skin.positions[0] += vec3(0, 50, 0);
    accessory.UpdateSkinning(true);
    EXPECT_EQ(accessory.positions, kept);
}

TEST_F(AccessoryAttachment, AttachmentDataIsReadInBothForms)
{
    accessory_attachment_test::RegisteredAvatar registered(root);
    // The name that the text form's lines refer to, which leads the lookup to the fixture's skin.
    root.name = QStringLiteral("Body01");
    struct Case
    {
        const char* name;
        std::string text;
        bool found;
    };
    // Each line gives a skin name, a triangle, two weights and a height. The first line alone
    // decides the lookup: in the second case Body01 stands on the second line, and the skin still
    // counts as not found.
    const Case cases[] = {
        {"the first line names the body", "VertexCount: 2|^^|\nBody01 0 0.1 0.2 3|^^|\nNobody 0 0.3 0.3 30|^^|\n",
         true},
        {"no skin of that name", "VertexCount: 2|^^|\nNobody 0 0.1 0.2 3|^^|\nBody01 0 0.3 0.3 30|^^|\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinController accessory;
        std::FILE* file = accessory_attachment_test::TextStream(c.text);
        EXPECT_EQ(accessory.ReadAttachment(file, true), c.found);
        std::fclose(file);
        EXPECT_EQ(accessory.parentSkin, c.found ? &skin : nullptr);
        ASSERT_EQ(accessory.attachCoordinates.size(), 2u);
        // Holds in both cases: the coordinates are read to the end even when no skin matches the
        // name.
        EXPECT_EQ(accessory.attachCoordinates[1], vec3(0.3f, 0.3f, 30.0f));
    }

    std::FILE* file = std::tmpfile();
    // Binary form for one vertex: a 4-byte count, a 4-byte triangle index and three 4-byte floats,
    // with no skin name. These floats are exact in binary, so they can be compared for equality
    // below.
    BinaryRecord::Write(file, uint32_t{1});
    BinaryRecord::Write(file, int32_t{4});
    for (const float value : {0.5f, 0.25f, -2.0f})
        BinaryRecord::Write(file, value);
    std::rewind(file);
    SkinController compact;
    EXPECT_TRUE(compact.ReadAttachment(file, false));
    EXPECT_EQ(compact.attachTriangles, std::vector<int32_t>{4});
    EXPECT_EQ(compact.attachCoordinates[0], vec3(0.5f, 0.25f, -2.0f));
    // A count beyond the bytes left is refused.
    std::rewind(file);
    // Overwrites just the count. The 16 bytes after it suffice for one vertex, whereas 1000 would
    // need 16000. The rewinds around the write are required, since a C stream must be repositioned
    // between reading and writing.
    BinaryRecord::Write(file, uint32_t{1000});
    std::rewind(file);
    SkinController shortened;
    EXPECT_FALSE(shortened.ReadAttachment(file, false));
    std::fclose(file);
}
