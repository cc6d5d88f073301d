/*
 * Keeps the pending notifications in a map by id, fed by the game's Send, Cancel and CancelAll
 * calls and checked by a repeating timer. The constructor loads the saved map before it registers
 * those methods. Later changes go through MarkChanged, which queues a single SaveIfChanged on the
 * main thread; the destructor saves as well, so a change still queued at exit is kept.
 */
#include "host/services/notification_plan.h"

#include <algorithm>

#include "engine/frame/main_thread_dispatcher.h"
#include "engine/frame/timers.h"
#include "engine/io/paths.h"
#include "host/services/session_bus.h"
#include "host/state_file.h"

using NativeClass::Notifications;

namespace {

constexpr size_t MostNotifications = 256;

} // namespace

NotificationPlan::NotificationPlan(MethodTable& methods) : _path(Paths::State("notifications.json")) {
    Load();
    methods.Add(
        Notifications, "Send",
        [this](int64_t id, const QString& title, const QString& body, const NativeValue& image, int64_t delay) {
            // An image that is not a text leaves the name empty, and SaveIfChanged then omits it.
            const auto* path = std::get_if<QString>(&image);
            // The delay in seconds becomes an absolute UTC time, so it still holds after a
            // restart.
            Add(id, {title, body, path ? *path : QString(), Time::UtcNow().AddSeconds(static_cast<double>(delay))});
            MarkChanged();
        });
    methods.Add(Notifications, "Cancel", [this](int64_t id) {
        _plan.erase(id);
        MarkChanged();
    });
    methods.Add(Notifications, "CancelAll", [this] {
        _plan.clear();
        MarkChanged();
    });
    Timers::Every(
        &_lifetime, 1, 1, [this] { ShowDue(); }, TimeScale::Unscaled);
}

void NotificationPlan::Load() {
    // A missing or unreadable file gives null here, over which the loop runs zero times.
    for (const Json& entry : StateFile::Read(_path).value_or(Json())) {
        const auto text = [&](const char* name) { return JsonMember<QString>(entry, name); };
        const auto due = DateTime::FromIso(text("due"));
        // Passed entries are skipped without MarkChanged, so they stay in the file until the next
        // save.
        if (!due || due->ToUtc() <= Time::UtcNow()) continue;
        Add(JsonMember<int64_t>(entry, "id"), {text("title"), text("body"), text("image"), due->ToUtc()});
    }
}

void NotificationPlan::Add(int64_t id, Notification notification) {
    // An id that is already planned is overwritten and does not add to the count.
    _plan[id] = std::move(notification);
    if (_plan.size() <= MostNotifications) return;
    // At the 257th entry the one due last goes, which may be the one just added.
    _plan.erase(std::ranges::max_element(_plan, {}, [](const auto& entry) { return entry.second.due; }));
}

void NotificationPlan::ShowDue() {
    // std::erase_if tests each entry once, so showing it inside the test shows it once.
    const size_t shown = std::erase_if(_plan, [](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.due > Time::UtcNow()) return false;
        SessionBus::Notify(notification.title, notification.body, Paths::Share(notification.image + ".png"));
        return true;
    });
    if (shown > 0) MarkChanged();
}

// The game plans everything afresh in one go; the file is written once for all of it.
void NotificationPlan::MarkChanged() {
    if (!std::exchange(_changed, true))
        MainThreadDispatcher::Instance().Enqueue(&_lifetime, [this] { SaveIfChanged(); });
}

void NotificationPlan::SaveIfChanged() {
    // Clearing the flag first lets the queued call and the destructor both come here: the second
    // writes only if something changed in between.
    if (!std::exchange(_changed, false)) return;
    Json entries = Json::array();
    for (const auto& [id, notification] : _plan) {
        Json entry{
            {"id", id}, {"title", notification.title}, {"body", notification.body}, {"due", notification.due.ToIso()}};
        if (!notification.image.isEmpty()) entry["image"] = notification.image;
        entries.push_back(std::move(entry));
    }
    StateFile::Write(_path, entries);
}
