#pragma once

#include <QObject>

#include "base/date_time.h"
#include "base/signal.h"
#include "host/answer_target.h"
#include "host/method_table.h"

// Tells the game of app sessions. One starts at launch, and another when the player is back after 30 minutes away.
class AppSessions {
public:
    explicit AppSessions(MethodTable& methods);

    // Only the first call counts; until then the game hears nothing.
    void ReportLaunch();

    // A session has started that is not the first.
    Signal<> Resumed;

private:
    void OnFocusChanged(bool focused);
    void Report(const char* state) const;

    AnswerTarget _game;
    bool _launched = false;
    DateTime _leftAt;
    QObject _lifetime;
};
