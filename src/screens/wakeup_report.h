#pragma once

#include "marketing/marketing.h"

// Sends a screen's own analytics event for a player who came to it from outside the app.
inline void ReportWakeup(const QString& eventName) {
    Marketing& marketing = Marketing::Instance();
    marketing.SetScreenFromForced("wakeup");
    marketing.FireAutoEvent(eventName);
    marketing.SetScreenFromForced({});
}
