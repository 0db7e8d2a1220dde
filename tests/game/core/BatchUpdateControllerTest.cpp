#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/BatchUpdateController.h"
#include "game/core/IBatchUpdate.h"

using namespace eng;

namespace {

// Records each batched call as "<name>:<pass>" and may act on the list from inside a call.
class Probe : public IBatchUpdate {
public:
    Probe(std::vector<std::string>& journal, std::string name) : journal_(journal), label_(std::move(name)) {}

    void BatchUpdate(float deltaTime) override { Record("U", deltaTime); }
    void BatchFixedUpdate(float fixedDeltaTime) override { Record("F", fixedDeltaTime); }
    void BatchLateUpdate(float deltaTime) override { Record("L", deltaTime); }

    std::function<void()> duringUpdate;  // runs once, inside the next BatchUpdate
    std::vector<float> steps;

private:
    void Record(const char* pass, float step) {
        journal_.push_back(label_ + ":" + pass);
        steps.push_back(step);
        if (*pass == 'U' && duringUpdate) std::exchange(duringUpdate, nullptr)();
    }

    std::vector<std::string>& journal_;
    std::string label_;
};

struct DispatcherTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown disables the probes
    Engine engine;
    BatchUpdateController* dispatcher = nullptr;

    void SetUp() override {
        dispatcher = &GameObject::Create("Dispatcher").AddComponent<BatchUpdateController>();
    }

    Probe& Add(const std::string& name) { return GameObject::Create(name).AddComponent<Probe>(journal, name); }

    std::vector<std::string> UpdatePass() {
        journal.clear();
        dispatcher->Update();
        return journal;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(DispatcherTest, PassesCallEveryRegisteredComponentInEnableOrder) {
    Probe& a = Add("a");
    Add("b");
    Add("c");
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);  // re-enabled: to the back of the list
    EXPECT_EQ(UpdatePass(), (Calls{"b:U", "c:U", "a:U"}));

    journal.clear();
    engine.Frame(0.02f);  // one fixed step, one frame: each pass once per component
    EXPECT_EQ(journal, (Calls{"b:F", "c:F", "a:F", "b:U", "c:U", "a:U", "b:L", "c:L", "a:L"}));
    EXPECT_EQ(a.steps.back(), 0.02f);
}

TEST_F(DispatcherTest, RegistrationIgnoresDuplicatesAndStrangers) {
    Probe& a = Add("a");
    dispatcher->Register(a);
    EXPECT_EQ(dispatcher->updates().size(), 1u);
    a.SetEnabled(false);
    EXPECT_TRUE(dispatcher->updates().empty());
    dispatcher->Deregister(a);  // not registered: nothing happens
    EXPECT_TRUE(UpdatePass().empty());
}

TEST_F(DispatcherTest, ComponentEnabledDuringAPassRunsLastInThatPass) {
    Probe& a = Add("a");
    Add("b");
    Probe& late = Add("late");
    late.SetEnabled(false);
    a.duringUpdate = [&] { late.SetEnabled(true); };
    EXPECT_EQ(UpdatePass(), (Calls{"a:U", "b:U", "late:U"}));
}

TEST_F(DispatcherTest, ComponentDisabledBeforeItsTurnIsNotCalled) {
    Probe& a = Add("a");
    Add("b");
    Probe& c = Add("c");
    a.duringUpdate = [&] { c.SetEnabled(false); };
    EXPECT_EQ(UpdatePass(), (Calls{"a:U", "b:U"}));
}

// Removing the current entry or one before it shifts the tail forward by one, so the entry that
// followed is skipped for this pass only.
TEST_F(DispatcherTest, RemovalAtOrBeforeTheCurrentEntrySkipsTheNextOneForThisPass) {
    struct Case {
        const char* removed;
        Calls firstPass;
        Calls secondPass;
    };
    const Case cases[] = {
        {"b", {"a:U", "b:U", "d:U"}, {"a:U", "c:U", "d:U"}},  // the current one removes itself
        {"a", {"a:U", "b:U", "d:U"}, {"b:U", "c:U", "d:U"}},  // an earlier one is removed
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.removed);
        Engine local;
        dispatcher = &GameObject::Create("Dispatcher").AddComponent<BatchUpdateController>();
        Probe& a = Add("a");
        Probe& b = Add("b");
        Add("c");
        Add("d");
        Probe& removed = std::string(test.removed) == "a" ? a : b;
        b.duringUpdate = [&] { removed.gameObject().SetActive(false); };
        EXPECT_EQ(UpdatePass(), test.firstPass);
        EXPECT_EQ(UpdatePass(), test.secondPass);
    }
}

TEST_F(DispatcherTest, DestroyedComponentsLeaveTheListAndAnEmptyPassDoesNothing) {
    Probe& a = Add("a");
    Destroy(&a.gameObject());
    engine.Frame(0.02f);
    EXPECT_TRUE(dispatcher->updates().empty());
    EXPECT_TRUE(UpdatePass().empty());
}

TEST_F(DispatcherTest, NewDispatcherTakesOverAsInstance) {
    auto& second = GameObject::Create("Second").AddComponent<BatchUpdateController>();
    EXPECT_EQ(BatchUpdateController::instance.get(), &second);
    Add("a");
    EXPECT_EQ(second.updates().size(), 1u);
    EXPECT_TRUE(dispatcher->updates().empty());
}
