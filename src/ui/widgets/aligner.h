#pragma once

#include "engine/items/anchored_item.h"
#include "engine/items/rich_text.h"

// Centres a counter whose label changes in length, by moving the AnchoredItem that it is a child of.
class Aligner : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichText* text MEMBER _text)

public:
    void Align() {
        auto* holder = qobject_cast<AnchoredItem*>(parentItem());
        if (!holder || !_text) return;
        holder->SetAnchoredPosition({-(_text->width() + _text->implicitWidth()) / 2, holder->AnchoredPosition().y()});
    }

private:
    RichText* _text = nullptr;
};
