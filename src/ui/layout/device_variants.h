#pragma once
// Parts of a template that exist only on some devices.

#include <QQmlComponent>
#include <QQuickItem>

// Builds one of two versions of a background.
class BackgroundController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* versionForIPhone MEMBER _versionForIPhone)
    Q_PROPERTY(QQmlComponent* versionForIPad MEMBER _versionForIPad)

protected:
    void componentComplete() override;

private:
    QQmlComponent* _versionForIPhone = nullptr;
    QQmlComponent* _versionForIPad = nullptr;
};

// Removes itself when it is meant for the other phone platform.
class PlatformBasedObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isIos MEMBER _isIos)

protected:
    void componentComplete() override;

private:
    bool _isIos = false;
};

// A designer's overlay, which never shows in the running game.
class MockupAdapter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
};
