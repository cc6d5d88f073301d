/*
 * Runs the start as a chain of callbacks and then a routine. Start opens the content, whose
 * callback leads to the translations, the level maps and ShowSplashThenMainMenu; content that
 * cannot be opened puts a message on the stage. The routine opens the splash, connects the
 * services and waits until AppEvents::AbTestsInited is set or time runs out. That flag joins the
 * two sides: InitAbTests and ApplyAbGroups set it, WaitForAbTests polls it.
 */
#include "app/game_loader.h"

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "engine/app_state.h"
#include "engine/frame/timers.h"
#include "engine/game_window.h"
#include "engine/input.h"
#include "engine/io/paths.h"
#include "engine/templates.h"
#include "events/model/seasonal_event_manager.h"
#include "events/model/start_seasonal_event_passport.h"
#include "experiments/ab_test_info.h"
#include "localization/localization_manager.h"
#include "log/d.h"
#include "log/engine_log.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "native/corvane_zendesk.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr int RestingFrameRate = 30;
constexpr double LongestFirstFrameWait = 0.5;
constexpr double SplashSeconds = 1;
constexpr double AbTestsRetrySeconds = 3;
constexpr double LongestMenuWait = 10;

// The translations are part of the content, so this one message is in English.
void ReportMissingContent(const QString& fileName) {
    const QString message = Format("Pelmora cannot start: {0} could not be opened.", fileName);
    const QString advice =
        Format("Make sure that there is free space in {0}, or install the game again.", Paths::Data());
    EngineLog::Error(message + " " + advice);
    Templates::Create("app/MissingContent.qml", GameWindow::Instance().Stage(),
                      {{"message", message}, {"advice", advice}});
}

// The menu opens from the callback of InitSystemUi, and RenewNotification does not wait for it.
void OpenMainMenu() {
    D::Log(D::Tag::Config, "[ABTEST] Open main menu");
    AppEvents::CorvUtils().InitSystemUi(true, [] { MenuController::Instance().OpenMainMenu(); });
    Marketing::Instance().RenewNotification();
}

} // namespace

void GameLoader::Start() {
    Input::Instance().SetMultiTouchEnabled(false);

    PMDataLoader& content = PMDataLoader::Instance();
    // Connected before Initialize, so that a failure during the opening is already heard.
    content.OnOpenFailed.Connect(&_lifetime, [] { ReportMissingContent(PMDataLoader::PackName); });
    content.OnPackageUpdated.Connect(&_lifetime, LocalizationManager::ReInit);
    content.Initialize([this] {
        LocalizationManager::Init();
        // An event's own texts are merged before its banner and popups on the start screen show them.
        if (const LiveSeasonalEventPassport* event = SeasonalEventManager::Instance().CurrentEvent()) event->Init();
        GameData::Instance().PrepareOneLine([this] { StartRoutine(&_lifetime, ShowSplashThenMainMenu()); },
                                            [] { ReportMissingContent(OneLineMaps::PackName); });
    });
}

void GameLoader::StartBehindSplash() {
    GameWindow& window = GameWindow::Instance();
    const QString path = MenuController::Instance().Registry().FindScreen("Splash Screen")->Path;
    // The picture is on the stage before childrenChanged is connected, so its own arrival does not
    // use up the single-shot handler that removes it.
    QQuickItem* picture = Templates::Create(path, window.Stage());
    // Whatever comes onto the stage takes its place: the splash proper, or the message that content is missing.
    QObject::connect(
        window.Stage(), &QQuickItem::childrenChanged, picture, [picture] { Templates::Destroy(picture); },
        Qt::SingleShotConnection);

    // A window that is hidden from the start draws no frame.
    JobHandle patience = Timers::After(
        picture, LongestFirstFrameWait, [this] { Start(); }, TimeScale::Unscaled);
    // The first frame and the timer race, and the one that comes first starts the game. A frame
    // after the half second finds patience inactive and does nothing; an earlier one cancels it.
    const auto onFirstFrame = [this, patience]() mutable {
        if (!patience.IsActive()) return;
        patience.Cancel();
        // Start runs from a timer here instead of inside the frameSwapped signal.
        Timers::After(
            &_lifetime, 0, [this] { Start(); }, TimeScale::Unscaled);
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, picture, onFirstFrame, Qt::SingleShotConnection);
}

Routine GameLoader::ShowSplashThenMainMenu() {
    MenuController::Instance().OpenSplash();
    Time::SetTargetFrameRate(RestingFrameRate);
    HeavyInitOperations();
    co_await WaitRealSeconds(SplashSeconds);

    Marketing::Instance().InitConfigKeys();
    D::Log(D::Tag::Marketing, Format("Time on load: {0}", GameData::Instance().TotalSecondsPassed()));
    D::Log(D::Tag::Config, "[ABTEST] Try open main menu");
    co_await WaitForAbTests(SplashSeconds);
    OpenMainMenu();
}

void GameLoader::HeavyInitOperations() {
    InitAbTests();
    CorvaneZendesk::Init();
    AppEvents::CorvUtils().SessionStateChanged.Connect(&_lifetime, OnSessionStateUpd);
    GameData::Instance().FillPlayerData();
    AppState::Instance().FocusChanged.Connect(&_lifetime, [this](bool focused) { OnAppFocus(focused); });
    // The game counts as focused from here, so the time in the app starts running without waiting
    // for a FocusChanged signal.
    OnAppFocus(true);
}

void GameLoader::InitAbTests() {
    ICorvUtils& utils = AppEvents::CorvUtils();
    if (utils.IsInited() && utils.AbTestsLoaded()) {
        ApplyAbGroups();
        return;
    }
    // A settled first try only lets the menu open. The retry is set up either way, so after about
    // two seconds of splash the menu can be open before ApplyAbGroups emits OnAbTestInit at three.
    const bool isSettled = !AbTestInfo::NeedToWaitForAbTests();
    AppEvents::Instance().AbTestsInited = isSettled;
    D::Log(D::Tag::Config, Format("[ABTEST] AB tests load try 1: {0}", isSettled));
    // The second try is the last: what the device has not delivered by then comes from the store or the defaults.
    const auto retry = [] {
        D::Log(D::Tag::Config, "[ABTEST] AB tests load try 2");
        ApplyAbGroups();
    };
    Timers::After(&_lifetime, AbTestsRetrySeconds, retry, TimeScale::Unscaled);
}

void GameLoader::ApplyAbGroups() {
    D::Log(D::Tag::Config, Format("[ABTEST] AB tests loaded (Config: {0})", AppEvents::CorvUtils().AbTestsLoaded()));
    AppEvents::Instance().AbTestsInited = true;
    AbTestInfo::InitAllAbGroups();
    AppEvents::Instance().OnAbTestInit.Emit();
    GameData::Instance().OnAbTestInited();
}

Routine GameLoader::WaitForAbTests(double leastSeconds) {
    double waited = 0;
    // The flag alone is not enough: leastSeconds must pass too. When the first try was not
    // settled, the retry sets the flag three seconds after InitAbTests; the splash has used one of
    // them, so about two remain.
    while (waited < leastSeconds || !AppEvents::Instance().AbTestsInited) {
        waited += Time::Delta();
        // Gives up after ten seconds, so the menu opens even if the flag is still not set.
        if (waited > LongestMenuWait) co_return;
        co_await NextFrame();
    }
}

void GameLoader::OnAppFocus(bool focused) {
    _inAppTime.SetFocused(focused);
    AppEvents::Instance().OnAppFocus.Emit(focused);
    Marketing::Instance().OnAppActive(focused);
    if (focused) {
        ICorvUtils& utils = AppEvents::CorvUtils();
        // Looked at again at each return of focus, so a changed rotation setting takes effect
        // then. A phone stays in portrait; a tablet turns only with auto-rotation on.
        GameWindow::Instance().SetPortraitOnly(!(utils.IsTablet() && utils.AutoRotationEnabled()));
    }
}

void GameLoader::OnSessionStateUpd(CorvSessionState state) {
    D::Log(D::Tag::Modules, Format("[OnSessionStateUpd] {0}", ToString(state)));
    if (state != CorvSessionState::started) return;
    Marketing::Instance().SetMcVisited(false);
    Marketing::Instance().FireAutoEvent("event_status");
    // With no current event, or one of another type, the cast gives null and OnSessionStart is
    // skipped.
    if (auto* event = dynamic_cast<StartSeasonalEventPassport*>(SeasonalEventManager::Instance().CurrentEvent()))
        event->OnSessionStart();
    PMDataLoader::Instance().CheckContentUpdate();
    AppEvents::Instance().OnSessionStarted.Emit();
}
