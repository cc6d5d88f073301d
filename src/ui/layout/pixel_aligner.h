#pragma once

#include <QPointer>
#include <QQuickItem>

// Keeps horizontal lines exactly one pixel high at every size of the window. The kit's Divider has one built in.
class PixelAligner : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> lines READ Lines)

public:
    explicit PixelAligner(QQuickItem* parent = nullptr);

    void AddHorizontal(QQuickItem* line);
    void RemoveHorizontal(QQuickItem* line) { _linesHorizontal.removeAll(line); }
    void Refresh();

protected:
    void componentComplete() override;

private:
    QQmlListProperty<QQuickItem> Lines() { return {this, &_authoredLines}; }

    QList<QQuickItem*> _authoredLines;
    QList<QPointer<QQuickItem>> _linesHorizontal;
};
