#pragma once

#include <QQuickItem>

// Keeps an item laid out to its parent's size. Call Follow whenever the item gets a new parent.
class ParentSizeWatch {
public:
    template <class Item>
    void Follow(Item* item, void (Item::*layOut)()) {
        QObject::disconnect(_width);
        QObject::disconnect(_height);
        if (!item->parentItem()) return;
        _width = QObject::connect(item->parentItem(), &QQuickItem::widthChanged, item, layOut);
        _height = QObject::connect(item->parentItem(), &QQuickItem::heightChanged, item, layOut);
        (item->*layOut)();
    }

private:
    QMetaObject::Connection _width;
    QMetaObject::Connection _height;
};
