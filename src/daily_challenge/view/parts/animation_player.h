#pragma once

#include <QQuickItem>

namespace Corvane::DailyChallenge {

// Plays the animations that its template declares in it, one at a time, by their objectName. The one named "Idle", if
// any, puts things back whenever the player comes into view again.
class AnimationPlayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    void Play(const QString& state);
    void PlayAfter(double seconds, const QString& state);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

} // namespace Corvane::DailyChallenge
