#pragma once

#include "engine/items/anchored_item.h"

// One reward in the win popup. Its template shows whichever of the picture, the frame and the text it needs.
class SeasonalEventReward : public AnchoredItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY contentChanged)
    Q_PROPERTY(QString frame MEMBER _frame NOTIFY contentChanged)
    Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
    // A part that pops in last.
    Q_PROPERTY(QQuickItem* anim MEMBER _anim)

public:
    // Flies from there to where it stands now, growing to its present scale.
    void Animate(QPointF from);

signals:
    void contentChanged();

private:
    QString _picture;
    QString _frame;
    QString _text;
    QQuickItem* _anim = nullptr;
};
