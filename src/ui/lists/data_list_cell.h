#pragma once

#include "engine/items/tappable.h"
#include "ui/pictures/raw_image.h"

// One picture of a grid, and the root of the grid's cell template.
class DataListCell : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* picture MEMBER _picture)

public:
    using Tappable::Tappable;

    // Without a picture the cell is hidden.
    void SetSprite(const QImage& sprite) {
        _picture->SetTexture(sprite);
        setVisible(!sprite.isNull());
    }
    void Clear() { SetSprite({}); }

private:
    RawImage* _picture = nullptr;
};
