/*
 * Pins down the contract of the base element: identity, copying, share count, flags and the
 * reading of its name. Construction enters an element in ElementIdMap under a fresh id and
 * destruction takes it out, which is what IsLive and LiveElementList rely on to tell a living
 * element from a stale pointer. The share count is a plain field that the tests set by hand. It
 * has to be zero when an element is destroyed, and above zero when MinusRefer is called, or fatal
 * messages are shown. Tests that provoke these put a recording message box service in place first.
 */
#include "support/RecordingMessageBoxService.h"

#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LiveElementList.h"
#include "engine/core/StringRecord.h"
#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

// The exact id steps hold only while no other element is constructed between first, second and
// copy.
TEST(ElementTest, IdsAreConsecutiveUniqueAndRegistered)
{
    Element first;
    Element second;
    EXPECT_NE(first.id, 0u);
    EXPECT_EQ(second.id, first.id + 1);
    EXPECT_EQ(ElementIdMap::Find(first.id), &first);
    EXPECT_EQ(ElementIdMap::Find(second.id), &second);

    // Values that a new element does not have, so that a field the copy misses shows up below.
    first.type = 42;
    first.name = "Stitch";
    first.defaultName = "Default_Stitch_Style";
    first.category = "StitchStyle";
    first.extraText = "extra";
    first.selected = first.highlighted = first.fixed = first.used = first.used2 = true;
    first.visible = false;
    first.referCount = 3;
    first.gid = ElementGID("doc", 4, 5);

    const Element copy(first);
    EXPECT_EQ(copy.id, second.id + 1);
    EXPECT_EQ(ElementIdMap::Find(copy.id), &copy);
    EXPECT_EQ(ElementIdMap::Find(first.id), &first);
    EXPECT_EQ(copy.type, 42);
    EXPECT_EQ(copy.name, "Stitch");
    EXPECT_EQ(copy.defaultName, "Default_Stitch_Style");
    EXPECT_EQ(copy.category, "StitchStyle");
    EXPECT_EQ(copy.extraText, "extra");
    EXPECT_TRUE(copy.selected && copy.highlighted && copy.fixed && copy.used && copy.used2);
    EXPECT_FALSE(copy.visible);
    // The count belongs to the holders of the source, and nobody holds the copy yet. Had the 3
    // been carried over, destroying the copy would be a fatal error.
    EXPECT_EQ(copy.referCount, 0u);
    // The identity record is not copied.
    EXPECT_TRUE(copy.gid.text.isEmpty());
    EXPECT_EQ(copy.gid.patternGID, 0);
    EXPECT_FALSE(copy.gid.flag1);
    EXPECT_TRUE(copy.gid.flag2);

    // Assigning an element to itself changes nothing, the count included.
    first.CopyFrom(first);
    EXPECT_EQ(first.referCount, 3u);
    // Destroying an element with a count above zero is fatal, so the count is cleared before first
    // leaves scope.
    first.referCount = 0;
}

TEST(ElementTest, DestroyedElementReadsAsDeleted)
{
    auto element = std::make_unique<Element>();
    // Kept for comparison only; after the reset it must not be dereferenced.
    const Element* address = element.get();
    const quint32 id = element->id;
    EXPECT_TRUE(ElementIdMap::IsLive(address, id));
    element.reset();
    EXPECT_EQ(ElementIdMap::Find(id), nullptr);
    EXPECT_FALSE(ElementIdMap::IsLive(address, id));

    // A new element, possibly at the same address, does not revive the old reference.
    auto next = std::make_unique<Element>();
    EXPECT_FALSE(ElementIdMap::IsLive(address, id));
    EXPECT_TRUE(ElementIdMap::IsLive(next.get(), next->id));
    // A live address is not enough: the id has to be the one that element is registered under.
    EXPECT_FALSE(ElementIdMap::IsLive(next.get(), id));
}

// A list held by pointer and id reads as the elements still alive, in the order given: one deleted
// since is left out, also when a new element took its place in memory; null entries stay. A list
// copied out of it before the deletion keeps what it had.
TEST(ElementTest, ALiveElementListLeavesOutTheElementsDeletedSince)
{
    auto first = std::make_unique<Element>();
    auto second = std::make_unique<Element>();
    auto third = std::make_unique<Element>();
    Element* const gone = second.get();
    LiveElementList list(std::vector<Element*>{third.get(), gone, nullptr, first.get()});
    EXPECT_EQ(list, (std::vector<Element*>{third.get(), gone, nullptr, first.get()}));
    // The plain vector holds bare pointers, so after the deletion only its size may be looked at,
    // not the element behind its second entry.
    const std::vector<Element*> before = list;

    second.reset();
    // Whatever takes the memory now is another element.
    auto newcomer = std::make_unique<Element>();
    EXPECT_EQ(list, (std::vector<Element*>{third.get(), nullptr, first.get()}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), third.get());
    EXPECT_EQ(before.size(), 4u);

    // Put in again, the list takes the ids of then.
    list = std::vector<Element*>{newcomer.get(), first.get()};
    // The list no longer names third, so only the deletion of first shortens it.
    third.reset();
    first.reset();
    EXPECT_EQ(list, std::vector<Element*>{newcomer.get()});
    newcomer.reset();
    EXPECT_TRUE(list.empty());
}

// Dropping the last reference, 1 to 0, neither deletes nor unregisters the element; its owner
// still does that. Here the owner is the stack.
TEST(ElementTest, ReleasingASharedElementKeepsItAlive)
{
    RecordingMessageBoxService boxes;
    Element element;
    element.referCount = 1;
    element.MinusRefer();
    EXPECT_EQ(element.referCount, 0u);
    EXPECT_EQ(ElementIdMap::Find(element.id), &element);
    EXPECT_TRUE(boxes.shown.empty());
}

// With the count already 0 there is nothing to release: the count stays 0 instead of going below,
// and two boxes follow, the element's details and then the error with its code, with one request
// to end the program.
TEST(ElementTest, ReleasingAnUnsharedElementIsFatal)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Element element;
    element.type = 42;
    element.name = "Stitch_Style";
    element.MinusRefer();
    EXPECT_EQ(element.referCount, 0u);

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].request.text, "Please capture this screen. MinusRefer() called. Element Type: 42, "
                                           "Element Name: Stitch_Style, Current ReferCount: 0");
    EXPECT_EQ(boxes.shown[1].request.code, "E11000");
    EXPECT_EQ(boxes.programEndRequests, 1);
}

TEST(ElementTest, DestroyingASharedElementIsFatalButUnregistersIt)
{
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    auto element = std::make_unique<Element>();
    const quint32 id = element->id;
    element->referCount = 2;
    // The destructor has to run here, while the recording service is in place and the results can
    // still be checked.
    element.reset();

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].request.text.contains("Clear() called. Element Type: 0, Element Name: , "
                                                     "Current ReferCount: 2"));
    EXPECT_EQ(boxes.shown[1].request.boxType, MessageBoxType::ReportAndQuit);
    EXPECT_EQ(boxes.programEndRequests, 1);
    // Even after the fatal report the id is gone from the map, so a lookup cannot return a
    // dangling pointer.
    EXPECT_EQ(ElementIdMap::Find(id), nullptr);
}

TEST(ElementTest, FlagsAndBaseGeometry)
{
    Element element;
    element.Select();
    element.Hide();
    // Hiding also drops the selection, and Show does not bring it back.
    EXPECT_FALSE(element.IsSelected());
    EXPECT_FALSE(element.IsVisible());
    element.Show();
    EXPECT_TRUE(element.IsVisible());
    EXPECT_FALSE(element.IsSelected());

    std::vector<Element*> selected;
    element.GetSelectedElements(selected);
    EXPECT_TRUE(selected.empty());
    element.PickSelect(vec3(), vec3(0, 0, 1), Qt::LeftButton, Qt::NoModifier);
    element.GetSelectedElements(selected);
    element.GetSelectedSubElements(selected);
    // Both getters append to the vector they are given, hence the same element twice.
    EXPECT_EQ(selected, (std::vector<Element*>{&element, &element}));

    std::vector<SelectedElement> selection;
    element.GetSelection(selection);
    element.Deselect();
    element.GetSelection(selection);
    // The one entry is from the call before Deselect; the second call added nothing and did not
    // clear the vector.
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].element, &element);
    EXPECT_EQ(selection[0].elementId, element.id);

    // The base answers with the x axis whatever the index, 7 included.
    for (int axis : {0, 1, 2, 7})
        EXPECT_EQ(element.GetAxis(axis), vec3(1, 0, 0));
    EXPECT_EQ(element.GetRadius(), 500.0f);
    EXPECT_EQ(element.GetNormal(), vec3(0, 0, 1));
    EXPECT_EQ(element.FindById(element.id), &element);
    EXPECT_EQ(element.FindById(element.id + 1), nullptr);
}

TEST(ElementTest, ReadNameByFileVersion)
{
    struct FileCloser
    {
        void operator()(FILE* f) const { std::fclose(f); }
    };
    auto streamOf = [](const QByteArray& bytes) {
        std::unique_ptr<FILE, FileCloser> file(std::tmpfile());
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file.get());
        // Besides going back to the first byte, a reposition is required between writing and
        // reading the same stream.
        std::rewind(file.get());
        return file;
    };
    QByteArray field(128, '\0');
    field.replace(0, 5, "Front");
    // No terminating zero: the name has to end at the field's 128 bytes.
    const QByteArray fullField(128, 'x');

    struct Case
    {
        unsigned version;
        QByteArray bytes;
        bool ok;
        QString name;
        // Stream position after the read; -1 where the read fails and the position is not checked.
        long consumed;
    };
    // Version 50 reads nothing and keeps the name; 52 and 53 take a fixed field of 128 bytes,
    // leaving "tail" unread; 54 takes a four-byte length, then the text, so 4 + 4 = 8 bytes. The
    // last case announces 0x40 = 64 bytes but has 4, so it fails and the old name stays. The
    // explicit size 8 keeps the zero bytes in the array, and the split literal stops "Bac" from
    // being read as more hex digits of the escape.
    const Case cases[] = {
        {50, field, true, "old", 0},
        {52, field + "tail", true, "Front", 128},
        {53, fullField, true, QString(128, 'x'), 128},
        {52, QByteArray(100, 'a'), false, "old", -1},
        {54,
         QByteArray("\x04\x00\x00\x00"
                    "Back",
                    8),
         true, "Back", 8},
        {54,
         QByteArray("\x40\x00\x00\x00"
                    "Back",
                    8),
         false, "old", -1},
    };
    for (const Case& c : cases) {
        auto file = streamOf(c.bytes);
        Element element;
        element.name = "old";
        EXPECT_EQ(element.ReadName(file.get(), c.version), c.ok) << c.version;
        EXPECT_EQ(element.name, c.name) << c.version;
        if (c.consumed >= 0) {
            EXPECT_EQ(std::ftell(file.get()), c.consumed) << c.version;
        }
    }
}
