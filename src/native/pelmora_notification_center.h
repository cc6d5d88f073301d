#pragma once

#include <optional>

#include <QString>

// A local notification. Its texts are already translated.
struct PelmoraNotification {
    int Id = 0;
    QString Title;
    QString Body;
    qint64 DelayInSeconds = 0;
    std::optional<QString> PathToImage = std::nullopt;

    void AddImage(const QString& path) { PathToImage = path; }
};

// Schedules and cancels local notifications on the device.
namespace PelmoraNotificationCenter {

// Emoji are left out on a device that cannot show them.
void SendNotification(const PelmoraNotification& notification);
void Cancel(int id);
void CancelAll();

} // namespace PelmoraNotificationCenter
