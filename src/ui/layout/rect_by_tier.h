#pragma once

#include "base/signal.h"
#include "engine/items/anchored_item.h"

// The placement authored for one layout tier.
class RectsForTiers : public AnchoredItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tier MEMBER _id)

public:
    bool Check(const QString& id) const { return _id == id; }

private:
    QString _id;
};

// Gives an item the placement authored for a layout tier.
class RectByTier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchoredItem* mainRect MEMBER _mainRect)
    Q_PROPERTY(QQmlListProperty<RectsForTiers> rects READ Rects)
    Q_CLASSINFO("DefaultProperty", "rects")

public:
    // The first tier stands in for an unknown one; null when there is none.
    AnchoredItem* GetRectByID(const QString& id) const;
    void ApplyRect(const QString& id);

    Signal<AnchoredItem*> OnLayoutChanged;

private:
    QQmlListProperty<RectsForTiers> Rects() { return {this, &_rects}; }

    AnchoredItem* _mainRect = nullptr;
    QList<RectsForTiers*> _rects;
};
