#pragma once

#include <QPointer>

#include "host/answer_target.h"
#include "host/cards/host_cards.h"
#include "host/host_config.h"
#include "host/method_table.h"
#include "host/services/device_facts.h"

// Advertising without advertisers: a video or an interstitial is a short card of the game's own art, and the banner a
// strip of it. One card shows at a time.
class Advertising {
public:
    Advertising(MethodTable& methods, AdsMode mode, HostCards& cards, const DeviceFacts& device);

private:
    struct Kind {
        QString name;
        bool offered;
        bool enabled = false;

        bool IsOn() const { return offered && enabled; }
    };

    void AddSwitches(MethodTable& methods, Kind& kind);
    bool IsReady(const Kind& kind) const { return kind.IsOn() && !_playing; }
    bool Show(const Kind& kind);
    void UpdateBanner();
    QSizeF BannerSize() const;

    HostCards& _cards;
    const DeviceFacts& _device;
    AnswerTarget _game;
    Kind _rewarded;
    Kind _interstitial;
    Kind _banner;
    bool _playing = false;
    // "top" or "bottom" while the game wants the banner.
    QString _bannerEdge;
    QPointer<QQuickItem> _bannerItem;
    QObject _lifetime;
};
