/*
 * Declares a header item whose parts are supplied from QML through its MEMBER properties. Those
 * pointers are null until QML sets them, so the methods that use them need a completed component.
 * Month data comes in through SetInfo and taps go out as a signal, so the panel never changes the
 * month itself.
 */
#pragma once

#include "daily_challenge/model/dc_data.h"
#include "daily_challenge/view/parts/animation_player.h"
#include "engine/items/rich_text.h"
#include "engine/items/tappable.h"

namespace Corvane::DailyChallenge {

// The line above the grid: the month's name and its count of solved days, between the arrows to its neighbours.
class MonthInfoPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tappable* leftArrow MEMBER _leftArrow)
    Q_PROPERTY(Tappable* rightArrow MEMBER _rightArrow)
    Q_PROPERTY(RichText* txtDate MEMBER _txtDate)
    Q_PROPERTY(RichText* txtResult MEMBER _txtResult)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* animator MEMBER _animator)
    Q_PROPERTY(double escapeDelay MEMBER _escapeDelay)
    Q_PROPERTY(bool collected MEMBER _collected NOTIFY statusChanged)

public:
    using QQuickItem::QQuickItem;

    void SetInfo(const MonthData& month, const DCData& data);
    void SwitchArrows(bool left, bool right);
    // The two delays add up: an escapeDelay of 0.5 and a delay of 0.2 start the animation after
    // 0.7.
    void PlayEscape(double delay) { _animator->PlayAfter(_escapeDelay + delay, "Escape"); }

    Signal<int> OnMonthMoveRequest;

signals:
    void statusChanged();

protected:
    void componentComplete() override;

private:
    Tappable* _leftArrow = nullptr;
    Tappable* _rightArrow = nullptr;
    RichText* _txtDate = nullptr;
    RichText* _txtResult = nullptr;
    AnimationPlayer* _animator = nullptr;
    double _escapeDelay = 0;
    bool _collected = false;
};

} // namespace Corvane::DailyChallenge
