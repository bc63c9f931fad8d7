/*
 * Checks how messages, services and timed routines behave in the core. Services register under a
 * StaticType key, and the registry passes events and subscriptions by that key to the current
 * holder. Senders walk their subscriber lists while reactions may change them, and the queue holds
 * messages back until it is told to release one. Time passes only through Frames and RunFor, so
 * delayed effects have to be stepped to before they are checked.
 */
#include "core/files/files.h"
#include "core/helpers/current_time.h"
#include "core/messages/events_queue.h"
#include "core/registry/coroutines.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using namespace Testing;
using BusTest = CoreTest;

// Takes the UI key and records the page of each message that reaches it. The page is stored before
// the hook runs, so a hook may read pages.back().
struct Hub : StaticBehaviour {
  StaticType ServiceKey() const override { return StaticType::UI; }
  void Reaction(Message, const Parameters& parameters) override {
    pages.push_back(parameters.Get<Page>());
    if (onReaction) onReaction();
  }

  std::vector<Page> pages;
  std::function<void()> onReaction;
};

struct Door : Component, Sender {};

TEST_F(BusTest, TheLastRegistrationWinsAndAnyHolderOfTheKeyClearsIt) {
  const Service<IFiles> cached;
  EXPECT_FALSE(cached);
  Files* first = Add<Files>("A");
  EXPECT_EQ(cached.Get(), first);
  EXPECT_EQ(first->Description(), "[Files] A");

  Files* second = Add<Files>("B");
  EXPECT_EQ(Instance<IFiles>(), second);
  EXPECT_EQ(Instance<IEventsQueue>(StaticType::Files), nullptr);
  // A fault, seen here rather than at the end of the test.
  EXPECT_EQ(
      std::erase(log.lines, "Fault: the service Files is a Qavo::Files, not the Qavo::IEventsQueue wanted"),
      1);

  // The key belongs to second by now, yet the end of first empties it. The handle turns empty too,
  // although second is alive, until SaveInstance registers it again.
  DestroyNow(first->Owner());
  EXPECT_FALSE(Exists(StaticType::Files));
  EXPECT_FALSE(cached);
  second->SaveInstance();
  EXPECT_EQ(cached.Get(), second);
}

TEST_F(BusTest, AServiceAnnouncesItsEndAndLeavesTheHub) {
  Listener early, listener;
  // No service holds the key yet, so this subscription is not kept for the one added later.
  Registry::AddSubscriber(StaticType::Files, &early);
  Hub* hub = Add<Hub>();
  Files* files = Add<Files>("Files");
  hub->AddSubscriber(files);
  Registry::AddSubscriber(StaticType::Files, &listener);
  // A repeated subscription counts once: listener hears a single DestroyStatic, which carries the
  // key of the ending service.
  Registry::AddSubscriber(StaticType::Files, &listener);
  files->AddSubscriber(nullptr);
  EXPECT_TRUE(log.Has("Subscriber is null! [Files] Files"));

  DestroyNow(files->Owner());
  EXPECT_TRUE(early.heard.empty());
  EXPECT_EQ(listener.heard, std::vector{Message::DestroyStatic});
  EXPECT_EQ(listener.last.Get<StaticType>(), StaticType::Files);
  EXPECT_TRUE(hub->Subscribers().empty());
}

TEST_F(BusTest, WalkingByPositionSkipsBehindALeaverAndReachesAJoiner) {
  Door* door = Add<Door>("Front");
  EXPECT_EQ(door->Description(), "[Door] Front");
  Listener leaver, behind, last, joiner;
  auto doomed = std::make_unique<Listener>();
  for (Listener* listener : {&leaver, &behind, doomed.get(), &last}) door->AddSubscriber(listener);
  // The first step shifts the list under the walk. Removing leaver and destroying doomed leaves
  // behind at 0 and last at 1, and joiner is appended at 2. The walk goes on at position 1, so it
  // misses behind and reaches last and joiner.
  leaver.onReaction = [&] {
    door->RemoveSubscriber(&leaver);
    doomed.reset();
    door->AddSubscriber(&joiner);
  };

  door->Event(Message::Use, {1, 2.5f, door});
  EXPECT_TRUE(behind.heard.empty());
  EXPECT_EQ(last.heard.size(), 1);
  EXPECT_EQ(joiner.last.Get<ISender>(), door);
  EXPECT_EQ(Int(joiner.last), 1);
  EXPECT_EQ(door->Subscribers(), (std::vector<ISubscriber*>{&behind, &last, &joiner}));
}

TEST_F(BusTest, AServiceBreaksOffADeliveryWhoseListChanged) {
  Files* service = Add<Files>();
  Listener first, second;
  service->AddSubscriber(&first);
  service->AddSubscriber(&second);
  // Adding second again leaves the list as it was, so the delivery carries on to it. A new joiner
  // does change the list, and second then stays at one message.
  first.onReaction = [&] { service->AddSubscriber(&second); };  // no change
  Registry::Event(StaticType::Files, Message::Use);
  EXPECT_EQ(second.heard.size(), 1);

  Listener joiner;
  first.onReaction = [&] { service->AddSubscriber(&joiner); };
  Registry::Event(StaticType::Files, Message::Use);
  EXPECT_EQ(second.heard.size(), 1);
  EXPECT_TRUE(log.Has("broken off"));
}

TEST_F(BusTest, CurrentTimeMovesWithGameTimeOnly) {
  const double start = CurrentTime();
  EXPECT_EQ(start, Clock::UtcNow());
  RunFor(1);
  EXPECT_NEAR(CurrentTime(), start + 1, 1e-3);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_NEAR(CurrentTime(), start + 1, 1e-3);
}

class QueueTest : public CoreTest {
 protected:
  void Queue(Page page, bool immediate = false) {
    queue->AddToQueue(StaticType::UI, Message::RequestPage, immediate, {page});
  }

  Hub* hub = Add<Hub>();
  EventsQueue* queue = Add<EventsQueue>();
};

TEST_F(QueueTest, EachReleaseDeliversTheOldestMessageAFrameLater) {
  hub->onReaction = [&] { queue->SendFromQueue(); };  // a window that the page hides
  Queue(Page::LevelUp);
  Queue(Page::BonusInfo);
  Frames(2);
  // Being immediate does not let RateUs overtake the older pages. The release made inside the
  // reaction also brings no second page in the five frames.
  Queue(Page::RateUs, true);
  queue->SendFromQueue();
  EXPECT_TRUE(hub->pages.empty());
  Frames(5);
  EXPECT_EQ(hub->pages, std::vector{Page::LevelUp});

  queue->SendFromQueue();
  Frames();
  EXPECT_EQ(hub->pages, (std::vector{Page::LevelUp, Page::BonusInfo}));
}

TEST_F(QueueTest, AReactionThatRemovesItsOwnPageLosesNoOtherMessage) {
  for (Page page : {Page::BonusInfo, Page::LevelUp, Page::BonusInfo}) Queue(page);
  // The first reaction removes BonusInfo while an equal page still waits in third place, and that
  // one must survive. The fourth release finds nothing to deliver.
  hub->onReaction = [&] { queue->RemoveFromQueue(hub->pages.back()); };
  for (int i = 0; i < 4; ++i) {
    queue->SendFromQueue();
    Frames();
  }
  EXPECT_EQ(hub->pages, (std::vector{Page::BonusInfo, Page::LevelUp, Page::BonusInfo}));
}

// Writes its note only after the wait, so a routine that is replaced or stopped before then leaves
// no trace. The string has to outlive the routine.
Routine Note(std::string* notes, char note, std::function<void()> firstStep = nullptr) {
  if (firstStep) firstStep();
  co_await Seconds(1);
  *notes += note;
}

TEST_F(BusTest, TimedRoutinesAreOnePerSenderAndEndWithIt) {
  Add<Coroutines>();
  std::string notes;
  Object replaced, stopped, restarting;
  auto destroyed = std::make_unique<Object>();
  Door* inactive = Add<Door>();

  StartStaticCoroutine(&replaced, Note(&notes, 'x'));
  StartStaticCoroutine(&replaced, Note(&notes, 'a'));
  StartStaticCoroutine(inactive, Note(&notes, 'b'));
  // The first step starts a newer routine for the same sender, and the newer one wins: 'c' is
  // written and 'x' is not.
  StartStaticCoroutine(&restarting,
                       Note(&notes, 'x', [&] { StartStaticCoroutine(&restarting, Note(&notes, 'c')); }));
  StartStaticCoroutine(&stopped, Note(&notes, 'x'));
  StartStaticCoroutine(destroyed.get(), Note(&notes, 'x'));
  StopStaticCoroutine(&stopped);
  // Deactivating the owner does not end its routine, so 'b' still appears, while destroying a
  // sender does end it.
  inactive->Owner()->SetActive(false);
  destroyed.reset();

  RunFor(1.1f);
  EXPECT_EQ(notes, "abc");
}

}  // namespace
}  // namespace Qavo
