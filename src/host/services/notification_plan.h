#pragma once

#include <map>

#include <QObject>

#include "base/date_time.h"
#include "host/method_table.h"

// The local notifications to come, kept in notifications.json. One that falls due while the program runs is shown on
// the desktop; one whose time passed while it did not is dropped.
class NotificationPlan {
public:
    explicit NotificationPlan(MethodTable& methods);
    ~NotificationPlan() { SaveIfChanged(); }

private:
    struct Notification {
        QString title;
        QString body;
        QString image; // a picture among the read-only files, without its ".png"
        DateTime due;
    };

    void Load();
    void Add(int64_t id, Notification notification);
    void ShowDue();
    void MarkChanged();
    void SaveIfChanged();

    QString _path;
    std::map<int64_t, Notification> _plan;
    bool _changed = false;
    QObject _lifetime;
};
