/*
 * Turns marked-up text into a block of set lines and places it in the item. A change of text or
 * format goes through Reformat, which sets the text once without wrapping; LayOut then reuses that
 * block if it fits the width, or else sets it anew, shrinks it and aligns it. A change of size
 * starts at LayOut, and a change of colour only repaints. Nothing is laid out before the component
 * is complete.
 */
#include "engine/items/rich_text.h"

#include <cmath>

#include <QScopedValueRollback>

namespace {

constexpr double Unlimited = std::numeric_limits<double>::infinity();
// Layouts round sizes to whole units.
constexpr double Slack = 1;

} // namespace

RichText::RichText(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &RichText::formatChanged, this, &RichText::Reformat);
}

void RichText::SetText(const QString& text) {
    if (std::exchange(_text, text) == text) return;
    _markup = TextMarkup::Parse(text);
    Reformat();
    emit textChanged();
}

QString RichText::PlainText() const {
    QString plain;
    for (const auto& span : _markup.spans) {
        if (span.sprite.isEmpty()) plain += _markup.plain.mid(span.start, span.length);
    }
    return plain.replace(QChar::LineSeparator, u'\n').trimmed();
}

void RichText::SetColor(const QColor& color) {
    if (std::exchange(_color, color) == color) return;
    Repaint();
    emit colorChanged();
}

void RichText::SetFontFamilies(const QStringList& families) {
    if (std::exchange(_families, families) != families) emit formatChanged();
}

void RichText::componentComplete() {
    PaintedItem::componentComplete();
    Reformat();
}

void RichText::geometryChange(const QRectF& geometry, const QRectF& old) {
    if (geometry.size() != old.size() && isComponentComplete()) LayOut();
    PaintedItem::geometryChange(geometry, old);
}

void RichText::Reformat() {
    if (!isComponentComplete()) return;
    _unwrapped = _markup.plain.isEmpty() ? nullptr : SetInType(_pixelSize, Unlimited);
    LayOut();
    Repaint();
}

void RichText::LayOut() {
    // Announcing an implicit size may resize the item; each step below reads the size afresh.
    if (_layingOut) return;
    const QScopedValueRollback guard(_layingOut, true);
    setImplicitWidth(_unwrapped ? std::ceil(_unwrapped->Size().width()) : 0);
    double laidOutWidth = 0;
    // Announcing the implicit height may change the width, which would leave the block wrapped for
    // the old one. It is then set once more, but no oftener, so that two sizes that depend on each
    // other cannot go round for ever.
    for (int pass = 0; pass < 2 && (pass == 0 || laidOutWidth != width()); ++pass) {
        laidOutWidth = width();
        _shownPixelSize = _pixelSize;
        _block =
            !_unwrapped || _unwrapped->Size().width() <= width() + Slack ? _unwrapped : SetInType(_pixelSize, width());
        // Judged by width and line count alone, or the implicit height would depend on the height
        // that it may itself determine.
        ShrinkToFit(Unlimited);
        setImplicitHeight(_block ? std::ceil(_block->Size().height()) : 0);
    }
    ShrinkToFit(height());

    _content = _block ? _block->Align(width(), Qt::Alignment(_horizontalAlignment)) : QRectF();
    const double share = _verticalAlignment == Qt::AlignVCenter ? 0.5 : _verticalAlignment == Qt::AlignBottom ? 1 : 0;
    // Text 40 high in an item 100 high gets its top at 30 when centred. For taller text the top is
    // negative, so it sticks out evenly at both ends.
    _content.moveTop((height() - _content.height()) * share);
    emit laidOut();
}

std::shared_ptr<TextBlock> RichText::SetInType(int pixelSize, double width) const {
    QFont font(_families);
    font.setPixelSize(std::max(pixelSize, 1));
    font.setWeight(static_cast<QFont::Weight>(_weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    // A label of one line is never wrapped; when too long it fails Fits by its width.
    return std::make_shared<TextBlock>(
        _markup, TextBlock::Format{font, _maximumLineCount == 1 ? Unlimited : width, _lineSpacing});
}

void RichText::ShrinkToFit(double height) {
    if (!_block || _minimumPixelSize <= 0 || width() <= 0 || height <= 0) return;
    while (_shownPixelSize > _minimumPixelSize && !Fits(*_block, height)) {
        // The division rounds down, so each step loses at least a pixel and the loop ends: 48, 45,
        // 42, 39.
        _shownPixelSize = std::max(_minimumPixelSize, _shownPixelSize * 94 / 100);
        _block = SetInType(_shownPixelSize, width());
    }
}

bool RichText::Fits(const TextBlock& block, double height) const {
    return block.Size().width() <= width() + Slack && block.Size().height() <= height + Slack &&
           (_maximumLineCount <= 0 || block.LineCount() <= _maximumLineCount);
}

QRectF RichText::PaintedRect() const {
    // Accents and the marks of some scripts reach beyond their line.
    const double margin = _shownPixelSize / 3.0;
    return _block ? _content.adjusted(-margin, -margin, margin, margin) : QRectF();
}

void RichText::Paint(QPainter& painter) {
    // Without a block PaintedRect is empty and Paint is not called.
    _block->Draw(painter, {0, _content.top()}, _color);
}
