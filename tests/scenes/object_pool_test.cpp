// ObjectPoolHelper: clones by template name, reuse of collected elements, delayed collection, clearing.
#include <gtest/gtest.h>

#include <map>

#include "core/game_world.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/world.hpp"
#include "scenes/object_pool_helper.hpp"

namespace GameFrame::Common {
namespace {

namespace zp = zs::platform;

// Runs the pool singleton against a World that is installed as the game World and reads its
// templates from an asset source knowing a single name. The tests create clones by template name,
// hand them back at once or after a delay, and then look at the elements' active state and the
// pool's cache. Delays and destruction are checked after stepping the World with Frame, which
// advances 0.1 s by default.
class OneTemplate final : public zp::AssetSource {
public:
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override
    {
        if (name != "Item.prefab") {
            return std::nullopt;
        }
        const std::string text = R"({"name": "Item"})";
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest()
    {
        Base::GameWorld::Set(&world);
        world.SetAssetSource(&source);
    }
    ~ObjectPoolTest() override { Base::GameWorld::Set(nullptr); }
    void Frame(float dt = 0.1F) { world.Step(dt, dt); }
    static ObjectPoolHelper& Pool() { return ObjectPoolHelper::Instance(); }

    // Declared before world, so it is destroyed after it: the World is given this object's
    // address.
    OneTemplate source;
    zp::World world;
};

TEST_F(ObjectPoolTest, ACollectedCloneIsHandedOutAgainActive)
{
    zp::Element* first = Pool().CreateObject("Item.prefab");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Item.prefab");
    Pool().CollectObject(*first);
    // Collecting the same element twice must store it once; a duplicate entry would let two
    // callers receive the same clone.
    Pool().CollectObject(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Pool().cache["Item.prefab"].size(), 1U);
    EXPECT_EQ(Pool().CreateObject("Item.prefab"), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_NE(Pool().CreateObject("Item.prefab"), first);
    EXPECT_EQ(Pool().CreateObject("Missing.prefab"), nullptr);
}

TEST_F(ObjectPoolTest, DelayedCollectionWaitsForGameTime)
{
    zp::Element* item = Pool().CreateObject("Item.prefab");
    Frame();
    // After one frame 0.1 s of the 0.5 s have passed and the item is still active; after five
    // more, 0.6 s have passed.
    Pool().CollectObject(*item, 0.5F);
    Frame();
    EXPECT_TRUE(item->ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(ObjectPoolTest, ClearDestroysThePooledElements)
{
    zp::Element* item = Pool().CreateObject("Item.prefab");
    // Copied now, because item must not be dereferenced once the element is destroyed.
    const auto id = item->Id();
    Pool().CollectObject(*item);
    Pool().ClearAll();
    Frame();
    EXPECT_FALSE(world.IsAlive(id));
    EXPECT_TRUE(Pool().cache.empty());
}

}  // namespace
}  // namespace GameFrame::Common
