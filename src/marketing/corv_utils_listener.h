#pragma once

#include <QObject>

#include "native/i_corv_utils.h"

enum class CorvAppState { background, foreground };

// Hears a lifecycle plugin that answers to "[CorvUtilsListener]" in place of the utilities bridge. It passes the states
// on, and reports to analytics how the system's question about notifications went. The game itself creates none.
class CorvUtilsListener {
public:
    CorvUtilsListener();

    Signal<CorvAppState> AppStateChanged;
    Signal<CorvSessionState> SessionStateChanged;

private:
    QObject _lifetime;
};
