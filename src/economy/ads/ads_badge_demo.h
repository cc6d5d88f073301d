#pragma once

#include "engine/frame/job.h"
#include "engine/items/pointer_area.h"
#include "native/corv_ads_badge.h"

// Shows the makers how the rewarded badge is driven; the game does not use it. It starts and ends a pretended game,
// adds up the badge's rewards, and reports every press on it, again each second while the press is held.
class AdsBadgeDemo : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rewards MEMBER _rewards NOTIFY changed)
    Q_PROPERTY(QString badgeState READ BadgeState NOTIFY changed)
    Q_PROPERTY(QString pauseCaption READ PauseCaption NOTIFY changed)

public:
    using PointerArea::PointerArea;

    Q_INVOKABLE void TogglePause();

signals:
    void changed();

protected:
    void componentComplete() override;

private:
    bool IsPlaying() const { return _badge.State() == CorvAdsBadgeState::Game; }
    QString BadgeState() const { return IsPlaying() ? "Game" : "Inited"; }
    QString PauseCaption() const { return IsPlaying() ? "Pause" : "Unpause"; }

    CorvAdsBadge _badge;
    int _rewards = 0;
    JobHandle _held;
};
