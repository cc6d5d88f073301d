#include "engine/items/painted_item.h"

#include <algorithm>
#include <cmath>

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/items/canvas.h"
#include "log/engine_log.h"

namespace {

constexpr double LargestImageSide = 4096;

bool IsSameScale(double a, double b) {
    return std::abs(a - b) < 1e-5;
}

bool CoversWindow(QSizeF size, QSize window) {
    return size.width() > window.width() - 0.5 && size.height() > window.height() - 0.5;
}

bool HasNoClearPixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

// Wholly transparent, by itself or through an item that holds it.
bool IsClear(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (item->opacity() <= 0) return true;
    return false;
}

} // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    WatchWindow(window());
}

void PaintedItem::Repaint() {
    _stale = true;
    update();
}

void PaintedItem::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    if (geometry.size() != old.size()) Repaint();
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) WatchWindow(data.window);
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

void PaintedItem::WatchWindow(QQuickWindow* window) {
    disconnect(_beforeEachFrame);
    if (window)
        _beforeEachFrame = connect(window, &QQuickWindow::afterAnimating, this, &PaintedItem::FollowScreenScale);
}

void PaintedItem::FollowScreenScale() {
    if (!isVisible() || PaintedRect().isEmpty()) return;
    const QTransform toScene = itemTransform(nullptr, nullptr);
    const double across = std::hypot(toScene.m11(), toScene.m12());
    const double scale =
        std::max(across, std::hypot(toScene.m21(), toScene.m22())) * window()->effectiveDevicePixelRatio();
    _turned = !IsSameScale(toScene.m11(), across) || !IsSameScale(toScene.m22(), across);
    _scaleRests = IsSameScale(std::exchange(_screenScale, scale), scale);

    if (_turned && _opaque) Repaint();
    const bool fits = IsSameScale(_imageScale, _screenScale);
    if (_smooth != (_turned || !fits)) update();
    if (fits) return;
    if (!_scaleRests) {
        window()->update(); // Only another frame can tell whether this scale is the last.
    } else if (!IsSameScale(ChooseImageScale(PaintedRect()), _imageScale) && !IsClear(this)) {
        // What cannot be seen waits: it may well show at the scale that its picture has.
        Repaint();
    }
}

double PaintedItem::ChooseImageScale(const QRectF& area) const {
    // Something that is growing into view is drawn at the size that it will have.
    const Canvas* canvas = Canvas::Of(this);
    const double usual = (canvas ? canvas->scale() : 1) * window()->effectiveDevicePixelRatio();
    const double wanted = _scaleRests && _screenScale > usual / 4 ? _screenScale : std::max(_screenScale, usual);
    return std::min(wanted, LargestImageSide / std::max(area.width(), area.height()));
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    const QRectF area = PaintedRect();
    if (area.isEmpty() || !isVisible()) return nullptr;

    if (std::exchange(_stale, false) || !node) {
        _imageScale = ChooseImageScale(area);
        const QRect pixels = QRectF(area.topLeft() * _imageScale, area.size() * _imageScale).toAlignedRect();
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return nullptr;
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.translate(-pixels.topLeft());
            painter.scale(_imageScale, _imageScale);
            EngineLog::Guarded("PaintedItem.Paint", [&] { Paint(painter); });
        }
        // Without a GPU, nothing under an opaque picture is drawn. Only one as large as the window hides enough to pay
        // for that: the renderer clips whatever a picture partly hides, and turned pictures come out a little
        // differently under a clip. A turned picture keeps its clear format for the same reason.
        _opaque = !_turned && CoversWindow(mapRectToScene(area).size(), window()->size()) && HasNoClearPixel(image);
        if (_opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
        if (!node) node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setRect(QRectF(QPointF(pixels.topLeft()) / _imageScale, QSizeF(pixels.size()) / _imageScale));
    }
    _smooth = _turned || !IsSameScale(_imageScale, _screenScale);
    node->setFiltering(_smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    return node.release();
}
