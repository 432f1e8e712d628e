// Pieces of an AMX file laid at the arrangement points the file names for them.
#include "engine/pattern/piece/PatternAmx.h"
#include "../../scene/arrange/FakeArrangementLibrary.h"
#include "PieceTestSupport.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;

TEST(PatternAmxArrangement, PlacedPiecesTakeThePointOfExactlyTheirNameWithTheFilesOffsetAndOrientation)
{
    PieceTest::TestClothLink clothLink;
    FakeArrangementDetail::FakeArrangementLibrary library;
    Arrangement first, second, back;
    first.name = second.name = QStringLiteral("Front");
    first.volumeName = QStringLiteral("Torso");
    // A second point of the same name comes later in the library: it is the one that stays.
    second.volumeName = QStringLiteral("Hips");
    second.positionY = 0.25f;
    back.name = QStringLiteral("Back");
    library.points = {&first, &second, &back};

    const struct
    {
        qint32 offset;
        float millimetres;
    } offsets[] = {{0, -100.f}, {50, 0.f}, {100, 100.f}};
    std::vector<std::unique_ptr<Pattern>> pieces;
    PatternList list;
    std::vector<AmxPlacement> placements;
    for (std::size_t i = 0; i < 4; ++i) {
        pieces.push_back(std::make_unique<Pattern>(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}));
        pieces.back()->gid = ElementGID(QStringLiteral("amx"), qint32(10 + i), 0);
        pieces.back()->arrangement.name = QStringLiteral("Before");
        list.push_back(pieces.back().get());
        AmxPlacement placement;
        placement.gid = InterchangeId(QStringLiteral("amx"), quint32(10 + i), 0);
        placement.placement = i < 3 ? QStringLiteral("Front") : QStringLiteral("front");
        placement.offset = i < 3 ? offsets[i].offset : 80;
        placement.orientation = 30.f + float(i);
        placements.push_back(placement);
    }
    // A placement of a piece the list does not hold changes nothing.
    AmxPlacement elsewhere;
    elsewhere.gid = InterchangeId(QStringLiteral("amx"), 99, 0);
    elsewhere.placement = QStringLiteral("Back");
    placements.push_back(elsewhere);

    ApplyAmxArrangements(list, placements);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Arrangement& a = pieces[i]->arrangement;
        EXPECT_EQ(a.name, QStringLiteral("Front"));
        EXPECT_EQ(a.GetVolumeName(), QStringLiteral("Hips"));
        EXPECT_FLOAT_EQ(a.positionY, 0.25f);
        EXPECT_FLOAT_EQ(a.offset, offsets[i].millimetres);
        EXPECT_FLOAT_EQ(a.orientation, 30.f + float(i));
    }
    EXPECT_EQ(pieces[3]->arrangement.name, QStringLiteral("Before")) << "names are matched with their case";
}
