/*
 * Exercises an ActionHolderSO without a whole bot, on a bare engine whose frames serve as the
 * clock for the cool-downs. Tests fill an authored asset, take a copy of it for one owner, ask the
 * copy for its candidates at a distance and then let Action start one of them. That order matters:
 * each Action here follows a GetListAttackCanUse on the same holder. A started action runs until
 * the test calls EndAction, which begins its cool-down, or Cancel, which does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "game/characters/ActionSO.h"
#include "game/characters/Controller.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Actions whose routine ends when the test says so, as an attack animation's end would.
class HeldAction : public ActionSO {
public:
    // Returning true keeps the routine going frame after frame, so it never ends by itself.
    bool Resume() override { return true; }

protected:
    // Gives a blank action of the same class; priority, range and the other values are carried
    // over by the code that copies the holder.
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<HeldAction>(); }
};

struct ActionHolderTest : ::testing::Test {
    // Declared first because creating the owner needs a running engine, and so that it is
    // destroyed last.
    Engine engine;
    Controller& owner = GameObject::Create("Bot").AddComponent<Controller>();
    // Owns the actions that the asset merely points to. Clearing asset.actions therefore destroys
    // nothing, and the asset, declared later, goes before them.
    std::vector<std::unique_ptr<ActionSO>> authored;
    ActionHolderSO asset;

    // Usable means strictly after the cool-down's end, so the clock starts past zero.
    ActionHolderTest() { engine.Frame(0.05f); }

    void Add(int priority, float range, float cdTime = 0, float rateAttack = 100) {
        auto action = std::make_unique<HeldAction>();
        action->priority = priority;
        action->range = range;
        action->cdTime = cdTime;
        action->rateAttack = rateAttack;
        asset.actions.emplace_back(action.get());
        authored.push_back(std::move(action));
    }

    std::unique_ptr<ActionHolderSO> Copy() const { return asset.InitNew(owner); }

    // A copy holds new action objects, so lists are compared by priority and not by pointer.
    static std::vector<int> Priorities(const std::vector<ActionSO*>& list) {
        std::vector<int> out;
        for (const ActionSO* a : list) out.push_back(a->priority);
        return out;
    }

    // Moves in steps of 0.05 s and may end a little past the time asked for, so checks near a
    // cool-down's end keep 0.1 s away from it.
    void AdvanceTo(float seconds) {
        while (Time::time() < seconds) engine.Frame(0.05f);
    }
};

TEST_F(ActionHolderTest, CandidatesKeepTheBestAndTheLast) {
    struct Case {
        std::vector<int> priorities;
        std::vector<int> expected;
    };
    // The list is ordered by priority, so the last is the lowest and not the one added last: 1, 5,
    // 3 gives 5, 1. For 4, 4, 2, 1 both best ones stay, the 2 is dropped and the 1 is kept. A lone
    // action is best and last at once but is listed once.
    const Case cases[] = {
        {{5, 3, 1}, {5, 1}},
        {{1, 5, 3}, {5, 1}},
        {{2, 1}, {2, 1}},
        {{4, 4, 2, 1}, {4, 4, 1}},
        {{3}, {3}},
    };
    for (const Case& c : cases) {
        asset.actions.clear();
        for (int p : c.priorities) Add(p, 5);
        auto holder = Copy();
        EXPECT_EQ(Priorities(holder->GetListAttackCanUse(2)), c.expected);
    }
}

TEST_F(ActionHolderTest, RangeAndCoolDownDecideWhatIsUsable) {
    Add(1, 2);
    Add(2, 6, 3);
    auto holder = Copy();
    EXPECT_FLOAT_EQ(holder->minRange, 6);
    EXPECT_TRUE(holder->GetListAttackCanUse(7).empty()) << "out of every reach";
    // At distance 4 the first action's reach of 2 is too short, so only the second is a candidate,
    // and it is the one Action starts below.
    EXPECT_EQ(Priorities(holder->GetListAttackCanUse(4)), std::vector<int>{2});

    AdvanceTo(10);
    holder->Action();
    EXPECT_TRUE(holder->isActivating);
    EXPECT_EQ(holder->selectedAction, holder->actionList[1].get());
    // The 3 s cool-down starts at about 10 and ends at about 13, and the checks at 12.9 and 13.1
    // stand on either side of that.
    holder->selectedAction->EndAction();
    EXPECT_FALSE(holder->isActivating);

    holder->CalculateMinRange();
    EXPECT_FLOAT_EQ(holder->minRange, 2) << "the longer reach cools down; the first action's counts";
    AdvanceTo(12.9f);
    EXPECT_TRUE(holder->GetListAttackCanUse(1).size() == 1) << "only the short one while cooling down";
    AdvanceTo(13.1f);
    holder->CalculateMinRange();
    EXPECT_FLOAT_EQ(holder->minRange, 6);
    EXPECT_EQ(holder->GetListAttackCanUse(1).size(), 2u);
}

TEST_F(ActionHolderTest, MinRangeRules) {
    auto empty = Copy();
    EXPECT_FLOAT_EQ(empty->minRange, 1);

    Add(1, 8, 5);
    Add(1, 3);
    auto holder = Copy();
    // Set by hand to put the first action far into a cool-down without running it.
    holder->actionList[0]->timerCoolDown = Time::time() + 100;
    holder->CalculateMinRange();
    EXPECT_FLOAT_EQ(holder->minRange, 8) << "the first action counts even while it cools down";
    EXPECT_TRUE(holder->GetListAttackCanUse(7).empty()) << "so the bot waits at its reach with nothing to do";

    asset.actions.clear();
    Add(1, 5000);
    // A reach of 5000 is cut down to the upper limit.
    EXPECT_FLOAT_EQ(Copy()->minRange, ActionHolderSO::MAX_MIN_RANGE);
}

TEST_F(ActionHolderTest, TheBestActionWinsAsOftenAsItsRateSays) {
    Add(2, 5, 0, 70);
    Add(1, 5);
    auto holder = Copy();
    // A fixed seed gives the same draws on each run.
    Random::InitState(7);
    int best = 0;
    constexpr int DRAWS = 2000;
    for (int i = 0; i < DRAWS; ++i) {
        holder->GetListAttackCanUse(1);
        holder->Action();
        best += holder->selectedAction->priority == 2;
        // Ends the started action so that the next round begins with an idle holder.
        holder->Cancel();
    }
    // With 2000 draws the standard deviation is about 0.01, so the tolerance is some four times
    // that.
    EXPECT_NEAR(best / double(DRAWS), 0.71, 0.04) << "draws of 70 or less keep the best";

    asset.actions.clear();
    // A rate of 0 would lose nearly every draw, so twenty starts in a row show that no draw
    // decides here.
    Add(1, 5, 0, 0);
    auto single = Copy();
    for (int i = 0; i < 20; ++i) {
        single->GetListAttackCanUse(1);
        single->Action();
        EXPECT_TRUE(single->isActivating) << "a lone candidate is always started";
        single->Cancel();
    }
}

TEST_F(ActionHolderTest, EachCopyOwnsItsCoolDownsAndEndsOnce) {
    Add(1, 5, 4);
    auto first = Copy();
    auto second = Copy();
    int ends = 0;
    first->actionEnd = [&ends] { ++ends; };
    first->GetListAttackCanUse(1);
    first->Action();
    first->selectedAction->EndAction();
    // The second call finds the action already over and must not report another end.
    first->selectedAction->EndAction();
    EXPECT_EQ(ends, 1) << "the end callback is called once and forgotten";
    EXPECT_FALSE(first->actionList[0]->CanUse());
    EXPECT_TRUE(second->actionList[0]->CanUse()) << "another bot's copy is not cooling down";
    EXPECT_EQ(authored[0]->timerCoolDown, 0) << "the authored asset never changes";

    second->GetListAttackCanUse(1);
    second->Action();
    second->Cancel();
    EXPECT_FALSE(second->isActivating);
    EXPECT_TRUE(second->actionList[0]->CanUse()) << "a cancelled action starts no cool-down";
}

}  // namespace

namespace {

TEST_F(ActionHolderTest, RenewingResetsTheSameCopyAndReplacesAnotherAssetsCopy) {
    Add(1, 5, 4);
    std::unique_ptr<ActionHolderSO> copy;
    ActionHolderSO::Renew(copy, asset, owner);
    ActionHolderSO* first = copy.get();
    copy->GetListAttackCanUse(1);
    copy->Action();
    copy->selectedAction->EndAction();
    // Without a running cool-down here, the usable action after the renewal would prove nothing.
    ASSERT_FALSE(copy->actionList[0]->CanUse());

    ActionHolderSO::Renew(copy, asset, owner);
    EXPECT_EQ(copy.get(), first) << "a pooled bot keeps its copy";
    EXPECT_TRUE(copy->actionList[0]->CanUse()) << "as fresh as a new copy: no cool-down";
    EXPECT_FALSE(copy->isActivating);

    // Has no actions, so an empty list shows that the copy now comes from this asset.
    ActionHolderSO other;
    ActionHolderSO::Renew(copy, other, owner);
    EXPECT_TRUE(copy->actionList.empty()) << "another kind's holder is copied anew";
}

}  // namespace
