#pragma once

#include <QQmlComponent>
#include <QVector3D>

#include "events/view/popups/seasonal_event_reward.h"

// The rewards on the win popup's page. Add them, then Animate: they fly out of a gift box into their places.
class SeasonalEventWinPopupSlide : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* hintsTemplate MEMBER _hintsTemplate)
    Q_PROPERTY(QQmlComponent* pictureTemplate MEMBER _pictureTemplate)
    Q_PROPERTY(QQmlComponent* unlimitedHintsTemplate MEMBER _unlimitedHintsTemplate)
    Q_PROPERTY(QQmlComponent* medalTemplate MEMBER _medalTemplate)
    // Each an anchored position and a scale: the place of a lone reward, then those of two, then of three...
    Q_PROPERTY(QVariantList places MEMBER _places)
    Q_PROPERTY(QPointF boxPos MEMBER _boxPos)

public:
    void AddHintsCount(int hints);
    void AddPicture(const QString& pic, const QString& frame);
    void AddUnlimitedHints(int minutes);
    void AddMedal(const QString& pic);
    void Animate();

private:
    void AddEventReward(QQmlComponent* kind, const QVariantMap& content);

    QQmlComponent* _hintsTemplate = nullptr;
    QQmlComponent* _pictureTemplate = nullptr;
    QQmlComponent* _unlimitedHintsTemplate = nullptr;
    QQmlComponent* _medalTemplate = nullptr;
    QVariantList _places;
    QPointF _boxPos;
    std::vector<SeasonalEventReward*> _rewards;
};
