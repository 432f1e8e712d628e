#include "engine/scene/SceneObjectVector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velira;

namespace {

// A scene object that counts its destructions.
class CountedObject : public SceneObject
{
public:
    explicit CountedObject(int& destroyedCount) : destroyed(destroyedCount) {}
    ~CountedObject() override { ++destroyed; }
    int& destroyed;
};

} // namespace

TEST(SceneObjectVector, ClearDeletesOnlyWhenAskedOrOwning)
{
    int destroyed = 0;
    auto a = std::make_unique<CountedObject>(destroyed);
    auto b = std::make_unique<CountedObject>(destroyed);
    auto c = std::make_unique<CountedObject>(destroyed);
    {
        SceneObjectVector<SceneObject*> list;
        EXPECT_FALSE(list.owning);
        list.assign({a.get(), nullptr, b.get(), c.get()});
        list.Clear(false);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(destroyed, 0);

        list.assign({a.release(), nullptr, b.release()});
        list.Clear(true);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(destroyed, 2);

        // A non-owning vector leaves its elements alive when it goes.
        list.push_back(c.get());
    }
    EXPECT_EQ(destroyed, 2);

    {
        SceneObjectVector<SceneObject*> owning(true);
        owning.assign({nullptr, c.release(), nullptr});
    }
    EXPECT_EQ(destroyed, 3);
}

// A 3D node keeps its scene objects by reference count, not through its list.
TEST(SceneObjectVector, NodeListDoesNotOwnItsObjects)
{
    Transformer3D node;
    EXPECT_FALSE(node.sceneObjects.owning);
}
