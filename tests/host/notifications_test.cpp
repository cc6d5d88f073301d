/*
 * Checks planned notifications and the screen saver lock up to the messages that leave on the
 * session bus. The plan is read back from its file in the state folder. Tests that need the
 * desktop run again in a child process with a private bus, where a Listener takes the service's
 * name, records the calls and answers them.
 */
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QImage>
#include <QProcess>

#include "engine/frame/clock.h"
#include "engine/io/files.h"
#include "host/test_host.h"
#include "native/corvane_utils.h"
#include "native/pelmora_notification_center.h"

using namespace PelmoraNotificationCenter;
using testing::ElementsAre;

namespace {

// Plays a service of the desktop, on a connection of its own.
class Listener : public QDBusVirtualObject {
public:
    // The object is registered before the name, so whoever finds the service can already call it.
    explicit Listener(const QString& service)
        : _bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, service)) {
        EXPECT_TRUE(_bus.registerVirtualObject("/org/freedesktop/" + service, this));
        EXPECT_TRUE(_bus.registerService("org.freedesktop." + service));
    }
    // Qt keeps a named connection open until it is disconnected by that name.
    ~Listener() override { QDBusConnection::disconnectFromBus(_bus.name()); }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        // This runs on the bus's thread.
        QMetaObject::invokeMethod(this, [this, message] { heard.append(message); });
        // Every call gets the same 42, which a caller takes for its notification id or its inhibit
        // cookie.
        return bus.send(message.createReply(uint{42}));
    }

    QList<QDBusMessage> heard;

private:
    QDBusConnection _bus;
};

struct Notifications : TestHost {
    static std::vector<int> PlannedIds() {
        std::vector<int> ids;
        const Json plan = ParseJson(Files::Read(Paths::State("notifications.json")).value()).value();
        for (const Json& entry : plan) ids.push_back(entry.at("id"));
        return ids;
    }

    // Runs the current test again in a process with a bus of its own. True in that process.
    static bool OnPrivateBus() {
        // Set for the child below, so that it runs the test's body instead of starting yet another
        // process.
        if (qEnvironmentVariableIsSet("PELMORA_PRIVATE_BUS")) return true;
        const QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The child's exit code carries its result: a failed check there makes it non-zero and
        // fails the test here.
        EXPECT_EQ(QProcess::execute("dbus-run-session",
                                    {"--", "env", "PELMORA_PRIVATE_BUS=1", QCoreApplication::applicationFilePath(),
                                     "--gtest_brief=1", "--gtest_filter=Notifications." + name}),
                  0);
        return false;
    }
};

TEST_F(Notifications, ThePlanOutlastsTheProgramExceptForWhatWasMissed) {
    Launch();
    // Due after one, two, three and four hours.
    for (const int id : {1, 2, 3, 4}) SendNotification({id, "Title", "Body", id * 3600});
    Launch();
    EXPECT_THAT(PlannedIds(), ElementsAre(1, 2, 3, 4));

    // After 90 minutes the first, due at 60, has been missed, so the next launch drops it.
    player.SetDate(Time::Now().AddMinutes(90));
    Launch();
    Cancel(3);
    // The file is checked one frame after a change.
    player.Wait(Player::FrameSeconds);
    EXPECT_THAT(PlannedIds(), ElementsAre(2, 4));
    CancelAll();
    player.Wait(Player::FrameSeconds);
    EXPECT_THAT(PlannedIds(), ElementsAre());
}

TEST_F(Notifications, OneThatFallsDueReachesTheDesktopOnce) {
    if (!OnPrivateBus()) return;
    Listener desktop("Notifications");
    Launch();
    // The replaced and the cancelled one would fall due at 2 and 3 seconds, before the others. If
    // either still went out, it would be the first message heard.
    SendNotification({1, "Replaced", "", 2});
    SendNotification({1, "A new picture 🎁", "Come and play", 5, "Cups/white_cup_03"});
    SendNotification({2, "Cancelled", "", 3});
    SendNotification({3, "Last", "", 10});
    Cancel(2);
    player.Focus(false);

    ASSERT_TRUE(player.WaitForIo([&] { return desktop.heard.size() >= 2; }));
    const QDBusMessage first = desktop.heard[0];
    EXPECT_EQ(first.interface() + "." + first.member(), "org.freedesktop.Notifications.Notify");
    EXPECT_EQ(first.signature(), "susssasa{sv}i");
    // By the signature, arguments 3 and 4 are title and body, and 6 is the map of hints.
    EXPECT_EQ(first.arguments().mid(3, 2), QVariantList({"A new picture 🎁", "Come and play"}));
    EXPECT_EQ(desktop.heard[1].arguments()[3], "Last");
    const auto picture = [&](int index) {
        return qdbus_cast<QVariantMap>(desktop.heard[index].arguments()[6])["image-path"].toString();
    };
    // Loading the image proves that the hint names a readable picture file, not just some path.
    EXPECT_FALSE(QImage(picture(0)).isNull());
    EXPECT_EQ(picture(1), "");
}

TEST_F(Notifications, TheScreenSaverIsReleasedEvenIfThePuzzleIsLeftBeforeItAnswers) {
    if (!OnPrivateBus()) return;
    Listener saver("ScreenSaver");
    Launch();
    CorvaneUtils::SetKeepScreenAwake(true);
    // Released before the answer to Inhibit can have been handled. The cookie is known only from
    // that answer, so UnInhibit has to wait for it and then carry the 42.
    CorvaneUtils::SetKeepScreenAwake(false);
    ASSERT_TRUE(player.WaitForIo([&] { return saver.heard.size() == 2; }));
    EXPECT_EQ(saver.heard[0].member(), "Inhibit");
    EXPECT_EQ(saver.heard[1].member(), "UnInhibit");
    EXPECT_EQ(saver.heard[1].arguments(), QVariantList{uint{42}});
}

} // namespace
