#pragma once

#include "economy/shop/timed_pack_view.h"
#include "ui/menu_screen.h"

// The popup that offers the starter pack: while the offer runs, and once more as a last chance.
class StarterPack : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimedPackView* pack MEMBER _pack NOTIFY offerPartsChanged)
    Q_PROPERTY(bool isProcessing MEMBER _isProcessing NOTIFY processingChanged)

public:
    using MenuScreen::MenuScreen;

    Q_INVOKABLE void OnBuyPressed();
    // Turning down the last chance ends the offer; the back key only puts it off until the next run.
    Q_INVOKABLE void OnCancelPressed();
    // Veils the popup while the pack is being granted.
    void OnStateChanged(bool processing);

signals:
    void offerPartsChanged();
    void processingChanged();

protected:
    void OnOpen() override;

private:
    void FillInfo();
    void Report(const QString& eventName) const;

    TimedPackView* _pack = nullptr;
    bool _isFirstShow = false;
    bool _isProcessing = false;
};
