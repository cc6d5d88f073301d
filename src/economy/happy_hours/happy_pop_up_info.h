#pragma once

#include <QQuickItem>

#include "base/time_span.h"

// The content of a happy-hours start popup: what the round gives, and for how long.
class HappyPopUpInfo : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString counter MEMBER _counter NOTIFY infoChanged)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY infoChanged)

public:
    using QQuickItem::QQuickItem;

    void Show(int bonusLives, TimeSpan duration);

signals:
    void infoChanged();

private:
    QString _counter;
    QString _timerText;
};
