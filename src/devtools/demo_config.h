#pragma once

#include <QQuickItem>

#include "native/config_controller.h"

// Looks keys up in the remote configuration and keeps the answers on show.
class DemoConfig : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString results MEMBER _results NOTIFY resultsChanged)

public:
    explicit DemoConfig(QQuickItem* parent = nullptr);

    Q_INVOKABLE void OnRequestButton(const QString& key);
    Q_INVOKABLE void OnClearButton();

signals:
    void resultsChanged();

private:
    ConfigControllerAndroid _configController;
    QString _results;
};
