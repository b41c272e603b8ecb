/*
 * Drives a three-state machine and compares the exact order of its hooks and notifications. Each
 * state writes a sign and its name to a shared trace: + for enter, = for logic, - for exit, while
 * the change listener writes !. Tests can plant an action inside a hook to make requests, or
 * destroy the machine, in the middle of a transition.
 */
#include "Engine/Scene/StateMachine.h"

namespace Tests {
namespace {

using namespace Engine;

class StateMachineTest : public testing::Test, public Object {
protected:
    struct NotingState : MachineState {
        explicit NotingState(StateMachineTest& test) : test(test) {}
        void OnEnter() override { Run("+"); }
        void OnLogic() override { Run("="); }
        void OnExit() override { Run("-"); }

        void Run(const char* hook) {
            // Extracting removes the action before it runs, so a hook entered again from inside it
            // cannot repeat it. The note is written afterwards, behind whatever the action itself
            // caused.
            if (auto action = test.actions.extract(hook + Name())) {
                action.mapped()();
            }
            test.trace += hook + Name();
        }

        StateMachineTest& test;
    };

    StateMachineTest() {
        for (const char* name : {"A", "B", "C"}) {
            machine->AddState<NotingState>(name, *this);
        }
        machine->AddTriggerTransitionFromAny("Die", "C");
        machine->OnStateChanged.Add(this, [this](const MachineState& state) { trace += "!" + state.Name(); });
        machine->Init();
        // Drops what Init noted, so each trace starts with the test's own first step.
        trace.clear();
    }

    std::unique_ptr<StateMachine> machine = std::make_unique<StateMachine>();
    std::map<std::string, std::function<void()>> actions; ///< Each runs once, inside the named hook.
    std::string trace;
};

TEST_F(StateMachineTest, TakesTheFirstOpenTransitionAndOnlyOnePerStep) {
    machine->AddTransition("B", "C", [] { return true; });
    machine->AddTransition("A", "A", [] { return false; });
    machine->AddTransition("A", "B", [] { return true; });
    machine->AddTransition("A", "C", [] { return true; });
    machine->OnLogic();
    // The closed A to A is skipped and B wins over C by order of adding. B to C is open too but
    // waits for another step, and the logic that runs is B's.
    EXPECT_EQ(trace, "-A+B!B=B");
}

TEST_F(StateMachineTest, RequestsReenterAndTriggersActInsideLogic) {
    machine->RequestStateChange("A");
    actions["=A"] = [this] { machine->Trigger("Die"); };
    machine->OnLogic();
    machine->Trigger("Die");
    EXPECT_THROW(machine->RequestStateChange("Z"), std::logic_error);
    // "=A" comes last because the trigger changed the state while A's logic was still running. The
    // second Die adds nothing, as C is already current.
    EXPECT_EQ(trace, "-A+A!A-A+C!C=A");
}

TEST_F(StateMachineTest, ARequestFromAnExitHookFollowsAndAHookMayDestroyTheMachine) {
    actions["-A"] = [this] { machine->Trigger("Die"); };
    actions["+C"] = [this] { machine.reset(); };
    machine->AddTransition("A", "B", [] { return true; });
    machine->OnLogic();
    // Die, triggered while A exits, waits until the move to B has been announced. No "!C" follows,
    // since the machine went during C's enter hook.
    EXPECT_EQ(trace, "-A+B!B-B+C");
}

} // namespace
} // namespace Tests
