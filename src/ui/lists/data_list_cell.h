#pragma once

#include "engine/items/tappable.h"
#include "ui/pictures/raw_image.h"

// What a cell shows: a picture, which is either pixels or a drawing, and perhaps a frame and some texts.
struct CellDataContainer {
    QImage Pic = {};
    QString Drawing = {};
    QString Frame = {};
    QStringList Texts = {};
};

// One picture of a grid, and the root of the grid's cell template, which shows the parts that it has a use for.
class DataListCell : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    // Takes the pixels; a grid of drawings needs none.
    Q_PROPERTY(RawImage* picture MEMBER _picture)
    Q_PROPERTY(QString drawing MEMBER _drawing NOTIFY contentChanged)
    Q_PROPERTY(QString frame MEMBER _frame NOTIFY contentChanged)
    Q_PROPERTY(QStringList texts MEMBER _texts NOTIFY contentChanged)

public:
    using Tappable::Tappable;

    // With nothing to show the cell is hidden.
    void SetSprite(const CellDataContainer& content) {
        if (_picture) _picture->SetTexture(content.Pic);
        _drawing = content.Drawing;
        _frame = content.Frame;
        _texts = content.Texts;
        emit contentChanged();
        setVisible(!content.Pic.isNull() || !_drawing.isEmpty() || !_texts.isEmpty());
    }
    void Clear() { SetSprite({}); }

signals:
    void contentChanged();

private:
    RawImage* _picture = nullptr;
    QString _drawing;
    QString _frame;
    QStringList _texts;
};
