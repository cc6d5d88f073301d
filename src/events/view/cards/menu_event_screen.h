#pragma once

#include "events/view/cards/event_grid.h"
#include "events/view/menu_event_base.h"
#include "ui/carousel/snap_scroll_rect.h"

// "Event Screen": the cards of an event side by side. Each opens when the one before it is solved.
class MenuEventScreen : public MenuEventBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapScrollRect* scroller MEMBER _scroller)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER _cardTemplate)
    Q_PROPERTY(MenuButton* buttonPlay MEMBER _buttonPlay)
    // From the middle of one card to that of the next.
    Q_PROPERTY(double slideWidth MEMBER _slideWidth NOTIFY slideWidthChanged)

public:
    explicit MenuEventScreen(QQuickItem* parent = nullptr);

    Q_INVOKABLE void OnClickPlay();

signals:
    void slideWidthChanged();

protected:
    void SetupScreen() override;
    void RefreshContent() override;
    void Celebrate(int card, EventReward reward) override;
    void OnCelebrationOver() override;
    void OnHide() override;
    double AnimateAppear() override;

private:
    void CreateCards(int count);
    void OnSlideIndex(int num);
    // The first open card, or -1.
    int GetActualCard() const;
    std::vector<EventGrid*> OtherCards() const;

    SnapScrollRect* _scroller = nullptr;
    QQmlComponent* _cardTemplate = nullptr;
    MenuButton* _buttonPlay = nullptr;
    double _slideWidth = 0;
    std::vector<EventGrid*> _cards;
    int _currentCardNumber = 0;
};
