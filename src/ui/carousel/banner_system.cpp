/*
 * Adds, removes and animates the banners of a scrolling strip. Each banner sits in a holder of its
 * own inside the scroller's content: the holder's width opens and closes the room for it, while
 * the banner itself is scaled. Both animations end by measuring the captions, which may change the
 * strip's height and so resize the banners through stripHeightChanged.
 */
#include "ui/carousel/banner_system.h"

#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "ui/carousel/horizontal_stretch.h"

namespace {

constexpr double BannerWidth = 480;
constexpr double HolderWidth = 520;
// Above and below a banner, for its shadow.
constexpr double Margin = 30;

} // namespace

void BannerSystem::componentComplete() {
    QQuickItem::componentComplete();
    // A drag settles on one stop fewer than there are banners: four give a count of 3 and stops at
    // 0, 0.5 and 1. With one or two banners the count is 1, which means nowhere to settle.
    _scroll->autoCount = [this] { return std::max(1, static_cast<int>(_banners.size()) - 1); };
    SnapToEnd();
}

void BannerSystem::AddBanner(const QString& templatePath, BannerType type) {
    if (HasBanner(type)) return;
    auto* holder = new QQuickItem(_scroll->Content());
    auto* banner = Templates::Create<BannerView>(templatePath, holder);
    const auto place = [this, holder, banner] {
        holder->setHeight(_stripHeight);
        banner->setHeight(_stripHeight - 2 * Margin);
        banner->setPosition({(holder->width() - banner->width()) / 2, Margin});
    };
    // With the banner as context these connections end when it is destroyed, so that `place` is
    // not called with a dead pointer.
    connect(this, &BannerSystem::stripHeightChanged, banner, place);
    connect(holder, &QQuickItem::widthChanged, banner, place);
    connect(banner, &QQuickItem::widthChanged, banner, place);
    banner->setWidth(BannerWidth);
    place();
    // Before the entrance, which finds the banner by its type.
    _banners[type] = banner;
    AnimateBannerAppear(type);
}

void BannerSystem::RemoveBanner(BannerType type) {
    // Out of the map at once, so that another banner of this type can be added while this one is
    // still fading.
    if (auto removed = _banners.extract(type)) AnimateBannerDisappear(removed.mapped());
}

void BannerSystem::AnimateBannerAppear(BannerType type) {
    auto* banner = GetBanner<BannerView>(type);
    if (!banner) return;
    Tweens::Kill(banner, true);
    QQuickItem* holder = banner->parentItem();
    holder->setWidth(0);
    holder->setOpacity(0);
    holder->setEnabled(false);
    Tweens::Sequence(banner)
        .Insert(0, Tweens::To(holder, "width", HolderWidth, 0.3).SetEase(Ease::OutExpo))
        .Insert(0.1, Tweens::To(HorizontalStretch::Of(banner), "factor", 1.2, 0.3).From().SetEase(Ease::OutBack))
        .Insert(0.1, Tweens::Scale(banner, 0.4, 0.4).From().SetEase(Ease::OutBack))
        .Insert(0.1, Tweens::Fade(holder, 1, 0.2))
        .OnStart([this] { SnapToEnd(); })
        .OnComplete([this, holder, banner] {
            HorizontalStretch::Remove(banner);
            holder->setEnabled(true);
            MeasureHeight();
        });
}

void BannerSystem::AnimateBannerDisappear(BannerView* banner) {
    Tweens::Kill(banner, true);
    QQuickItem* holder = banner->parentItem();
    holder->setEnabled(false);
    Tweens::Sequence(banner)
        .Append(Tweens::Scale(banner, 0.2, 0.4).SetEase(Ease::Linear))
        .Join(Tweens::Fade(holder, 0, 0.2))
        .Append(Tweens::To(holder, "width", 0.0, 0.3).SetEase(Ease::OutExpo))
        .OnComplete([this, holder] {
            Templates::Destroy(holder);
            SnapToEnd();
            MeasureHeight();
        });
}

// One wrapped caption raises the strip for all: 640 less two margins of 30 leaves banners of 580,
// and 585 leaves 525.
void BannerSystem::MeasureHeight() {
    const bool wraps = std::ranges::any_of(_banners, [](const auto& entry) {
        const RichText* caption = entry.second->Caption();
        return caption && caption->LineCount() > 1;
    });
    Tweens::To(this, "stripHeight", wraps ? 640.0 : 585.0, 0.2);
}
