#pragma once

#include <map>
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "base/singleton.h"

// Builds items from QML templates. The parent owns the item; end it early with Destroy, never with delete.
// A template that does not load, or whose root is not a T, throws std::runtime_error.
class Templates : public Singleton<Templates> {
public:
    Templates();

    // `path` is the file's path under src/, as in "screens/settings/SettingsScreen.qml", or an absolute path.
    template <class T = QQuickItem>
    static T* Create(const QString& path, QQuickItem* parent, const QVariantMap& properties = {}) {
        return Create<T>(Instance().Load(path), parent, properties);
    }

    // For a `Component` that a template hands to its class.
    template <class T = QQuickItem>
    static T* Create(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties = {}) {
        return static_cast<T*>(Instance().Build(component, parent, properties, T::staticMetaObject));
    }

    // Takes the item out of the scene now and deletes it after the frame, so a handler may destroy its own item.
    static void Destroy(QQuickItem* item);

    QQmlComponent* Load(const QString& path);
    QQmlEngine* QmlEngine() { return &_engine; }

private:
    QQuickItem* Build(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties,
                      const QMetaObject& type);

    QQmlEngine _engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> _components;
};
