#pragma once

#include <map>

#include "ui/carousel/banner_view.h"
#include "ui/carousel/snap_scroll_rect.h"

// The start screen's strip of banners, at most one of each type; BannerStrip is its look. Banners come and go with an
// animation, and the strip then scrolls to its end.
class BannerSystem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapScrollRect* scroll MEMBER _scroll)
    Q_PROPERTY(double stripHeight MEMBER _stripHeight NOTIFY stripHeightChanged)

public:
    bool HasBanner(BannerType type) const { return _banners.contains(type); }
    // `templatePath` names a template whose root is a BannerView. A second banner of a type is ignored.
    void AddBanner(const QString& templatePath, BannerType type);
    template <class T>
    T* GetBanner(BannerType type) const {
        return HasBanner(type) ? qobject_cast<T*>(_banners.at(type)) : nullptr;
    }
    void RemoveBanner(BannerType type);
    // Lets the banner of that type, if there is one, make its entrance again.
    void AnimateBannerAppear(BannerType type);

signals:
    void stripHeightChanged();

protected:
    void componentComplete() override;

private:
    void AnimateBannerDisappear(BannerView* banner);
    void SnapToEnd() { _scroll->Snap(10, 1); }
    void MeasureHeight();

    SnapScrollRect* _scroll = nullptr;
    double _stripHeight = 585;
    std::map<BannerType, BannerView*> _banners;
};
