/*
 * Feeds manifest texts to ProjectManifest::Parse and checks the status it returns and the fields
 * it fills. Version 9 texts come from the shared ProjectManifestText builder, which a test fills
 * in and, for broken variants, edits by replacing bytes; the older forms are written out as
 * literals. Tests that expect a text to read go through Parsed, while those that expect a refusal
 * call Parse directly to look at the status and, where one is named, the failed field. Each test
 * builds its own text and manifest, so the order they run in does not matter.
 */
#include "engine/project/ProjectManifest.h"

#include "support/ProjectArchive.h"

#include <gtest/gtest.h>

using namespace Velira;
using Status = ProjectManifest::Status;

namespace {

// The status check does not end the test: after a wrong status the manifest still comes back as
// far as it was filled, and the printed text shows which input it was.
ProjectManifest Parsed(const QByteArray& text, Status expected = Status::Read)
{
    ProjectManifest manifest;
    EXPECT_EQ(manifest.Parse(text), expected) << text.toStdString();
    return manifest;
}

} // namespace

TEST(ProjectManifest, TheWrittenVersion9FormReadsBackEveryEntry)
{
    VeliraTest::ProjectManifestText text;
    // The order is avatar, garment, scene prop, animation. Only the garment's flag is 0, so flags
    // read into the wrong place show up in the checks below.
    text.links = {1, 0, 1, 1};
    text.avatars = {QStringLiteral("scene_0.avt"), QStringLiteral("scene_1.avt")};
    text.garment = QStringLiteral("/garments/dress.zpac");
    VeliraTest::ProjectManifestText::Prop chair;
    chair.name = QStringLiteral("chair.obj");
    // Sixteen different values, 0.5 to 15.5, so that a transposed or shifted matrix cannot pass.
    for (int i = 0; i < 16; ++i)
        chair.placement[i] = float(i) + 0.5f;
    chair.scale = 2.5f;
    // Auto scale, then the X, Y and Z axes, then the three invert flags. Read back this gives auto
    // scale on, axes 2 0 1, and X and Z inverted but not Y.
    chair.options = {1, 2, 0, 1, 1, 0, 1};
    // The lamp keeps the builder's defaults, so its Z axis reads 2 where the chair's reads 1: each
    // prop has its own parameters.
    VeliraTest::ProjectManifestText::Prop lamp;
    lamp.name = QStringLiteral("lamp.obj");
    text.props = {chair, lamp};
    text.animation = QStringLiteral("walk.bvh");
    // The scale, three axes, three invert flags, the transition flag, frames per second and the
    // time scale. Unlike a prop's parameters there is no auto scale flag after the scale.
    text.animationParameter = QStringLiteral("0.500000 2 0 1 1 0 1 1 25.000000 2.000000");
    text.pointCacheShapeName = QStringLiteral("PLZ");

    const ProjectManifest manifest = Parsed(text.Text());
    EXPECT_EQ(manifest.version, 9);
    // Says which links the text gave, not how they are set: the garment's counts as read although
    // its value is 0. The text sets four links, and four of the seven entries are true.
    EXPECT_EQ(manifest.linkRead, (std::array<bool, 7>{true, false, true, true, true, false, false}));
    EXPECT_TRUE(manifest.links[ProjectManifest::AvatarLink]);
    EXPECT_FALSE(manifest.links[ProjectManifest::GarmentLink]);
    EXPECT_TRUE(manifest.links[ProjectManifest::ScenePropLink]);
    EXPECT_TRUE(manifest.links[ProjectManifest::AnimationLink]);
    EXPECT_EQ(manifest.avatars, text.avatars);
    EXPECT_EQ(manifest.garment, text.garment);
    // Must stop the test on a wrong count, since entries 0 and 1 are indexed below.
    ASSERT_EQ(manifest.sceneProps.size(), 2u);
    const ProjectManifest::SceneProp& first = manifest.sceneProps[0];
    EXPECT_EQ(first.path, QStringLiteral("chair.obj"));
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(first.placement[i], float(i) + 0.5f) << i;
    EXPECT_FLOAT_EQ(first.parameter.GetScale(), 2.5f);
    EXPECT_TRUE(first.parameter.IsAutoScale());
    EXPECT_EQ(first.parameter.GetXAxis(), 2);
    EXPECT_EQ(first.parameter.GetYAxis(), 0);
    EXPECT_EQ(first.parameter.GetZAxis(), 1);
    EXPECT_TRUE(first.parameter.IsInvertX());
    EXPECT_FALSE(first.parameter.IsInvertY());
    EXPECT_TRUE(first.parameter.IsInvertZ());
    EXPECT_EQ(manifest.sceneProps[1].path, QStringLiteral("lamp.obj"));
    EXPECT_EQ(manifest.sceneProps[1].parameter.GetZAxis(), 2);
    EXPECT_EQ(manifest.animation, QStringLiteral("walk.bvh"));
    const ProjectManifest::AnimationSettings& anim = manifest.animationSettings;
    EXPECT_FLOAT_EQ(anim.scale, 0.5f);
    EXPECT_EQ(anim.axes, (std::array<std::int32_t, 3>{2, 0, 1}));
    EXPECT_EQ(anim.invert, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(anim.transition);
    EXPECT_FLOAT_EQ(anim.framesPerSecond, 25.0f);
    EXPECT_FLOAT_EQ(anim.timeScale, 2.0f);
    EXPECT_EQ(manifest.pointCacheShapeName, QStringLiteral("PLZ"));
}

TEST(ProjectManifest, Version9PlaceholderEntriesAreReadAndDropped)
{
    // Avatar count 1 with "NULL", scene prop count 0 with its placeholder: what follows still reads.
    VeliraTest::ProjectManifestText text;
    text.garment = QStringLiteral("dress.zpac");
    text.animation = QStringLiteral("walk.anm");
    ProjectManifest manifest = Parsed(text.Text());
    // The placeholder is kept as a name and not turned into an empty list, so whoever uses the
    // avatars has to expect "NULL" among them.
    EXPECT_EQ(manifest.avatars, QStringList{QStringLiteral("NULL")});
    EXPECT_EQ(manifest.garment, QStringLiteral("dress.zpac"));
    EXPECT_TRUE(manifest.sceneProps.empty());
    EXPECT_EQ(manifest.animation, QStringLiteral("walk.anm"));

    // A count below 1 reads one avatar value and drops it.
    QByteArray zero = text.Text();
    // The pattern has to match the builder's default text exactly, since replace changes nothing
    // when it finds nothing. The value a.avt must be consumed, or the garment link would be looked
    // for in its place.
    zero.replace("Avatar Count: 1|^^|AvatarModel: NULL", "Avatar Count: 0|^^|AvatarModel: a.avt");
    manifest = Parsed(zero);
    EXPECT_TRUE(manifest.avatars.isEmpty());
    EXPECT_EQ(manifest.garment, QStringLiteral("dress.zpac"));
}

// One table runs the forms of versions 1, 2, 4 and 7 through the same checks. The first three
// separate their entries by line breaks, the last by the |^^| mark.
TEST(ProjectManifest, EveryOlderFormReadsItsEntries)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        int version;
        // An entry the form does not have is expected as "NULL", not as an empty string: version 7
        // has no pose line, so its pose reads "NULL". The volume is what the Pan line holds.
        QString avatar, size, pose, garment, animation, volume;
        // The names come from one line split at the commas, so "x.obj, y.obj" gives two props
        // without the blank. A line holding NULL gives none.
        QStringList props;
        // Any value but 0 should count as linked, which the 7 in the version 4 case tries.
        // Versions 1 and 2 have no link lines and stay unlinked.
        bool garmentLinked;
    };
    // The rows are filled by position and six strings follow each other, so two swapped ones still
    // compile. The garment with blanks in its name shows that a value runs to the end of its line.
    const Case cases[] = {
        {"version 1 body lines",
         "body: b.obj\nmotion: m.mtn\npose: p.pos\nskn: s.skn\ncloth: c.zpac\n",
         1,
         "b.obj",
         "NULL",
         "p.pos",
         "c.zpac",
         "m.mtn",
         "NULL",
         {},
         false},
        {"version 2 lines",
         "OSW File Version: 2\nAvatarModel: /a/b.obj\nAvatarModelParameter: 1.0 0 0 1 2 0 0 0\nAvatarSize: s.avs\n"
         "AvatarPose: p.pos\nClothModel: c.pac\nScenePropModel: x.obj, y.obj\n"
         "ScenePropModelParameter: 2.0 1 0 1 2 0 0 0\nAnimation: m.anm\n"
         "AnimationParameter: 1.0 0 1 2 0 0 0 0 30.0\nPointCacheShapeName: NULL\n",
         2,
         "/a/b.obj",
         "s.avs",
         "p.pos",
         "c.pac",
         "m.anm",
         "NULL",
         {"x.obj", "y.obj"},
         false},
        {"version 4 lines with links",
         "OSW File Version: 4\nAvatar link: 0\nAvatarModel: b.obj\nAvatarModelParameter: 1.0 0 0 1 2 0 0 0\n"
         "AvatarSize link: 1\nAvatarSize: s.avs\nCloth link: 7\nClothModel: c zpac with blanks.zpac\n"
         "SceneProp link: 0\nScenePropModel: NULL\nScenePropModelParameter: 1.0 0 0 1 2 0 0 0\n"
         "Animation link: 1\nAnimation: m.anm\nAnimationParameter: 1.0 0 1 2 0 0 0 0 30.0 1.0\n"
         "PointCacheShapeName: NULL\nPan link: 1\nPan: v.pan\nArrangement point link: 1\nArrangement point: a.arr\n",
         4,
         "b.obj",
         "s.avs",
         "NULL",
         "c zpac with blanks.zpac",
         "m.anm",
         "v.pan",
         {},
         true},
        {"version 7 separators",
         "OSW File Version: 7|^^|Avatar link: 1|^^|AvatarModel: a.avt|^^|Cloth link: 1|^^|ClothModel: c.zpac|^^|"
         "SceneProp link: 0|^^|ScenePropModel: /p/x.obj, /p/y.obj, /p/z.obj|^^|"
         "ScenePropModelParameter: 3.0 0 0 1 2 0 0 0|^^|Animation link: 1|^^|Animation: NULL|^^|"
         "AnimationParameter: 1.0 0 1 2 0 0 0 0 30.0 1.0|^^|PointCacheShapeName: NULL|^^|",
         7,
         "a.avt",
         "NULL",
         "NULL",
         "c.zpac",
         "NULL",
         "NULL",
         {"/p/x.obj", "/p/y.obj", "/p/z.obj"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectManifest manifest = Parsed(c.text);
        EXPECT_EQ(manifest.version, c.version);
        EXPECT_EQ(manifest.avatars, QStringList{c.avatar});
        EXPECT_EQ(manifest.avatarSize, c.size);
        EXPECT_EQ(manifest.pose, c.pose);
        EXPECT_EQ(manifest.garment, c.garment);
        EXPECT_EQ(manifest.animation, c.animation);
        EXPECT_EQ(manifest.arrangementVolume, c.volume);
        EXPECT_EQ(manifest.links[ProjectManifest::GarmentLink], c.garmentLinked);
        // Ends the test on a wrong count, because the loop below indexes the expected names by the
        // manifest's own size.
        ASSERT_EQ(manifest.sceneProps.size(), std::size_t(c.props.size()));
        // Runs only for versions 2 and 7, the two cases with props, which is why the expected
        // scale below needs just two values.
        for (std::size_t i = 0; i < manifest.sceneProps.size(); ++i) {
            EXPECT_EQ(manifest.sceneProps[i].path, c.props[qsizetype(i)]);
            // Every prop shares the one parameter line and stays where it was made.
            EXPECT_FLOAT_EQ(manifest.sceneProps[i].parameter.GetScale(), c.version == 7 ? 3.0f : 2.0f);
            // These forms store no placement, so the matrix is expected to be the identity: no
            // shift in element 12 and 1 in element 15.
            EXPECT_FLOAT_EQ(manifest.sceneProps[i].placement[12], 0.0f);
            EXPECT_FLOAT_EQ(manifest.sceneProps[i].placement[15], 1.0f);
        }
    }
}

// The edited cases start from a text that reads, which the last check of this test proves, so a
// refusal comes from the one spot that was changed.
TEST(ProjectManifest, ABrokenManifestNamesWhatFailed)
{
    VeliraTest::ProjectManifestText base;
    base.garment = QStringLiteral("dress.zpac");
    const QByteArray good = base.Text();
    // One byte over the limit. Together with the value of exactly the limit at the end of the test
    // it pins down both sides of the boundary.
    const QByteArray longName(ProjectManifest::kMaxTextBytes + 1, 'n');
    struct Case
    {
        const char* name;
        QByteArray text;
        Status status;
        QString field;
    };
    // Copies the good text first, because replace works in place and the cases must not build on
    // one another. A pattern that is not found leaves the text good, and the case then fails on
    // its status.
    auto replaced = [&good](const char* from, const QByteArray& to) { return QByteArray(good).replace(from, to); };
    // A wrong label in the avatar entries has a status of its own, while other bad entries name
    // their field. The animation parameter loses its tenth number, the time scale, which version 9
    // needs although version 2 reads without it. The number 99999999999 is beyond the 32 bit limit
    // of 2147483647.
    const Case cases[] = {
        {"empty", QByteArray(), Status::NoVersion, QString()},
        {"no version line", "Version: 9|^^|", Status::NoVersion, QString()},
        {"newer version", replaced("OSW File Version: 9", "OSW File Version: 10"), Status::HigherVersion, QString()},
        {"avatar link", replaced("Avatar link: 1", "Avatar link: x"), Status::FieldMismatch, "avatarLink"},
        {"avatar count", replaced("Avatar Count: 1", "Avatars: 1"), Status::AvatarEntriesMissing, QString()},
        {"cloth link", replaced("Cloth link", "Cloth-link"), Status::FieldMismatch, "clothLink"},
        {"garment name too long", replaced("dress.zpac", longName), Status::FieldMismatch, "clothModelPath"},
        {"empty garment name", replaced("dress.zpac", ""), Status::FieldMismatch, "clothModelPath"},
        {"prop count", replaced("SceneProp Count: 0", "SceneProp Count: -"), Status::FieldMismatch,
         "scenePropModelPath"},
        {"animation parameter", replaced("30.000000 1.000000", "30.000000"), Status::FieldMismatch,
         "AnimationParameter"},
        {"out of range number", replaced("Animation link: 1", "Animation link: 99999999999"), Status::FieldMismatch,
         "animationLink"},
        {"cut after the animation", good.left(good.indexOf("PointCacheShapeName")), Status::FieldMismatch,
         "pointCacheShapeName"},
        {"version 7 without avatar model", "OSW File Version: 7|^^|Avatar link: 1|^^|Cloth link: 1|^^|",
         Status::AvatarEntriesMissing, QString()},
        {"version 5 without arrangement point",
         "OSW File Version: 5|^^|Avatar link: 0|^^|AvatarModel: b.obj|^^|AvatarModelParameter: 1.0 0 0 1 2 0 0 0|^^|"
         "AvatarSize link: 0|^^|AvatarSize: NULL|^^|Cloth link: 0|^^|ClothModel: NULL|^^|SceneProp link: 0|^^|"
         "ScenePropModel: NULL|^^|ScenePropModelParameter: 1.0 0 0 1 2 0 0 0|^^|Animation link: 0|^^|"
         "Animation: NULL|^^|AnimationParameter: 1.0 0 1 2 0 0 0 0 30.0 1.0|^^|PointCacheShapeName: NULL|^^|"
         "Pan link: 0|^^|Pan: NULL|^^|Arrangement point link: 0|^^|",
         Status::FieldMismatch, "arrangementPath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectManifest manifest;
        EXPECT_EQ(manifest.Parse(c.text), c.status);
        // The field is compared for this status alone; the other rows leave it empty because
        // nothing is checked there.
        if (c.status == Status::FieldMismatch) {
            EXPECT_EQ(manifest.failedField, c.field);
        }
    }

    // The longest value allowed still reads whole.
    const QByteArray longest(ProjectManifest::kMaxTextBytes, 'n');
    // Comparing the whole name catches a value that is accepted but cut by a byte.
    EXPECT_EQ(Parsed(replaced("dress.zpac", longest)).garment, QString::fromLatin1(longest));
}

TEST(ProjectManifest, AnEntryCountPromisingMoreThanTheTextHoldsRefusesTheManifest)
{
    // The entries run on into the fields that follow, so the manifest ends before its garment link.
    VeliraTest::ProjectManifestText text;
    text.avatars = {QStringLiteral("a.avt")};
    VeliraTest::ProjectManifestText::Prop prop;
    prop.name = QStringLiteral("p.obj");
    text.props = {prop};
    // 2147483647 is the largest signed 32 bit number. A reader that made room for that many
    // entries before reading them would ask for a huge amount of memory, so the refusal has to
    // come from the text running out.
    const std::pair<const char*, const char*> counts[] = {{"Avatar Count: 1", "Avatar Count: 2147483647"},
                                                          {"SceneProp Count: 1", "SceneProp Count: 2147483647"}};
    for (const auto& [from, to] : counts) {
        SCOPED_TRACE(to);
        QByteArray promising = text.Text();
        promising.replace(from, to);
        ProjectManifest manifest;
        EXPECT_EQ(manifest.Parse(promising), Status::FieldMismatch);
    }
}
