/*
 * Appends the answer for each requested key to one text, which grows until the clear button
 * empties it.
 */
#include "devtools/demo_config.h"

#include "base/format.h"

DemoConfig::DemoConfig(QQuickItem* parent) : QQuickItem(parent) {
    _configController.Init(true);
}

void DemoConfig::OnRequestButton(const QString& key) {
    // An empty key gets a notice instead of a lookup.
    _results += key.isEmpty() ? QString("Empty key!")
                              : Format("key: {0} value: {1}", key, _configController.GetConfigValue<QString>(key, {}));
    emit resultsChanged();
}

void DemoConfig::OnClearButton() {
    _results.clear();
    emit resultsChanged();
}
