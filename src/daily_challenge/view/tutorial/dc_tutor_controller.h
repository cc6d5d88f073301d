#pragma once

#include "daily_challenge/view/parts/base_controller.h"
#include "daily_challenge/view/scroll/composite_scroll.h"
#include "daily_challenge/view/tutorial/tutor_page.h"

namespace Corvane::DailyChallenge {

// The few pages with which the calendar explains itself. The button or a swipe turns them; the last one's button
// closes.
class DCTutorController : public Corvane::DailyChallenge::BaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::CompositeScroll* scroll MEMBER _scroll)
    Q_PROPERTY(QQuickItem* pages MEMBER _pageHolder)
    Q_PROPERTY(RichText* txtTitle MEMBER _txtTitle)
    Q_PROPERTY(Corvane::DailyChallenge::LocalizedTextField* buttonTitle MEMBER _buttonTitle)
    Q_PROPERTY(int pageNumber MEMBER _pageNumber NOTIFY pageChanged)
    Q_PROPERTY(int selectedPage MEMBER _selectedPage NOTIFY pageChanged)

public:
    using BaseController::BaseController;

    void Init(DCData& data, MasterController& master) override;
    void ApplyTier(const CanvasTier& tier) { _txtTitle->setProperty("pixelSize", tier.tutorTitleSize); }

    // Asks for the pictures ahead of their use.
    void LoadTutorSprites();
    void OpenView();
    bool TutorIsOpened() const { return _isOpened; }
    Q_INVOKABLE void ClickTutorButton();

    Signal<bool> OnTutorSwitch;
    Signal<> OnTutorialClosed;
    // The page that was left, the page that was reached (both from 1), and the seconds spent on the first.
    Signal<int, int, double> OnDCCalendarInfoTap;

signals:
    void pageChanged();

private:
    void OnPageChangeRequested(int direction);
    void ShowSelectedPage();
    void CloseTutorial();
    bool IsOnLastPage() const { return _selectedPage + 1 == _pageNumber; }

    CompositeScroll* _scroll = nullptr;
    QQuickItem* _pageHolder = nullptr;
    RichText* _txtTitle = nullptr;
    LocalizedTextField* _buttonTitle = nullptr;

    std::vector<TutorPage*> _pages;
    int _pageNumber = 0;
    int _selectedPage = 0;
    double _lastTimeStamp = 0;
    bool _isOpened = false;
};

} // namespace Corvane::DailyChallenge
