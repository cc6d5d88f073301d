#pragma once

#include "engine/items/painted_item.h"
#include "engine/items/text_block.h"

// A label. Its text may hold the tags of TextMarkup; a sprite is the drawing of that name in assets/icons.
// Given a width, it wraps. With a `minimumPixelSize` it shrinks, down to that size, until it fits its width, its
// `maximumLineCount` and its height. Its implicit size is the text's: unwrapped width, and height at the given width.
class RichText : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(int pixelSize MEMBER _pixelSize NOTIFY formatChanged)
    Q_PROPERTY(int minimumPixelSize MEMBER _minimumPixelSize NOTIFY formatChanged)
    Q_PROPERTY(int weight MEMBER _weight NOTIFY formatChanged)
    Q_PROPERTY(int maximumLineCount MEMBER _maximumLineCount NOTIFY formatChanged)
    Q_PROPERTY(double lineSpacing MEMBER _lineSpacing NOTIFY formatChanged)
    // Qt.AlignLeft, Qt.AlignHCenter (the default), Qt.AlignRight; Qt.AlignTop, Qt.AlignVCenter (the default),
    // Qt.AlignBottom.
    Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment NOTIFY formatChanged)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment NOTIFY formatChanged)
    Q_PROPERTY(int lineCount READ LineCount NOTIFY laidOut)
    Q_PROPERTY(double contentWidth READ ContentWidth NOTIFY laidOut)

public:
    explicit RichText(QQuickItem* parent = nullptr);

    QString Text() const { return _text; }
    void SetText(const QString& text);
    // As the player reads it: no tags and no sprites.
    QString PlainText() const;
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    // In order of preference; Inter unless set.
    QStringList FontFamilies() const { return _families; }
    void SetFontFamilies(const QStringList& families);

    int LineCount() const { return _block ? _block->LineCount() : 0; }
    double ContentWidth() const { return _content.width(); }
    // Where the lines lie in the item.
    QRectF ContentRect() const { return _content; }
    // Even at its smallest the text runs outside the item or has too many lines.
    bool Overflows() const { return _block && !Fits(*_block, height()); }

signals:
    void textChanged();
    void colorChanged();
    void formatChanged();
    void laidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override;

private:
    void Reformat();
    void LayOut();
    std::shared_ptr<TextBlock> SetInType(int pixelSize, double width) const;
    void ShrinkToFit(double height);
    bool Fits(const TextBlock& block, double height) const;

    QString _text;
    QColor _color{0x25, 0x31, 0x45};
    QStringList _families{"Inter"};
    int _pixelSize = 48;
    int _minimumPixelSize = 0;
    int _weight = QFont::Normal;
    int _maximumLineCount = 0;
    double _lineSpacing = 1.25;
    int _horizontalAlignment = Qt::AlignHCenter;
    int _verticalAlignment = Qt::AlignVCenter;

    TextMarkup _markup;
    std::shared_ptr<TextBlock> _unwrapped;
    std::shared_ptr<TextBlock> _block;
    int _shownPixelSize = 0;
    QRectF _content;
    bool _layingOut = false;
};
