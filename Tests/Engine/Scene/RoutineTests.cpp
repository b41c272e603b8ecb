/*
 * Checks how coroutines started on a component run, end and report errors, and how awaited tasks
 * hand on their results. Actor's coroutines append words to one string owned by the fixture, so
 * the words present and their order show how far each coroutine got. A test starts one, steps
 * frames by hand, then compares the string or asks the handle or task for its state.
 */
#include "Engine/Scene/Task.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using namespace Engine;

class Actor final : public Component {
public:
    std::string* trace = nullptr;
    RoutineHandle own;

    // The word is taken by value because the coroutine can outlive the call: a reference to a
    // caller's temporary would dangle after the wait.
    Routine Say(std::string word, float delay) {
        if (delay > 0.0f) {
            co_await Seconds(delay);
        }
        *trace += word;
    }

    Routine Nested(Ref<Actor> other) {
        co_await Say("a", 0.0f);
        co_await other->Say("b", 1.0f);
        *trace += "c";
    }

    Routine EndSelf(bool byDeactivating) {
        // Waiting first lets StartRoutine return, so the caller has stored own before Stop uses
        // it.
        co_await NextFrame();
        byDeactivating ? GetGameObject().SetActive(false) : own.Stop();
        *trace += "on";
        co_await NextFrame();
        *trace += "never";
    }

    Routine ThrowLater() {
        co_await NextFrame();
        throw std::runtime_error("snapped");
    }

    Task<int> Double(Task<int> source) {
        const int value = co_await source;
        *trace += "resumed";
        co_return 2 * value;
    }
};

Task<bool> Race(Task<int> work, double seconds) {
    co_return co_await EndsWithin(work, seconds);
}

class Routines : public EngineTest {
protected:
    Actor& AddActor() {
        auto& actor = GameObject::Create("Deck").CreateChild("Actor").AddComponent<Actor>();
        actor.trace = &trace;
        return actor;
    }

    std::string trace;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndCountScaledTime) {
    Actor& actor = AddActor();
    const RoutineHandle handle = actor.StartRoutine(actor.Nested(actor));
    EXPECT_EQ(trace, "a");

    Time::SetTimeScale(0.0f);
    RunSeconds(2.0);
    Time::SetTimeScale(1.0f);
    // One second is 60 frames here. The two seconds at scale 0 count for nothing, 59 frames leave
    // the wait pending, and the next adds b and c together.
    RunFrames(59);
    EXPECT_TRUE(handle.IsRunning());
    RunFrames();
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ThatEndThemselvesRunOnToTheirNextWait) {
    for (const bool byDeactivating : {false, true}) {
        trace.clear();
        Actor& actor = AddActor();
        actor.own = actor.StartRoutine(actor.EndSelf(byDeactivating));
        RunFrames();
        // Reactivating must not revive the routine, or "never" would appear in the frames that
        // follow.
        actor.GetGameObject().SetActive(true);
        RunFrames(3);
        EXPECT_EQ(trace, "on");
    }
}

TEST_F(Routines, EndWhenAnObjectWhoseMethodTheyAreInHasGone) {
    Actor& host = AddActor();
    Actor& other = AddActor();
    const RoutineHandle handle = host.StartRoutine(host.Nested(other));
    other.GetGameObject().Destroy();
    RunSeconds(2.0);
    // The host still lives, yet "c" is missing too: losing the inner routine also ends the one
    // awaiting it.
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, LogAnExceptionWithTheObjectsPath) {
    Actor& actor = AddActor();
    actor.StartRoutine(actor.ThrowLater());
    actor.StartRoutine(actor.Say("later", 0.1f));
    RunSeconds(1.0);
    EXPECT_EQ(log.TakeErrors("Actor on 'Deck/Actor': snapped"), 1u);
    EXPECT_EQ(trace, "later");
}

TEST_F(Routines, TaskResultsPassUpAChainInOneFrameAndOutliveATimeOut) {
    Actor& actor = AddActor();
    const TaskSource<int> source;
    // The 5 set below becomes 10 in the inner task and 20 in the outer. The race gives up after
    // 0.5 s but leaves the chain pending.
    const Task<int> chain = actor.Double(actor.Double(source.GetTask()));
    const Task<bool> race = Race(chain, 0.5);
    RunSeconds(1.0);
    EXPECT_FALSE(race.Result());

    source.SetResult(5);
    RunFrames();
    EXPECT_EQ(chain.Result(), 20);
}

TEST_F(Routines, ATaskWhoseSceneHasGoneIsCancelled) {
    const TaskSource<int> source;
    const Task<int> task = AddActor().Double(source.GetTask());
    LoadScene([](Container&) {});
    source.SetResult(1);
    RunFrames();
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(trace, "");
}

TEST_F(Routines, ATaskFaultIsLoggedOnlyIfNobodySeesIt) {
    const TaskSource<int> source;
    Actor& actor = AddActor();
    const Task<int> watched = actor.Double(source.GetTask());
    // This result is dropped at once, so its failure is the one logged; the watched task keeps its
    // own for Fault to return.
    actor.Double(source.GetTask());
    source.SetFault(std::make_exception_ptr(std::runtime_error("offline")));
    RunFrames();
    EXPECT_EQ(MessageOf(watched.Fault()), "offline");
    EXPECT_EQ(log.TakeErrors("offline"), 1u);
}

} // namespace
} // namespace Tests
