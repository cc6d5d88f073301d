/*
 * Finds QML templates by path and builds items from them. Load keeps one component for each path,
 * and Build creates in two stages, so that the parent and the initial properties are in place
 * before creation completes.
 */
#include "engine/templates.h"

#include <QQmlContext>

namespace {

// "daily_challenge/view/Day.qml" is built in as "Pelmora/DailyChallenge/view/Day.qml".
QUrl ResourceOf(const QString& path) {
    if (path.startsWith(u'/')) return QUrl::fromLocalFile(path);
    QString module;
    // Skipping empty parts makes word[0] valid even for doubled underscores.
    for (const QString& word : path.section(u'/', 0, 0).split(u'_', Qt::SkipEmptyParts))
        module += word[0].toUpper() + word.mid(1);
    return {"qrc:/Pelmora/" + module + "/" + path.section(u'/', 1)};
}

} // namespace

Templates::Templates() {
    _engine.addImportPath("qrc:/");
}

QQmlComponent* Templates::Load(const QString& path) {
    auto& component = _components[path];
    if (!component) component = std::make_unique<QQmlComponent>(&_engine, ResourceOf(path));
    return component.get();
}

QQuickItem* Templates::Build(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties,
                             const QMetaObject& type) {
    if (!component) throw std::runtime_error(std::string("No template was given for a ") + type.className());
    // A component declared inside another template keeps that template's context, so its bindings
    // can use the ids there.
    QQmlContext* context = component->creationContext() ? component->creationContext() : _engine.rootContext();
    std::unique_ptr<QObject> object(component->isReady() ? component->beginCreate(context) : nullptr);
    if (!object) throw std::runtime_error(component->errorString().toStdString());
    auto* item = qobject_cast<QQuickItem*>(type.cast(object.get()));
    if (item) {
        item->setParent(parent);
        item->setParentItem(parent);
        component->setInitialProperties(item, properties);
    }
    // Creation that was begun must be completed, even for a root of the wrong type, so that check
    // waits until after it.
    component->completeCreate();
    if (component->isError()) throw std::runtime_error(component->errorString().toStdString());
    if (!item) throw std::runtime_error(component->url().toString().toStdString() + " is not a " + type.className());
    // Until here a throw deletes the object; from here the parent owns it and the QML garbage
    // collector leaves it alone.
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    return item;
}

void Templates::Destroy(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    item->deleteLater();
}
