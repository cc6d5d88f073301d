#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "puzzle/tutorial/tutorial_script.h"
#include "ui/widgets/menu_button.h"

// The tutorial's message panel, which bows out and comes back with each step's text.
class TutorialAdvice : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // These two are moved by their y, and rest at 0.
    Q_PROPERTY(QQuickItem* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(LocalizedRichText* text MEMBER _text REQUIRED)
    Q_PROPERTY(SvgImage* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(LocalizedRichText* title MEMBER _title REQUIRED)
    Q_PROPERTY(LocalizedRichText* stepName MEMBER _stepName REQUIRED)
    Q_PROPERTY(MenuButton* button MEMBER _button REQUIRED)

public:
    using QQuickItem::QQuickItem;

    void Show(const TutorialStep& step);
    void AnimateAdvice();

private:
    QQuickItem* _panel = nullptr;
    LocalizedRichText* _text = nullptr;
    SvgImage* _icon = nullptr;
    LocalizedRichText* _title = nullptr;
    LocalizedRichText* _stepName = nullptr;
    MenuButton* _button = nullptr;
    QPointer<const TutorialStep> _step;
};
