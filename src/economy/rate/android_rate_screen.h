#pragma once

#include "economy/rate/base_rate_screen.h"

// Asks for one to five stars. A player who gives five is then asked to say so in the store.
class AndroidRateScreen : public BaseRateScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int starsSelected MEMBER _starsSelected NOTIFY stepChanged)
    Q_PROPERTY(bool showsStorePanel MEMBER _onStorePanel NOTIFY stepChanged)

public:
    explicit AndroidRateScreen(QQuickItem* parent = nullptr) : BaseRateScreen(RateDialogType::Custom, parent) {}

    Q_INVOKABLE void HandleSelection(int stars);
    Q_INVOKABLE void OnRateButtonClick();
    Q_INVOKABLE void OnCanceButtonClick() { Finish(true); }

signals:
    void stepChanged();

protected:
    void OnOpen() override;

private:
    void ShowPanel(bool store);
    void Finish(bool cancel);
    void SendOnCloseEvent(bool cancel) const;

    int _starsSelected = 0;
    bool _onStorePanel = false;
};
