#pragma once

#include <functional>

#include "engine/items/tappable.h"
#include "localization/localized_rich_text.h"

enum class ColorsScheme { Blue, White, BlueFade, WhiteFade, Disabled };

// A wide button with a caption, an optional second line and an optional small button at its side. The kit's
// PrimaryButton, SecondaryButton and TextButton are its looks.
class MenuButton : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* caption MEMBER Caption NOTIFY partsChanged)
    Q_PROPERTY(LocalizedRichText* subtext MEMBER Subtext NOTIFY partsChanged)
    Q_PROPERTY(Tappable* subButton MEMBER SubButton NOTIFY partsChanged)
    Q_PROPERTY(QString subIcon MEMBER _subIcon NOTIFY lookChanged)
    Q_PROPERTY(QColor contentColor MEMBER _contentColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bodyColor MEMBER _bodyColor NOTIFY lookChanged)
    // How much narrower than the button its lines are. A button with a side button keeps it itself; one without keeps
    // what its template gives.
    Q_PROPERTY(double labelInset MEMBER _labelInset NOTIFY labelInsetChanged)

public:
    explicit MenuButton(QQuickItem* parent = nullptr);

    LocalizedRichText* Caption = nullptr;
    LocalizedRichText* Subtext = nullptr;
    Tappable* SubButton = nullptr;

    // Each line shows its key's translation or, with no key, the text as it is. An empty second line is hidden.
    MenuButton* SetCaption(const QString& captionLoc, const QString& subtextLoc = {}, const QString& caption = {},
                           const QString& subtext = {});
    void SetupColors(ColorsScheme scheme);
    // Puts the drawing of that name in assets/icons beside the caption.
    void SetIcon(const QString& iconName, bool left, bool tint);
    // Shows the side button with a drawing such as "icons/close", or hides it when `icon` is empty.
    MenuButton* SetupButton(const QString& icon, std::function<void()> onClick);
    // Makes room for the side button: more while it shows than while it is hidden.
    void RefreshState();

signals:
    void partsChanged();
    void lookChanged();
    void labelInsetChanged();

protected:
    void componentComplete() override;

private:
    QString _subIcon;
    double _labelInset = 0;
    QColor _contentColor;
    QColor _bodyColor;
};
