/*
 * Checks the life of a SingletonBehaviour: created on first use, found if already placed, unique,
 * and recreated after destruction. Destruction and scene loads are each followed by one engine
 * frame before the result is examined.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/core/SingletonBehaviour.h"

using namespace eng;

namespace {

class Manager : public SingletonBehaviour<Manager> {};

struct SingletonTest : ::testing::Test {
    Engine engine;
    // Two empty scenes, so a switch between them shows what survives a load without other objects
    // interfering.
    void SetUp() override {
        SceneManager::AddScene("A", [](Scene&) {});
        SceneManager::AddScene("B", [](Scene&) {});
    }
};

}  // namespace

TEST_F(SingletonTest, FirstUseCreatesANamedSurvivorWithOneWarning) {
    LogCapture log;
    Manager& first = Manager::Instance();
    EXPECT_EQ(first.gameObject().name, "Manager");
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Create new instance of Manager"));

    SceneManager::LoadScene("B");
    engine.Frame(0.02f);
    EXPECT_EQ(&Manager::Instance(), &first);
}

TEST_F(SingletonTest, ExistingComponentIsFoundAndASecondOneDestroysItself) {
    Manager& placed = GameObject::Create("Placed").AddComponent<Manager>();
    GameObject& duplicate = GameObject::Create("Duplicate");
    // The first component keeps the role. The newcomer removes its whole GameObject, not just
    // itself, so nothing else should share an object with a possible duplicate.
    duplicate.AddComponent<Manager>();
    engine.Frame(0.02f);
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
    LogCapture log;
    EXPECT_EQ(&Manager::Instance(), &placed);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SingletonTest, DestroyedInstanceReadsAbsentAndIsRecreated) {
    Manager& first = Manager::Instance();
    Destroy(&first.gameObject());
    engine.Frame(0.02f);
    // HasInstance only asks, whereas Instance would create a replacement and hide the loss.
    EXPECT_FALSE(Manager::HasInstance());
    LogCapture log;
    Manager& second = Manager::Instance();
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(GameObject::Find("Manager"), &second.gameObject()) << "a new object under the type's name";
    EXPECT_TRUE(log.Contains("Create new instance of Manager"));
}

TEST_F(SingletonTest, WithoutDontDestroyOnLoadTheInstanceDiesWithItsScene) {
    SceneManager::LoadScene("A");
    engine.Frame(0.02f);
    GameObject& object = GameObject::Create("Local");
    // Kept inactive so the flag can be cleared before the component wakes. Added to an active
    // object, it would start with its default and survive the scene change.
    object.SetActive(false);
    Manager& local = object.AddComponent<Manager>();
    local.dontDestroyOnLoad = false;
    object.SetActive(true);
    SceneManager::LoadScene("B");
    engine.Frame(0.02f);
    EXPECT_FALSE(Manager::HasInstance());
}
