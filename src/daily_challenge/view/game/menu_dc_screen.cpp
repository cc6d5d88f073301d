/*
 * Hosts the calendar as a menu screen and fits it to the window. The first activation builds the
 * controller that joins calendar and game; later ones reuse it, and it opens the calendar again if
 * a game had closed it. Size changes before the first activation skip the calendar, so OnActivate
 * calls OnSizeChanged itself once the controller exists.
 */
#include "daily_challenge/view/game/menu_dc_screen.h"

#include "daily_challenge/view/game/start_screen.h"
#include "engine/game_window.h"
#include "ui/menu_controller.h"

namespace Corvane::DailyChallenge {

MenuDCScreen* MenuDCScreen::Find() {
    return qobject_cast<MenuDCScreen*>(MenuController::Instance().GetActiveScreen(ScreenName));
}

void MenuDCScreen::OnActivate() {
    MenuScreen::OnActivate();
    if (!_ndcController) {
        _ndcController.emplace(*_dcController, *this);
        _dcController->OnNewDay.Connect(this, [this] { _tabBar->Set(TabBarView::DailyChallenge); });
        OnSizeChanged();
    }
    _ndcController->Activate();
    _tabBar->Set(TabBarView::DailyChallenge);
}

void MenuDCScreen::OnBackButton() {
    if (!TutorIsOpened()) MenuScreen::OnBackButton();
}

void MenuDCScreen::OnSizeChanged() {
    RefreshSafeArea();
    if (!_ndcController) return;
    // The tier is detected first, because the next line reads its resolution.
    _dcController->view->AutoDetectTier();
    SetReferenceResolution(_dcController->view->CurrentTier().referenceResolution);

    // The tab bar keeps the size that it has on the other screens, whose units are not this one's.
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    const QSizeF usual = MenuController::GetReferenceResolution();
    // The fit gives the scale of the other screens, and dividing by scale() cancels this screen's
    // own. With a usual size of 1000x2000, a window of 500x1500 and a scale() of 0.25, the fit is
    // 500x1000, a factor of 0.5. The bar then gets 2, and is drawn at 2 * 0.25 = 0.5.
    _tabBar->setScale(usual.scaled(screen, Qt::KeepAspectRatio).width() / usual.width() / scale());
}

double MenuDCScreen::AnimateAppear() {
    const MenuScreen* below = MenuController::Instance().ScreenBelowAnimation();
    const bool fromCollection = below && below->Name == "Collection";
    return GetAnimationTime(AnimationSlideOn(animFader, fromCollection ? Left : Right, PanelBelow()));
}

double MenuDCScreen::AnimateDisappear() {
    if (auto* start = dynamic_cast<IStartScreen*>(MenuController::Instance().ScreenBelowAnimation())) {
        Time::SetTargetFrameRate(60);
        return start->AnimateAppearFromLeft(this);
    }
    return GetAnimationTime(AnimationSlideOut(animFader, Right, PanelBelow()));
}

} // namespace Corvane::DailyChallenge
