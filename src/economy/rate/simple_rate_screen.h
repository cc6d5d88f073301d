#pragma once

#include "economy/rate/base_rate_screen.h"

// Asks whether the player likes the game. A yes leads to the store.
class SimpleRateScreen : public BaseRateScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SimpleRateScreen(QQuickItem* parent = nullptr) : BaseRateScreen(RateDialogType::CustomSimple, parent) {}

    Q_INVOKABLE void Submit(bool answer);

protected:
    void OnOpen() override;

private:
    void Report(const QString& eventName, const QString& action = {}) const;
};
