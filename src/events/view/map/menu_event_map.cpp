/*
 * Runs a screen whose levels all lie in container 0 and are solved in order. RefreshContent builds
 * the map on first use, passes the progress to it, scrolls to the first unsolved level and looks
 * for a medal that is due. Such a medal goes to SolveCard in the base class, which calls Celebrate
 * here.
 */
#include "events/view/map/menu_event_map.h"

#include "engine/templates.h"
#include "ui/menu_controller.h"

namespace {

constexpr std::array LengthsWithOwnMap{25, 35, 50};

} // namespace

UniversalSeasonalEventPassport* MenuEventMap::UniversalData() const {
    return dynamic_cast<UniversalSeasonalEventPassport*>(_eventData);
}

void MenuEventMap::HandleBackButton() {
    MenuController::PlayButtonSound();
    MenuEventBase::HandleBackButton();
}

void MenuEventMap::RefreshContent() {
    if (!UniversalData()) return;
    // The map is built once and then reused, so its number of cells is settled by the first
    // refresh.
    if (!_mapInfo) LoadMap();
    _mapInfo->SetupWithData(ProgressOf(0), *UniversalData());
    _progressText = Format("{0}/{1}", GetActiveLevel(), LevelsCount());
    emit refreshed();
    ScrollToActiveLevel();
    if (!IsSilent()) CheckMedals();
}

void MenuEventMap::LoadMap() {
    const int count = LevelsCount();
    // With a base name of "forest", 25 levels load "forest_25.qml" and 30 levels load
    // "forest.qml".
    const QString name =
        std::ranges::count(LengthsWithOwnMap, count) ? Format("{0}_{1}", _mapMapToLoad, count) : _mapMapToLoad;
    _mapInfo = Templates::Create<SeasonalEventMapInfo>("events/view/map/" + name + ".qml", _mapHolder,
                                                       {{"levelCount", count}, {"view", QVariant::fromValue(_scroll)}});
    _mapInfo->GenerateLevels(count);
    _mapInfo->OnLevelClicked.Connect(this, [this](int num) { OnClickLevel(num); });
    // The window's shape decides how much of the map is in view and how large it is.
    connect(_scroll, &QQuickItem::heightChanged, this, &MenuEventMap::ScrollToActiveLevel);
    // ScrollToActiveLevel uses _mapInfo unchecked, so both connections wait until the map exists.
    connect(_mapInfo, &QQuickItem::heightChanged, this, &MenuEventMap::ScrollToActiveLevel);
}

int MenuEventMap::GetActiveLevel() const {
    const auto progress = ProgressOf(0);
    int level = 0;
    while (level < LevelsCount() && progress(level) >= 1) ++level;
    return level;
}

void MenuEventMap::ScrollToActiveLevel() {
    const double top = _mapInfo->GetLevelPosition(GetActiveLevel()).y() - _scroll->height() / 2;
    // Puts the level in the middle of the window: at y 900 in a window 800 high, the top is 500.
    // The inner max keeps the upper bound from dropping below 0 on a map shorter than the window,
    // as std::clamp needs ordered bounds.
    _scroll->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, _mapInfo->height() - _scroll->height())));
}

// Solving a medal sets the screen up again, which comes back here for the next one that is due.
void MenuEventMap::CheckMedals() {
    const std::vector<EventInfo::Award>& awards = UniversalData()->Awards();
    const int passed = GetActiveLevel();
    for (int award = 0; award < std::ssize(awards); ++award) {
        // An award's Level is a number of solved levels: one at 10 is due once levels 0 to 9 are
        // solved.
        if (passed >= awards[award].Level && !_eventData->GetContainerIsSolved(award)) return SolveCard(award);
    }
}

void MenuEventMap::Celebrate(int award, EventReward reward) {
    const auto showMedal = [=, this] {
        static constexpr std::array Ranks{"bronze", "silver", "gold"};
        const bool last = award == _eventData->GetLevelContainersCount() - 1;
        _confetti->play();
        MenuCustomPopup* popup = OpenWinPopup(_eventData->GetFinalImage(award), {}, reward);
        if (last) popup->SetTitle("liveops_map_completed_title");
        // The index stops at 2, so a later medal that is not the last still reads as gold.
        popup->GetPage(0)->Description()->SetLocalizationKey(
            last ? "liveops_map_completed_text" : QString("liveops_map_pass_") + Ranks[std::min(award, 2)]);
    };
    // The lambda copies the award and the reward, because it can run after Celebrate has returned.
    PostponeAction(showMedal, _eventData->PopupsDelay());
}

void MenuEventMap::OnClickLevel(int num) {
    const auto progress = ProgressOf(0);
    // A solved level does not open again, and an unsolved one needs its predecessor solved. With
    // levels 0 to 3 solved, a click on 4 passes and clicks on 3 or 5 do nothing.
    if (progress(num) < 1 && (num == 0 || progress(num - 1) >= 1)) PlayLevel({0, num});
}
