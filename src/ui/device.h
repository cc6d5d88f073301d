#pragma once

#include <QObject>
#include <QQmlEngine>

// Tells templates what they are shown on: `Device.tablet`, `Device.landscape`.
class Device : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tablet READ IsTablet CONSTANT)
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY screenChanged)

public:
    explicit Device(QObject* parent = nullptr);

    bool IsTablet() const;
    bool IsLandscape() const;

signals:
    void screenChanged();
};
