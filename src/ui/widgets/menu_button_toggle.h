#pragma once

#include <functional>

#include "engine/items/tappable.h"

// A switch bound to a setting through a getter and a setter. Its look, such as the kit's Switch, follows `on`;
// marks that stand for one of the two states follow `showsOn` and `showsOff`.
class MenuButtonToggle : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ IsOn WRITE SetState NOTIFY toggled)
    Q_PROPERTY(bool showsOn READ ShowsOn NOTIFY toggled)
    Q_PROPERTY(bool showsOff READ ShowsOff NOTIFY toggled)

public:
    explicit MenuButtonToggle(QQuickItem* parent = nullptr);

    void Configure(std::function<bool()> getter, std::function<void(bool)> setter);
    // Reads the setting again; also done whenever the switch comes into view.
    void UpdateState();
    // Changes the look only.
    void SetState(bool value);
    Q_INVOKABLE void SetToggle(bool value);
    Q_INVOKABLE void OnToggle();
    // A suspended switch shows neither state's marks and does not follow its setting.
    void Suspend(bool off);

    bool IsOn() const { return _on; }
    bool ShowsOn() const { return _on && !_disabled; }
    bool ShowsOff() const { return !_on && !_disabled; }

signals:
    void toggled();

private:
    std::function<bool()> _valueGetter;
    std::function<void(bool)> _valueSetter;
    bool _on = false;
    bool _disabled = false;
};
