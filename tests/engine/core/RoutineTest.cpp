/*
 * Checks when coroutines resume and what ends them. A routine runs at once up to its first
 * co_await, and the scheduler resumes it during a later frame or at the end of the current one. It
 * belongs to the component whose StartCoroutine was called, and ends when that component's object
 * is deactivated. The tests move time by hand through Engine::Frame and RunFrames and read the
 * outcome from logs, counters and the scheduler's routine count.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Scheduler.h"

using namespace eng;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;

    // Goes through three kinds of wait, noting the frame of each resume, so that the log shows
    // both the order and the timing.
    Routine Steps() {
        log.push_back("begin");
        co_await WaitForSeconds{0.25f};
        log.push_back("after seconds @" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
        log.push_back("next frame @" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame @" + std::to_string(Time::frameCount()));
    }

    // Never ends by itself, so ticks stops growing only when something stops the routine.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await WaitForNextFrame{};
        }
    }

    Routine Child() {
        co_await WaitForSeconds{0.1f};
        log.push_back("child done");
    }

    Routine Parent() {
        co_await Child();
        log.push_back("parent resumed");
    }

    int ticks = 0;
};

}  // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOnTime) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    engine.Frame(0.1f);  // frame 0, time 0.1
    host.StartCoroutine(host.Steps());
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin"}));
    // due when time >= 0.35: frame 3 (time 0.4)
    engine.RunFrames(4, 0.1f);
    // The next-frame wait begins in frame 3 and resumes in frame 4; the end-of-frame wait begins
    // there and is over within the same frame.
    EXPECT_EQ(host.log, (std::vector<std::string>{"begin", "after seconds @3", "next frame @4", "end of frame @4"}));
}

TEST(Routine, StopsWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartCoroutine(host.Forever());
    engine.RunFrames(3, 0.02f);
    host.SetEnabled(false);
    engine.RunFrames(3, 0.02f);
    // 1 + 3 + 3 = 7: disabling the component did not cost a single tick.
    EXPECT_EQ(host.ticks, 7);  // 1 at start, one per frame after
    host.gameObject().SetActive(false);
    engine.RunFrames(3, 0.02f);
    EXPECT_EQ(host.ticks, 7);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST(Routine, StopByHandleAndWithAnotherOwner) {
    Engine engine;
    Host& a = GameObject::Create("a").AddComponent<Host>();
    Host& b = GameObject::Create("b").AddComponent<Host>();
    // The body still runs on a and counts a.ticks; only its lifetime hangs on b.
    RoutineHandle handle = b.StartCoroutine(a.Forever());  // b owns a's routine
    engine.Frame(0.02f);
    EXPECT_EQ(a.ticks, 2);
    b.gameObject().SetActive(false);
    engine.Frame(0.02f);
    EXPECT_EQ(a.ticks, 2);
    a.StopCoroutine(handle);  // stale handles are harmless
}

TEST(Routine, NestedRoutineResumesItsParent) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    host.StartCoroutine(host.Parent());
    // 8 * 0.02 = 0.16 s, enough for the child's wait of 0.1 s.
    engine.RunFrames(8, 0.02f);
    EXPECT_EQ(host.log, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST(Routine, StoppingAParentStopsItsNestedRoutine) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    RoutineHandle parent = host.StartCoroutine(host.Parent());
    // Parent and child count as one routine each, and the child has already started inside
    // StartCoroutine.
    EXPECT_EQ(engine.scheduler().routineCount(), 2u);
    host.StopCoroutine(parent);
    // Runs past the child's 0.1 s, so a child left alive would have written to the log.
    engine.RunFrames(8, 0.02f);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

// A reward handed out by one component's routine makes another start its own routine: that one
// belongs to its starter and outlives the routine that happened to be running.
TEST(Routine, ARoutineStartedFromAnotherComponentsRoutineBelongsToItsStarter) {
    struct Equipper : Component {
        bool equipped = false;
        void Equip() { StartCoroutine(DoEquip()); }
        Routine DoEquip() {
            co_await WaitForSeconds{0.1f};
            equipped = true;
        }
    };
    struct Granter : Component {
        Equipper* receiver = nullptr;
        Routine Grant() {
            co_await WaitForNextFrame{};
            // Equip calls StartCoroutine on the receiver while this routine is the one running.
            // The owner has to come from that call and not from the running routine.
            receiver->Equip();
        }
    };
    Engine engine;
    Granter& granter = GameObject::Create("ads").AddComponent<Granter>();
    Equipper& hands = GameObject::Create("hands").AddComponent<Equipper>();
    granter.receiver = &hands;
    granter.StartCoroutine(granter.Grant());
    engine.RunFrames(2, 0.02f);  // the grant has run and ended; the equip waits
    EXPECT_EQ(engine.scheduler().routineCount(), 1u);
    EXPECT_FALSE(hands.equipped);
    granter.gameObject().SetActive(false);  // not even the granter's end stops it
    engine.RunFrames(8, 0.02f);
    EXPECT_TRUE(hands.equipped);

    // The starter's own end still stops it.
    hands.equipped = false;
    // Reactivated because the grant below starts on this object again.
    granter.gameObject().SetActive(true);
    granter.StartCoroutine(granter.Grant());
    // At most 0.04 s have passed since the equip began, so it is still waiting when its owner is
    // deactivated.
    engine.RunFrames(2, 0.02f);
    hands.gameObject().SetActive(false);
    engine.RunFrames(8, 0.02f);
    EXPECT_FALSE(hands.equipped);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST(Routine, InvokeSurvivesDeactivationAndTimeScaleFreezesScaledWaits) {
    Engine engine;
    Host& host = GameObject::Create().AddComponent<Host>();
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.1f);
    host.gameObject().SetActive(false);
    // 0.2 s is twice the delay, so the count of 1 also shows that the call does not repeat.
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(calls, 1);

    host.gameObject().SetActive(true);
    host.StartCoroutine(host.Steps());
    Time::SetTimeScale(0);
    // A full second of frames, four times the first wait, and the log still holds only "begin",
    // because scaled time stands still.
    engine.RunFrames(50, 0.02f);
    EXPECT_EQ(host.log.size(), 1u);
    Time::SetTimeScale(1);
    // 20 * 0.02 = 0.4 s covers the 0.25 s wait and the two frame waits after it.
    engine.RunFrames(20, 0.02f);
    EXPECT_EQ(host.log.size(), 4u);
}

TEST(Routine, RealtimeWaitsRunAtTimeScaleZero) {
    struct Waiter : Component {
        bool done = false;
        Routine Wait() {
            co_await WaitForSecondsRealtime{0.1f};
            done = true;
        }
    };
    Engine engine;
    Waiter& w = GameObject::Create().AddComponent<Waiter>();
    Time::SetTimeScale(0);
    w.StartCoroutine(w.Wait());
    // 6 * 0.02 = 0.12 s of real time passes the 0.1 s wait although scaled time does not move.
    engine.RunFrames(6, 0.02f);
    EXPECT_TRUE(w.done);
}
