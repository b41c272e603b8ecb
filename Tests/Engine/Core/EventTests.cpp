/*
 * Exercises Event by adding, removing and raising, also from inside a raise that is still running.
 * Each listener appends its letter to one string owned by the fixture, so that string shows who
 * was called, how often and in what order. The last test counts allocations instead.
 */
#include "Tools/Allocations/Counter.h"

namespace Tests {
namespace {

using namespace Engine;

struct Listener : Object {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

class EventTest : public testing::Test {
protected:
    std::string Raise() {
        heard.clear();
        event->Raise();
        return heard;
    }

    // Declared ahead of the listeners, which hold a reference to it and so must be destroyed
    // first.
    std::string heard;
    std::unique_ptr<Event<>> event = std::make_unique<Event<>>();
    Listener a{heard, 'a'};
    std::unique_ptr<Listener> b = std::make_unique<Listener>(heard, 'b');
    Listener c{heard, 'c'};
};

TEST_F(EventTest, OneRemovalDropsOneSubscription) {
    for (Listener* listener : {&a, b.get(), &a}) {
        event->Add(listener, &Listener::Hear);
    }
    EXPECT_EQ(Raise(), "aba");
    // The later of a's two subscriptions goes, since losing the earlier one would give "ba".
    // Removing c, which never subscribed, changes nothing.
    event->Remove(&a, &Listener::Hear);
    event->Remove(&c, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ARaiseCallsThoseWhoListenedWhenItBeganUnlessTheyAreDestroyed) {
    // The handler reads first through a reference, after Add has returned and set it. The nested
    // raise finds just the new subscription and adds "a"; the outer one then skips the destroyed b
    // but still calls c, although c was removed.
    ListenerId first = event->Add(&a, [&] {
        event->Remove(first);
        event->Remove(&c, &Listener::Hear);
        event->Add(&a, &Listener::Hear);
        b.reset();
        event->Raise();
        heard += '|';
    });
    event->Add(b.get(), &Listener::Hear);
    event->Add(&c, &Listener::Hear);
    EXPECT_EQ(Raise(), "a|c");
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, AListenerMayDestroyTheEvent) {
    // The capture is read after the event is gone, so the running handler must outlive it.
    event->Add(&a, [this, text = std::string("a capture too long to be stored in place ")] {
        event.reset();
        heard += text.front();
    });
    event->Add(&c, &Listener::Hear);
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventTest, SteadyUseDoesNotAllocate) {
    const auto use = [this] {
        event->Add(&a, &Listener::Hear);
        event->Raise();
        event->Remove(&a, &Listener::Hear);
    };
    // A first round lets the event acquire the storage that the counted round then reuses.
    use();
    const Allocations::Counter allocations;
    use();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(heard, "aa");
}

} // namespace
} // namespace Tests
