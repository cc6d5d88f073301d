#pragma once

#include <QQmlComponent>
#include <QQmlListProperty>

#include "puzzle/game_screen.h"
#include "screens/how_to_play/slide_data.h"
#include "ui/carousel/snap_scroll_rect.h"
#include "ui/menu_popup.h"

class GameController;

// The how-to-play slides: "Cursor Info" over a game, "Cursor Info Settings" in the settings. Open it, then call Init.
// The action button walks through the slides and closes after the last.
class MenuCursorTutu : public MenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapScrollRect* scroller MEMBER _scroller)
    // The templates of each type's slides; their roots are SlideData.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> slides READ CursorSlides)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> zoomSlides READ ZoomSlides)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> multicolorSlides READ MulticolorSlides)

public:
    using TutorialType = HowToPlay;
    using MenuPoPup::MenuPoPup;

    // `popup` says that a game opened it; `game` may be null. A later call replaces the slides.
    void Init(TutorialType type, bool popup, GameController* game);
    Q_INVOKABLE void OnClickNext();

protected:
    void OnCreated() override;
    void OnBackButton() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    QQmlListProperty<QQmlComponent> CursorSlides() { return {this, &_templates[TutorialType::Cursor]}; }
    QQmlListProperty<QQmlComponent> ZoomSlides() { return {this, &_templates[TutorialType::Zoom]}; }
    QQmlListProperty<QQmlComponent> MulticolorSlides() { return {this, &_templates[TutorialType::Multicolor]}; }

    void OnTutorIndex(int index);
    void OnTutorIndexVis(int index);
    void Report(const QString& moment, std::optional<int> seconds);
    void Close();
    bool IsMulticolorFromSettings() const { return !_isPopup && _type == TutorialType::Multicolor; }

    SnapScrollRect* _scroller = nullptr;
    std::map<TutorialType, QList<QQmlComponent*>> _templates;
    QList<SlideData*> _slides;
    TutorialType _type = TutorialType::Cursor;
    GameController* _gameController = nullptr;
    bool _isPopup = false;
    double _startTime = 0;
};
