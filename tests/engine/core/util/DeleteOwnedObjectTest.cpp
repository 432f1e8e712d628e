#include "engine/core/util/DeleteOwnedObject.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace delete_owned_object_test {

struct Base
{
    virtual ~Base() = default;
};
struct Counted : Base
{
    explicit Counted(int& count) : destroyed(count) {}
    ~Counted() override { ++destroyed; }
    int& destroyed;
};

} // namespace delete_owned_object_test

// A full slot is destroyed through the base's virtual destructor and emptied; an empty one stays.
TEST(DeleteOwnedObject, DestroysOnceAndTellsWhetherItDid)
{
    int destroyed = 0;
    std::unique_ptr<delete_owned_object_test::Base> slot =
        std::make_unique<delete_owned_object_test::Counted>(destroyed);
    EXPECT_TRUE(DeleteOwnedObject(slot));
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(DeleteOwnedObject(slot));
    EXPECT_EQ(destroyed, 1);
}
