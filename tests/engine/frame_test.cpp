/*
 * Steps a test engine through frames and checks how timers, signals, tweens and routines behave
 * over time and at the end of their owner. Callbacks hang on an owner object, and many leave a
 * number in order, so a test can compare both what ran and in which sequence. The player moves the
 * time forward, which lets a test look at exact moments in between.
 */
#include <thread>

#include "engine/frame/routine.h"
#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "support/log_watch.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

struct Frames : testing::Test, TestEngine {
    // As a member it is destroyed before the TestEngine base, so its timers and tweens lose their
    // owner while the engine still exists.
    QObject owner;
    std::vector<int> order;
    auto Note(int step) {
        return [this, step] { order.push_back(step); };
    }
};

// The wait puts the action into a later frame, when a parent routine is already suspended on this
// one. The action is taken by value because a reference could dangle by then.
Routine Once(std::function<void()> action) {
    co_await NextFrame();
    action();
}

TEST_F(Frames, NothingRunsAgainOnceItsOwnerIsGoneEvenFromInside) {
    using Action = std::function<void()>;
    Signal<> signal;
    Timers::EveryFrame(&owner, [&] { signal.Emit(); });
    // Each kind gives the owner at least two chances to run the action. The first run deletes the
    // owner, so runs stays at 1 only if the rest is dropped, be it the next tick, the second
    // listener or the parent routine behind its child.
    const std::map<std::string, std::function<void(QObject*, Action)>> kinds{
        {"timer", [](QObject* o, Action a) { Timers::Every(o, 0, 0.01, a); }},
        {"update", [](QObject* o, Action a) { Timers::EveryFrame(o, a); }},
        {"listeners", [&](QObject* o, Action a) { signal.Connect(o, a), signal.Connect(o, a); }},
        {"tween",
         [](QObject* o, Action a) { Tweens::Value(o, 0, 1, 0, [a](double) { a(); }).OnUpdate(a).OnComplete(a); }},
        {"sequence",
         [](QObject* o, Action a) { Tweens::Sequence(o).AppendCallback(a).AppendCallback(a).OnComplete(a); }},
        {"nested routine",
         [](QObject* o, Action a) {
             StartRoutine(o, [a]() -> Routine {
                 Routine child = Once(a);
                 co_await std::move(child);
                 a();
             });
         }},
    };
    for (const auto& [kind, start] : kinds) {
        for (const bool fromInside : {false, true}) {
            auto doomed = std::make_unique<QObject>();
            int runs = 0;
            start(doomed.get(), [&] {
                ++runs;
                doomed.reset();
            });
            // Here the expected count is 0, so starting must not call the action by itself either.
            if (!fromInside) doomed.reset();
            player.Wait(0.5);
            EXPECT_EQ(runs, fromInside ? 1 : 0) << kind;
        }
    }
}

TEST_F(Frames, APauseStopsGameTimeOnly) {
    Timers::After(&owner, 1, Note(1));
    Timers::After(&owner, 1, Note(2), TimeScale::Unscaled);
    // Without focus game time stands still, so these 60 s fire only the unscaled timer, though the
    // clock moves on a minute. The other timer still needs its whole second afterwards.
    player.Focus(false);
    player.Wait(60);
    EXPECT_THAT(order, ElementsAre(2));
    EXPECT_EQ(Time::Now().Minute(), 1);
    player.Focus(true);
    player.Wait(1);
    EXPECT_THAT(order, ElementsAre(2, 1));
}

TEST_F(Frames, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const LogWatch log;
    StartRoutine(&owner, [&]() -> Routine {
        // The child throws while its parent awaits it, and the parent must end there as well: 0
        // may not reach order.
        Routine child = Once([] { throw std::runtime_error("from a child"); });
        co_await std::move(child);
        order.push_back(0);
    });
    Timers::After(&owner, 0, [] { throw std::runtime_error("from a timer"); });
    Tweens::DelayedCall(&owner, 0, Note(1));
    player.Wait(0.1);
    // Both messages begin alike, so one pattern counts the child's and the timer's.
    EXPECT_EQ(log.Count("std.runtime_error: from a"), 2);
    EXPECT_THAT(order, ElementsAre(1));
}

TEST_F(Frames, AnswersFromAnotherThreadArriveInOrderInTheNextFrame) {
    port.Listen(&owner, "object", "Method", [&](const QString& text) { order.push_back(text.toInt()); });
    std::thread([&] {
        for (const char* text : {"1", "2", "3"}) port.SendMessage("object", "Method", text);
    }).join();
    // After the join all three messages have been sent, so an empty list means that they wait for
    // a frame.
    EXPECT_TRUE(order.empty());
    player.Frame();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(Frames, ASequencePlaysItsPartsFromWhereTheLastLeftOff) {
    QQuickItem item;
    const Tween sequence = Tweens::Sequence(&owner)
                               .Append(Tweens::Scale(&item, 3, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Fade(&item, 0, 0.5).From().SetDelay(0.5))
                               .AppendCallback(Note(1))
                               .Append(Tweens::Scale(&item, 5, 1).SetEase(Ease::Linear))
                               .OnComplete(Note(2));
    // The joined fade ends at 0.5 + 0.5 = 1 s, together with the first scale, so the whole lasts 1
    // + 1 = 2 s. From sets the opacity to 0 at once, despite the delay.
    EXPECT_EQ(sequence.Duration(), 2);
    EXPECT_EQ(item.opacity(), 0);
    player.Wait(1.5);
    // The second scale starts at 3, where the first ended, and halfway to 5 is 4. Had it taken its
    // start when the sequence was built, it would run from 1 and be at 3.
    EXPECT_NEAR(item.scale(), 4, 1e-6);
    EXPECT_EQ(item.opacity(), 1);

    // With true the kill first finishes the sequence, end value and OnComplete included; the wait
    // below shows that nothing is called twice.
    Tweens::Kill(&owner, true);
    EXPECT_EQ(item.scale(), 5);
    EXPECT_FALSE(sequence.IsActive());
    player.Wait(1);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(Frames, LoopsRestartOrSwingBackAndAKillFreezesThem) {
    QQuickItem restarting, swinging;
    const auto grow = [&](QQuickItem* item) {
        return Tweens::Sequence(item).Append(Tweens::Scale(item, 2, 1).SetEase(Ease::Linear));
    };
    grow(&restarting).SetLoops(Tween::Forever);
    grow(&swinging).SetLoops(2, LoopType::Yoyo);
    player.Wait(1.25);
    // A quarter into the second loop the restarting item is at 1 + 0.25 and the swinging one at 2
    // - 0.25. A kill without true leaves the value where it stands.
    EXPECT_NEAR(restarting.scale(), 1.25, 1e-6);
    EXPECT_NEAR(swinging.scale(), 1.75, 1e-6);
    Tweens::Kill(&restarting);
    player.Wait(1);
    EXPECT_NEAR(restarting.scale(), 1.25, 1e-6);
    EXPECT_EQ(swinging.scale(), 1);
}

} // namespace
