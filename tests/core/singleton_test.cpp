// Singletons: adoption of a component already in the World, creation on first use, plain-class singletons.
#include <gtest/gtest.h>

#include "core/game_world.hpp"
#include "core/singleton_behaviour.hpp"
#include "core/singleton_class.hpp"
#include "core/type_name.hpp"

namespace GameFrame::Base {
namespace {

// Checks two kinds of singletons. A behaviour singleton lives as a component in the current World:
// Instance adopts one already there, creates an element for it otherwise, and replaces one that
// was destroyed, so the fixture sets a new World for each test and clears it afterwards. A
// plain-class singleton needs no World.
class ProbeManager : public SingletonBehaviour<ProbeManager> {
public:
    int setting = 0;
};

class ProbeService : public SingletonClass<ProbeService> {
public:
    int inits = 0;
    // Holds what Init found in value. 41 shows that the members were already initialised, which a
    // call from the base constructor could not give.
    int seenInInit = 0;
    int value = 41;

protected:
    void Init() override
    {
        ++inits;
        seenInInit = value;
    }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { GameWorld::Set(&world); }
    void TearDown() override { GameWorld::Set(nullptr); }

    zs::platform::World world;
};

TEST_F(SingletonBehaviourTest, AdoptsTheComponentAlreadyInTheWorld)
{
    zs::platform::Element& placed = world.CreateElement("FromTemplate");
    placed.AddComponent<ProbeManager>().setting = 7;
    // Taken after the element is placed, so an unchanged count means that Instance added nothing.
    const std::size_t children = world.Root().ChildCount();

    ProbeManager& instance = ProbeManager::Instance();
    EXPECT_EQ(&instance.GetElement(), &placed);
    EXPECT_EQ(instance.setting, 7);
    EXPECT_EQ(world.Root().ChildCount(), children) << "no new element";
    EXPECT_EQ(&ProbeManager::Instance(), &instance);
}

TEST_F(SingletonBehaviourTest, CreatesAnElementNamedAfterTheClass)
{
    EXPECT_FALSE(ProbeManager::HasInstance());
    ProbeManager& instance = ProbeManager::Instance();
    EXPECT_EQ(instance.GetElement().Name(), "ProbeManager");
    EXPECT_EQ(instance.GetElement().Parent(), &world.Root());
    EXPECT_TRUE(ProbeManager::HasInstance());
    EXPECT_EQ(&ProbeManager::Instance(), &instance);
}

TEST_F(SingletonBehaviourTest, ADestroyedInstanceIsReplaced)
{
    ProbeManager& first = ProbeManager::Instance();
    const auto firstId = first.Id();
    first.GetElement().Destroy();
    // Asked before any Step, so a destroyed component must count as gone at once.
    ProbeManager& second = ProbeManager::Instance();
    // Compares ids, not addresses, because a new component may be given the memory of the old one.
    EXPECT_NE(second.Id(), firstId);
    // Whatever the step cleans up after the first instance must leave the second in place.
    world.Step(0.016F, 0.016F);
    EXPECT_EQ(&ProbeManager::Instance(), &second);
}

TEST(SingletonClassTest, OneInstanceInitialisedOnceAfterConstruction)
{
    ProbeService& service = ProbeService::Instance();
    EXPECT_EQ(&ProbeService::Instance(), &service);
    EXPECT_EQ(service.inits, 1);
    EXPECT_EQ(service.seenInInit, 41) << "Init sees the fully built object";
}

TEST(TypeNameTest, IsTheUnqualifiedClassName)
{
    // The class sits in an unnamed namespace inside others, and all of them are stripped.
    EXPECT_EQ(TypeName<ProbeManager>(), "ProbeManager");
    EXPECT_EQ(TypeName<zs::platform::World>(), "World");
    EXPECT_EQ(TypeName<int>(), "int");
}

}  // namespace
}  // namespace GameFrame::Base
