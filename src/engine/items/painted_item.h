#pragma once

#include <QPainter>
#include <QQuickItem>

// An item drawn with QPainter into an image of exactly the pixels that it covers on the screen, so it is sharp at every
// scale and looks the same on every backend. While its scale is changing the image is stretched; once the scale rests
// it is drawn again, or if it is wholly transparent then, once it shows. Moving, turning and fading cost no drawing.
class PaintedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    // Call when what Paint would draw has changed. A change of size does so by itself.
    void Repaint();

protected:
    // In the item's own coordinates, with antialiasing on. The item's corner lies on a whole pixel.
    virtual void Paint(QPainter& painter) = 0;
    // What Paint may touch; the item's rectangle unless overridden. Paint is not called when it is empty.
    virtual QRectF PaintedRect() const { return {QPointF(), size()}; }
    // During Paint, device pixels to one unit of the item.
    double PixelScale() const { return _imageScale; }

    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void WatchWindow(QQuickWindow* window);
    void FollowScreenScale();
    double ChooseImageScale(const QRectF& area) const;

    QMetaObject::Connection _beforeEachFrame;
    double _screenScale = 0;
    double _imageScale = 0;
    bool _scaleRests = false;
    bool _turned = false;
    bool _smooth = false;
    bool _stale = true;
    bool _opaque = false;
};
