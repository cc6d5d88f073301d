#pragma once

#include "engine/items/painted_item.h"

// Our own drawings, by their path under assets/ without ".svg": "icons/back".
namespace Svg {

// Empty, with a warning, when there is no such drawing.
QSizeF NativeSize(const QString& name);
// Stretched to `pixels`. A valid tint replaces every colour and keeps the shape. Recent results are remembered.
QPixmap Render(const QString& name, QSize pixels, const QColor& tint = {});
// Draws it over `target` at the resolution of the painter's device.
void Draw(QPainter& painter, const QRectF& target, const QString& name, const QColor& tint = {});

} // namespace Svg

// Shows a drawing, centred and as large as fits, in its own colours or all in `color`.
class SvgImage : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY fillModeChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit SvgImage(QQuickItem* parent = nullptr);

    QString Source() const { return _source; }
    void SetSource(const QString& source);
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);

signals:
    void sourceChanged();
    void colorChanged();
    void fillModeChanged();

protected:
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override { return Target() & PaintedItem::PaintedRect(); }

private:
    QRectF Target() const;

    QString _source;
    QSizeF _nativeSize;
    QColor _color;
    FillMode _fillMode = Fit;
};
