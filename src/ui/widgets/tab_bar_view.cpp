/*
 * Turns a tap on a tab into a screen change through MenuController, then has Set mark the new tab.
 * The three Open methods are public, so a caller that uses them directly skips the button sound
 * and the test for the current tab.
 */
#include "ui/widgets/tab_bar_view.h"

#include "engine/frame/clock.h"
#include "experiments/feature.h"
#include "ui/menu_controller.h"

TabBarView::TabBarView(QQuickItem* parent) : QQuickItem(parent) {
    Set(Main);
}

void TabBarView::Set(TabBarState state) {
    _current = state;
    _day = Time::Today().Day();
    _hasDailyChallenge = FeatureExtensions::Enabled(Feature::DailyChallenge);
    _hasCollection = FeatureExtensions::Enabled(Feature::MyCollection);
    // The four properties share this one signal, so it comes after they are all written.
    emit refreshed();
}

void TabBarView::OnClick(TabBarState tab) {
    const MenuScreen* screen = MenuScreen::Of(this);
    // The sound comes before the test for the current tab, so a tap that leads nowhere can still
    // be heard.
    if (screen && screen->DontAddSoundsForEveryButton()) MenuController::PlayButtonSound();
    if (tab == _current) return;
    switch (tab) {
        case Main:
            return OpenStartscreen();
        case DailyChallenge:
            return OpenDCScreen();
        case MyCollection:
            return OpenCollectionScreen();
    }
}

void TabBarView::OpenStartscreen() {
    MenuController::Instance().CloseCurrentScreen();
    Set(Main);
}

void TabBarView::OpenDCScreen() {
    MenuController::Instance().OnDailyTabChosen.Emit();
    MenuController::Instance().OpenScreenAndCleanQueue("DC Screen", "Main Menu");
    Set(DailyChallenge);
}

void TabBarView::OpenCollectionScreen() {
    MenuController::Instance().OpenScreenAndCleanQueue("Collection", "Main Menu");
    Set(MyCollection);
}
