#pragma once

#include <QObject>

#include "base/signal.h"
#include "base/singleton.h"

// The support-chat bridge: opens the conversation or the player's tickets, and keeps the number of unread messages
// up to date by asking every 20 seconds and whenever the app gains focus.
class CorvaneZendesk : public Singleton<CorvaneZendesk> {
public:
    // Starts asking. Every other operation does so too.
    static void Init();
    static void ShowConversation();
    static void ShowTickets();
    // No device has such a page yet, so this only starts the bridge.
    static void ShowFAQs() { Init(); }
    static void RequestUnreadMessagesCount();
    static void SetMessagesAsReaded();
    static int UnreadedCount() { return Instance()._unreadedCount; }

    Signal<int> UnreadedMessagesUpdated;

private:
    void Poll();
    void OnRequestUnreadMessagesCount(const QString& text);

    bool _isInited = false;
    int _unreadedCount = 0;
    QObject _lifetime;
};
