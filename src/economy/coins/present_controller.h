#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/items/anchored_item.h"
#include "engine/tween/tween.h"
#include "ui/widgets/tooltip.h"

// The win screen's bar of levels to the next gift; GiftBar.qml is its look. Its animation is prepared first and played
// when the screen is ready for it. It cannot be seen until then.
class PresentController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchoredItem* bar MEMBER _bar NOTIFY setupChanged)
    Q_PROPERTY(QQuickItem* valueInfo MEMBER _valueInfo NOTIFY setupChanged)
    Q_PROPERTY(QQuickItem* targetIco MEMBER _targetIco NOTIFY setupChanged)
    Q_PROPERTY(Tooltip* tooltip MEMBER _tooltip NOTIFY setupChanged)
    Q_PROPERTY(double filled MEMBER _filled NOTIFY progressChanged)
    Q_PROPERTY(QString valueText MEMBER _valueText NOTIFY progressChanged)
    Q_PROPERTY(bool hasLevelsToGo MEMBER _hasLevelsToGo NOTIFY progressChanged)

public:
    using QQuickItem::QQuickItem;

    Signal<> OnAnimationFinished;

    void Setup(int prevValue, int newValue, int target, double animationDelay = 0);
    // Plays what Setup prepared; false when there is nothing to play.
    bool ActivateIfReady();
    void Disable();
    // Where the level's coins start their flight.
    QQuickItem* CoinsEmitter() const { return _targetIco; }

signals:
    void setupChanged();
    void progressChanged();

private:
    struct Step {
        int from;
        int to;
        double delay;
    };

    void Play();
    void Finish();
    void Fill(double value);
    void RefreshTextInfo(int value);
    Tween AnimateAppear(double duration);
    Tween AnimateValue(const Step& step, double duration);

    AnchoredItem* _bar = nullptr;
    QQuickItem* _valueInfo = nullptr;
    QQuickItem* _targetIco = nullptr;
    Tooltip* _tooltip = nullptr;
    double _filled = 0;
    QString _valueText;
    bool _hasLevelsToGo = false;
    int _targetValue = 1;
    std::optional<Step> _prepared;
    Tween _animation;
};
