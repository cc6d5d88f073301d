#pragma once

#include <QObject>
#include <QQmlEngine>

// Tells templates what they are shown on: `Device.tablet`, `Device.landscape`. A row of a glyph and words is mirrored
// for a language that runs `rightToLeft`, and its words take `startAlignment`.
class Device : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tablet READ IsTablet CONSTANT)
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY screenChanged)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft CONSTANT)
    Q_PROPERTY(int startAlignment READ StartAlignment CONSTANT)

public:
    explicit Device(QObject* parent = nullptr);

    bool IsTablet() const;
    bool IsLandscape() const;
    bool IsRightToLeft() const;
    int StartAlignment() const { return IsRightToLeft() ? Qt::AlignRight : Qt::AlignLeft; }

signals:
    void screenChanged();
};
