#pragma once

#include "daily_challenge/view/game/start_screen.h"
#include "economy/coins/coins_counter.h"
#include "economy/happy_hours/happy_counter.h"
#include "screens/start/event_announcer.h"
#include "ui/carousel/banner_system.h"
#include "ui/menu_screen.h"
#include "ui/widgets/buttons_set.h"
#include "ui/widgets/tab_bar_view.h"
#include "ui/widgets/tooltip.h"

// "Main Menu", the start screen, which lies at the bottom of the stack for the whole run. Whenever it comes to the top
// it rebuilds its buttons and banners and lets events, happy hours and offers show their popups.
class MenuMain : public MenuScreen, public Corvane::DailyChallenge::IStartScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ButtonsSet* buttonsSet MEMBER _buttonsSet)
    Q_PROPERTY(TabBarView* tabBar MEMBER _tabBar)
    // Lies outside the panel, so that the tab bar stands still while the screen slides.
    Q_PROPERTY(AnchoredItem* tabBarHolder MEMBER _tabBarHolder)
    Q_PROPERTY(Tooltip* mcTooltip MEMBER _mcTooltip)
    Q_PROPERTY(BannerSystem* bannerSystem MEMBER _bannerSystem)
    Q_PROPERTY(CoinsCounter* coinsCounter MEMBER _coinsCounter)
    Q_PROPERTY(HappyCounter* happyCounter MEMBER _happyCounter)
    Q_PROPERTY(bool hasAwards MEMBER _hasAwards NOTIFY awardsChanged)
    // The mark on the awards entry; empty when there is no news.
    Q_PROPERTY(QString awardsNews MEMBER _awardsNews NOTIFY awardsChanged)
    Q_PROPERTY(bool hasTutorial READ HasTutorial WRITE SetHasTutorial)

public:
    static constexpr auto ScreenName = "Main Menu";

    using MenuScreen::MenuScreen;

    // Null until it is opened.
    static MenuMain* Find();

    // Holds back the events' popups while another screen passes through this one on its way elsewhere.
    bool BackLocked = false;

    // For a template's controls.
    Q_INVOKABLE void StartNewGame();
    bool HasTutorial() const;
    void SetHasTutorial(bool value);
    // Keeps the collection's tooltip up, with a sample figure, so that its layout can be looked at.
    Q_INVOKABLE void TooltipForcedShow(bool on);

    double AnimateAppearFromLeft(MenuScreen* from) override;
    void OnReturnToScreen() override;

signals:
    void awardsChanged();

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnBackButton() override;
    void ApplySafeArea(const QRectF& area) override;

private:
    bool IsOnTop() const;
    void InitBanners();
    void InitDc();
    void InitSeasonalEvent();
    void InitInApps();
    void RefreshAwards();
    void UpdateCoinsBalance();
    void CheckHhEvent();
    void TryToShowTooltip();
    void SetTooltipText(int newPictures);
    void UpdateEverySecond();
    void OnFocusRegained();

    ButtonsSet* _buttonsSet = nullptr;
    TabBarView* _tabBar = nullptr;
    AnchoredItem* _tabBarHolder = nullptr;
    Tooltip* _mcTooltip = nullptr;
    BannerSystem* _bannerSystem = nullptr;
    CoinsCounter* _coinsCounter = nullptr;
    HappyCounter* _happyCounter = nullptr;
    bool _hasAwards = false;
    QString _awardsNews;

    EventAnnouncer _events{*this};
    bool _wasActivated = false;
    bool _isOfferingHappyHours = false;
    JobHandle _appearReport;
    JobHandle _everySecondTracker;
};
