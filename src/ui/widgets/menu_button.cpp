/*
 * Fills a button's lines, colours and side button, whose items are supplied from outside and may
 * be absent. Setters store the look and emit signals that the QML bindings follow. The room for
 * the side button depends on whether _subIcon is empty, and is worked out again when that changes.
 */
#include "ui/widgets/menu_button.h"

#include "base/format.h"
#include "localization/localization_manager.h"
#include "ui/base_colors.h"
#include "ui/labels.h"

namespace {

// Room beside the lines for the side button while it shows, and while it is hidden.
constexpr double ActiveSideInset = 250;
constexpr double InactiveSideInset = 150;

// A key wins over the text when both are given.
void Fill(LocalizedRichText* label, const QString& key, const QString& text) {
    if (key.isEmpty())
        Labels::SetLiteral(label, text);
    else
        Labels::ShowKey(label, key);
}

// The content colour comes first and the body second; SetupColors unpacks them in that order.
// Disabled takes the default branch.
std::pair<QColor, QColor> ContentAndBody(ColorsScheme scheme) {
    using namespace BaseColors;
    switch (scheme) {
        case ColorsScheme::Blue:
            return {Qt::white, MainBlue};
        case ColorsScheme::White:
            return {MainBlue, Qt::white};
        case ColorsScheme::BlueFade:
            return {Qt::white, MainBlueHalf};
        case ColorsScheme::WhiteFade:
            return {MainBlueHalf, ChangeAlpha(Qt::white, 0.5)};
        default:
            return {ButtonDisabledCaption, ButtonDisabledBody};
    }
}

} // namespace

MenuButton::MenuButton(QQuickItem* parent) : Tappable(parent) {
    SetupColors(ColorsScheme::Blue);
}

MenuButton* MenuButton::SetCaption(const QString& captionLoc, const QString& subtextLoc, const QString& caption,
                                   const QString& subtext) {
    Fill(Caption, captionLoc, caption);
    Fill(Subtext, subtextLoc, subtext);
    RefreshState();
    return this;
}

void MenuButton::SetupColors(ColorsScheme scheme) {
    std::tie(_contentColor, _bodyColor) = ContentAndBody(scheme);
    emit lookChanged();
}

void MenuButton::SetIcon(const QString& iconName, bool left, bool tint) {
    if (!Caption) return;
    const QString key = Caption->LocalizationKey();
    // The caption is turned into literal text with the tag in it, so a key has to be translated
    // here first.
    const QString text = key.isEmpty() ? Caption->Text() : LocalizationManager::GetTranslation(key);
    const QString tag = Format("<sprite name=\"{0}\" {1}>", iconName, tint ? "tint" : "");
    // The text is argument 0 and the tag argument 1, so `left` puts the tag first.
    Labels::SetLiteral(Caption, Format(left ? "{1} {0}" : "{0} {1}", text, tag));
}

MenuButton* MenuButton::SetupButton(const QString& icon, std::function<void()> onClick) {
    if (!SubButton) return this;
    // Read before _subIcon is overwritten, to tell below whether the side button appears or goes.
    // Swapping one icon for another leaves the inset as it is.
    const bool shownBefore = !_subIcon.isEmpty();
    _subIcon = icon;
    emit lookChanged();
    SubButton->Clicked.DisconnectAll();
    // An icon without a handler still shows, but can't be pressed.
    SubButton->SetInteractable(onClick != nullptr);
    if (onClick) SubButton->Clicked.Connect(this, std::move(onClick));
    if (shownBefore != !icon.isEmpty()) RefreshState();
    return this;
}

void MenuButton::RefreshState() {
    // Without a side button the inset stays as the template set it.
    if (!SubButton) return;
    const double inset = _subIcon.isEmpty() ? InactiveSideInset : ActiveSideInset;
    if (std::exchange(_labelInset, inset) != inset) emit labelInsetChanged();
}

void MenuButton::componentComplete() {
    Tappable::componentComplete();
    // SubButton comes from QML, so the first inset can be worked out only now.
    RefreshState();
}
