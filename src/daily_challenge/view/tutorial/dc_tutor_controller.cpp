/*
 * Runs the tutorial from opening to closing. Button clicks and swipes both arrive at
 * OnPageChangeRequested, which moves the selection and scrolls to it, while ShowSelectedPage
 * refreshes the button and restarts the clock for the time spent on a page. Init must run before
 * OpenView, because it collects the page items that OpenView fills.
 */
#include "daily_challenge/view/tutorial/dc_tutor_controller.h"

#include "daily_challenge/view/master_controller.h"

namespace Corvane::DailyChallenge {

void DCTutorController::Init(DCData& data, MasterController& master) {
    BaseController::Init(data, master);
    // The template makes a page for each.
    _pageNumber = static_cast<int>(data.dailyConfig.tutorPages.size());
    // The page items are made from this count, so it is announced before they are collected below.
    emit pageChanged();
    _pages = ChildItemsOf<TutorPage>(*_pageHolder);
    LocalizedTextField::LocalizeAll(*_pageHolder, data.localizationController);
    _scroll->OnSelectedPageChanged.Connect(this, [this](int direction) { OnPageChangeRequested(direction); });
}

void DCTutorController::LoadTutorSprites() {
    for (const TutorContentPage& page : _dcData->dailyConfig.tutorPages) {
        _masterController->textureProvider.GetTutuorSprite(page.spriteSAPath);
    }
}

void DCTutorController::OpenView() {
    _isOpened = true;
    setVisible(true);
    for (int i = 0; i < _pageNumber; ++i) {
        _pages[i]->InitPage(_dcData->dailyConfig.tutorPages[i], i, _masterController->textureProvider);
    }
    _selectedPage = 0;
    // At least one page must be configured, since at(0) throws on an empty list.
    _scroll->InstantMove(_pages.at(0));
    ShowSelectedPage();
    OnTutorSwitch.Emit(true);
}

void DCTutorController::ClickTutorButton() {
    if (IsOnLastPage())
        CloseTutorial();
    else
        OnPageChangeRequested(1);
    _masterController->soundController->PlayClick();
}

void DCTutorController::OnPageChangeRequested(int direction) {
    // A step past either end keeps the selection and reports nothing, but the scroll still returns
    // to the current page. With 3 pages, a step of 1 from index 2 gives 3 and is refused.
    if (const int next = _selectedPage + direction; next >= 0 && next < _pageNumber) {
        OnDCCalendarInfoTap.Emit(_selectedPage + 1, next + 1, Time::Game() - _lastTimeStamp);
        _selectedPage = next;
    }
    _scroll->MoveTo(_pages[_selectedPage]);
    ShowSelectedPage();
}

void DCTutorController::ShowSelectedPage() {
    _buttonTitle->SetKey(IsOnLastPage() ? "dc_ok" : "continue");
    _lastTimeStamp = Time::Game();
    emit pageChanged();
}

void DCTutorController::CloseTutorial() {
    for (TutorPage* page : _pages) page->ClearPage();
    _isOpened = false;
    setVisible(false);
    OnTutorialClosed.Emit();
    OnTutorSwitch.Emit(false);
    // No other page is reached on closing, so both numbers are the same: 3 and 3 when the third
    // page closes.
    OnDCCalendarInfoTap.Emit(_selectedPage + 1, _selectedPage + 1, Time::Game() - _lastTimeStamp);
}

} // namespace Corvane::DailyChallenge
