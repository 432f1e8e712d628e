#include "engine/scene/mesh/HashTable.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(HashTable, KeysAreUnorderedPairsAndDuplicatesKeepTheOlderValue)
{
    HashTable table;
    ElementInfo out;
    EXPECT_FALSE(table.Find(1, 2, out)); // no buckets yet

    table.Resize(7);
    table.Insert(3, 7, 5);
    ASSERT_TRUE(table.Find(7, 3, out));
    EXPECT_EQ(out.smaller, 3u);
    EXPECT_EQ(out.larger, 7u);
    EXPECT_EQ(out.value, 5);

    table.Insert(2, 9, 1);
    table.Insert(9, 2, 4); // no duplicate search: a second entry
    EXPECT_EQ(table.GetCount(), 3u);
    ASSERT_TRUE(table.Find(9, 2, out));
    EXPECT_EQ(out.value, 1);

    ASSERT_TRUE(table.Remove(2, 9)); // the older one goes, the newer one is found now
    ASSERT_TRUE(table.Find(2, 9, out));
    EXPECT_EQ(out.value, 4);
    EXPECT_FALSE(table.Remove(4, 4));
    EXPECT_EQ(table.GetCount(), 2u);

    // Resizing keeps entries where they are: with a different bucket count a key may no longer be
    // found, but nothing is lost from the count.
    table.Resize(11);
    EXPECT_EQ(table.GetCount(), 2u);
    table.Clear();
    EXPECT_EQ(table.GetBucketCount(), 0u);
    EXPECT_FALSE(table.Find(3, 7, out));
}

TEST(HashTable, BucketOfAPairIsTheTwoIndexDjb2Hash)
{
    EXPECT_EQ(HashTable::Hash(0, 0), 5859909u);
    EXPECT_EQ(HashTable::Hash(2, 5), 2u * 33u + 5u + 5859909u);
    EXPECT_EQ(HashTable::Hash(0xFFFFFFFFu, 0xFFFFFFFFu), 0xFFFFFFFFu * 33u + 0xFFFFFFFFu + 5859909u); // wraps
}

TEST(HashTable, BuildFromTrianglesNumbersEdgesInOrderOfFirstAppearance)
{
    const std::uint32_t triangles[] = {0, 1, 2, 2, 1, 3};
    HashTable table;
    table.BuildFromTriangles(2, triangles);
    EXPECT_EQ(table.GetCount(), 5u);
    EXPECT_EQ(table.GetBucketCount(), 6u);
    struct Case
    {
        std::uint32_t a, b;
        int number;
    } cases[] = {{0, 1, 0}, {1, 2, 1}, {0, 2, 2}, {1, 3, 3}, {2, 3, 4}};
    for (const Case& c : cases) {
        ElementInfo out;
        ASSERT_TRUE(table.Find(c.b, c.a, out)) << c.a << "-" << c.b;
        EXPECT_EQ(out.value, c.number) << c.a << "-" << c.b;
    }
}
