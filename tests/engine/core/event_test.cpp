/*
 * An event's subscriber list may change, and the event itself may die, while a raise is still
 * going through the subscribers.
 */
#include "support/world_test.h"

namespace {

using EventTest = WorldTest;

TEST_F(EventTest, SubscribersMayComeAndGoDuringARaise) {
  Event<int> event;
  std::string calls;
  Tracked removed;
  auto destroyed = std::make_unique<Tracked>();
  Tracked first;
  // Raise(1) gives "a1z1": the unsubscribed and the destroyed ones are skipped though they were on
  // the list when the raise began. The one added here waits for Raise(2), which gives "z2new".
  event.Subscribe(first, [&](int n) {
    calls += fmt::format("a{}", n);
    event.Unsubscribe(first);
    event.Unsubscribe(removed);
    destroyed.reset();
    event.Subscribe([&] { calls += "new"; });
  });
  event.Subscribe(removed, [&] { calls += "removed"; });
  event.Subscribe(*destroyed, [&] { calls += "destroyed"; });
  event.Subscribe([&](int n) { calls += fmt::format("z{}", n); });

  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, "a1z1z2new");
}

TEST_F(EventTest, SurvivesBeingDestroyedByASubscriber) {
  auto event = std::make_unique<Event<>>();
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    event->Subscribe([&] {
      // The first call ends the event and the second finds the pointer empty, yet both must run.
      event.reset();
      ++calls;
    });
  }
  event->Raise();
  EXPECT_EQ(calls, 2);
}

}  // namespace
