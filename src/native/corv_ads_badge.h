#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

enum class CorvAdsBadgeState { None, Inited, Game };

// The bridge to the small rewarded badge that a device may draw over a game. Before `Init` it only logs errors.
class CorvAdsBadge {
public:
    CorvAdsBadge();

    CorvAdsBadgeState State() const { return _state; }

    void Init(std::function<void(int reward)> rewardCallback, bool isLog);
    // `point` is in screen pixels from the top left.
    void OnGameStart(QPoint point);
    // The same for a position whose y runs upwards.
    void OnGameStartGlobalPosition(QPointF position, double screenHeight);
    void OnGameEnd();
    void OnUserInteraction();

private:
    bool CheckInited() const;
    void Call(const QString& method, const QString& json = {}) const;

    CorvAdsBadgeState _state = CorvAdsBadgeState::None;
    std::function<void(int)> _callback;
    bool _isLog = false;
    QObject _lifetime;
};
