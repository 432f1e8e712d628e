// The list model's do-nothing answers, which a bare list relies on, and a model's own answers
// reaching a caller that only knows the interface.
#include "ui/widgets/VLListWidgetInterface.h"

#include <gtest/gtest.h>

namespace {

// Only four answers are replaced; the rest stay with the interface's defaults. Entry 0 is hidden
// and entry 1 visible, so the two visibility checks need different answers.
struct TwoEntries : VLListWidgetInterface
{
    int GetEntryCount() override { return 2; }
    bool IsEntryVisible(int entry) override { return entry == 1; }
    QString GetEntryName(int entry) override { return QStringLiteral("entry %1").arg(entry); }
    void DeleteEntries(std::vector<int> entries) override { deleted = std::move(entries); }
    std::vector<int> deleted;
};

TEST(ListWidgetInterface, DefaultsAnswerAnEmptyListAndModelsAnswerThroughTheInterface)
{
    VLListWidgetInterface bare;
    EXPECT_EQ(bare.GetEntryCount(), 0);
    EXPECT_EQ(bare.GetEntryName(0), QStringLiteral("VL_ITEM_WIDGET"));
    EXPECT_FALSE(bare.IsEntryVisible(0) || bare.IsEntrySelected(0) || bare.IsEntryFixed(0) || bare.IsEntryInUse(0) ||
                 bare.CanAssign() || bare.IsEntryDeletable(0));
    EXPECT_EQ(bare.GetEntryPixmap(0), nullptr);
    EXPECT_EQ(bare.GetEntryImage(0), nullptr);
    EXPECT_TRUE(bare.GetSelectedElements().empty());
    EXPECT_TRUE(bare.CollectSelection(nullptr).empty());
    // The test only compares this address and never reads through it; any pointer that is not null
    // would do.
    auto* marker = reinterpret_cast<Velira::Element*>(&bare);
    std::vector<Velira::Element*> out{marker};
    const std::vector<Velira::Element*> answer = bare.AppendSelectedElements(nullptr, out);
    // The default adds nothing: the element already in the vector stays, and the returned vector
    // equals it.
    EXPECT_EQ(out, std::vector<Velira::Element*>{marker});
    EXPECT_EQ(answer, out);

    TwoEntries model;
    // The calls go through a reference to the interface, so they reach the model only by virtual
    // dispatch.
    VLListWidgetInterface& list = model;
    EXPECT_EQ(list.GetEntryCount(), 2);
    EXPECT_FALSE(list.IsEntryVisible(0));
    EXPECT_TRUE(list.IsEntryVisible(1));
    EXPECT_EQ(list.GetEntryName(1), QStringLiteral("entry 1"));
    // The descending order shows that the entries arrive as given, not sorted.
    list.DeleteEntries({1, 0});
    EXPECT_EQ(model.deleted, (std::vector<int>{1, 0}));
}

} // namespace
