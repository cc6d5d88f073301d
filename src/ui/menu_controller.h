#pragma once

#include <vector>

#include <QPointer>

#include "base/signal.h"
#include "base/singleton.h"
#include "picture/difficulty.h"
#include "ui/menu_screen.h"
#include "ui/menu_screens_settings.h"
#include "ui/sound_table.h"

// The screen manager. It keeps the stack of open screens and popups, builds them from the registry by name, hands the
// back key to the top one, tells analytics where the player is, and plays the game's sounds. An unknown name opens
// nothing.
class MenuController : public Singleton<MenuController> {
public:
    using SoundCode = ::SoundCode;
    // What becomes of the screens below once the next screen has appeared.
    enum class CVActionOnAppear { No, Disable, RemoveUntil, RemoveAll };

    explicit MenuController(MenuScreensSettings registry = MenuScreensSettings::BuiltIn());

    // --- Layout

    static bool IsIPad();
    static bool IsLandscape();
    static QSizeF GetReferenceResolution();
    static QSizeF GetBannerSize();
    static std::pair<double, double> GetBannerHeightAndScaleFactor();
    // `levelNum` counts from 0; the title, from 1.
    static QString GetLevelTitle(int levelNum);
    static QString GetDiffLevelTitle(Difficulty difficulty);
    static QString GetCurrentLevelTitle() { return GetDiffLevelTitle(Difficulty::current); }

    // --- Sound

    void PlaySound(SoundCode code);
    void PlayButtonClickSound() { PlaySound(SoundCode::ButtonClick); }
    static void PlayButtonSound() { Instance().PlayButtonClickSound(); }
    // Plays a pattern; empty on a device that cannot vibrate.
    std::function<void(HapticPattern)> Haptics;

    // --- The stack

    // The top is last.
    const std::vector<QPointer<MenuScreen>>& Stack() const { return _stack; }
    // Also those that are still disappearing.
    static QList<MenuScreen*> AllScreens();
    MenuScreen* CurrentScreen() const { return FromTop(0); }
    MenuScreen* GetScreenUnderCurrent() const { return FromTop(1); }
    // The lowest screen of that name, or null.
    MenuScreen* GetActiveScreen(const QString& name) const;
    bool IsScreenOpened(const QString& name) const { return GetActiveScreen(name) != nullptr; }
    // The screen whose panel moves along with the opening or closing that is being started.
    MenuScreen* ScreenBelowAnimation() const { return _screenBelowAnimation; }
    MenuScreensSettings& Registry() { return _registry; }

    // A note for the screen that activates next, such as "Restart". Every push clears it.
    QString ParamToOpenScreen;

    // --- Opening

    void OpenSplash();
    // Replaces the splash by the start screen, and for a new player opens the first game on top of it.
    void OpenMainMenu();
    void OpenMenu(const QString& name, bool immediately = false);
    template <class T>
    void OpenMenu() {
        if (const auto* found = GetMenu<T>()) OpenMenu(found->Name);
    }
    // The top screen afterwards, or null when that is not a T.
    template <class T>
    T* OpenGetMenu(const QString& name) {
        OpenMenu(name);
        return qobject_cast<T*>(CurrentScreen());
    }
    template <class T>
    static const MenuScreensSettings::ScreenTemplate* GetTemplate() {
        return HasInstance() ? Instance().GetMenu<T>() : nullptr;
    }
    // The registered template that is a T, or null.
    template <class T>
    const MenuScreensSettings::ScreenTemplate* GetMenu() const {
        return _registry.FindScreenOfClass(T::staticMetaObject.className());
    }
    // Connect to the popup's onAction and onCancel to hear the answer.
    MenuPoPup* OpenPopUp(const QString& name);
    // Builds a popup without opening it.
    MenuPoPup* GeneratePopUp(const PopUpSettings& settings);
    // Slips a blocked screen onto the stack, unseen, for the screen that is opened next to close back onto.
    MenuScreen* SilentOpenScreen(const QString& name);
    // Once the screen has appeared, those between it and `cleanUntil` go.
    void OpenScreenAndCleanQueue(const QString& name, const QString& cleanUntil);
    void StartNewGame();

    // --- Closing

    void CloseCurrentScreen(bool silent = false);
    // When there is no such screen below the top, only the top closes.
    void BackToScreen(const QString& name);
    void CloseScreensUnderCurrent(const QString& before);
    // After a long absence: closes everything and opens a fresh start screen.
    void BackToStartScreenIfNeeded();
    // Destroys it once no screen is animating.
    void DestroyScreen(MenuScreen* screen);

    // --- For screens and widgets

    void OnNewScreenAppeared();
    Signal<bool> AnimationCompleted;
    // The tab bar is about to open the daily challenge.
    Signal<> OnDailyTabChosen;

private:
    MenuScreen* FromTop(size_t depth) const;
    MenuScreen* Instantiate(const QString& name) const;
    void OpenScreenFromScene(MenuScreen* screen, bool immediately);
    void RemoveScreenUnderCurrent();
    void SetActionOnAppear(CVActionOnAppear action, const QString& target);
    void OnMenuAnimationComplete();

    MenuScreensSettings _registry;
    std::vector<QPointer<MenuScreen>> _stack;
    std::vector<QPointer<MenuScreen>> _screensToDelete;
    QPointer<MenuScreen> _screenBelowAnimation;
    CVActionOnAppear _actionOnAppear = CVActionOnAppear::No;
    QString _actionOnAppearTarget;
    QObject _lifetime;
};
