#pragma once

#include <QObject>
#include <QString>

// The remote configuration, as the device holds it.
class IConfigController {
public:
    virtual ~IConfigController() = default;

    virtual void Init(bool isLogs) = 0;
    // A parameter as an int, a float or a QString. A number that cannot be read is logged and gives the default;
    // a text never does: an unknown one is empty.
    template <typename T>
    T GetConfigValue(const QString& configParamName, const T& defaultValue);
    // A parameter's JSON text; empty when there is none.
    virtual QString GetJson(const QString& paramName) = 0;

protected:
    virtual QString GetParam(const QString& configParamName) = 0;
};

// Speaks to the device's remote-configuration plugin and to the app's own provider of JSON values.
class ConfigControllerAndroid final : public IConfigController {
public:
    ConfigControllerAndroid();

    void Init(bool isLogs) override;
    bool IsInited() const { return _isInited; }
    QString GetJson(const QString& paramName) override;
    void ConfigSetIsOldUser(bool isOldUser);

private:
    QString GetParam(const QString& configParamName) override;

    bool _isInited = false;
    QObject _lifetime;
};
