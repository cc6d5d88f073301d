/*
 * Fills and searches two tables keyed by name, one of screen templates and one of popup settings.
 * BuiltIn passes each JSON listing to Add, where Register turns entries into values with the
 * reader it is given; the Find methods then search the maps. A name taken twice ends the load with
 * an exception, so the order of the files never decides which entry wins.
 */
#include "ui/menu_screens_settings.h"

#include <QDir>

#include "engine/io/files.h"
#include "engine/items/svg_image.h"

namespace {

PopUpSettings ReadPopUp(const QString& name, const Json& json) {
    const auto text = [&](const char* member) { return JsonMember<QString>(json, member); };
    const auto flag = [&](const char* member) { return JsonMember<bool>(json, member); };
    return {.Name = name,
            .caption = text("caption"),
            .text = text("text"),
            .icon = text("icon"),
            .contentTemplate = text("contentTemplate"),
            .icon_text = text("icon_text"),
            .action_text = text("action_text"),
            .close_text = text("close_text"),
            .delay = JsonMember<double>(json, "delay"),
            .closeBeforeAction = flag("closeBeforeAction"),
            .dontCloseOnAction = flag("dontCloseOnAction"),
            .trackParamFrom = flag("trackParamFrom"),
            .onAction = {},
            .onClose = {}};
}

MenuScreensSettings::ScreenTemplate ReadScreen(const QString& name, const Json& json) {
    // A screen without "template" throws here, through at().
    return {name, json.at("template").get<QString>(), JsonMember<QString>(json, "class")};
}

template <class T>
void Register(std::map<QString, T>& entries, const Json& section, T (*read)(const QString&, const Json&)) {
    for (const auto& [key, json] : section.items()) {
        const QString name = QString::fromStdString(key);
        // The entry is read before the name is checked. Entries registered before a throw stay in
        // the map.
        if (!entries.emplace(name, read(name, json)).second) throw std::runtime_error(key + " is registered twice");
    }
}

template <class T>
const T* Find(const std::map<QString, T>& entries, const QString& name) {
    const auto found = entries.find(name);
    // The pointer leads into the map's own node, so it outlives later additions but not the
    // registry.
    return found == entries.end() ? nullptr : &found->second;
}

} // namespace

MenuScreensSettings MenuScreensSettings::BuiltIn() {
    MenuScreensSettings registry;
    for (const QFileInfo& file : QDir(":/assets/screens").entryInfoList({"*.json"})) {
        // A file that cannot be read is parsed as empty bytes.
        const auto listing = ParseJson(Files::Read(file.filePath()).value_or(QByteArray()));
        if (!listing) throw std::runtime_error(file.filePath().toStdString() + " is not JSON");
        registry.Add(*listing);
    }
    return registry;
}

void MenuScreensSettings::Add(const Json& listing) {
    // An absent section counts as an empty object and adds nothing. Screens go in first, so they
    // remain if a popup then throws.
    Register(_screens, listing.value("screens", Json::object()), ReadScreen);
    Register(_popUps, listing.value("popups", Json::object()), ReadPopUp);
}

const MenuScreensSettings::ScreenTemplate* MenuScreensSettings::FindScreen(const QString& name) const {
    return Find(_screens, name);
}

const MenuScreensSettings::ScreenTemplate* MenuScreensSettings::FindScreenOfClass(const QString& className) const {
    // Walks the map in name order: if "Bank" and "Shop" shared a class, "Bank" would be found.
    for (const auto& [name, screen] : _screens) {
        if (screen.ClassName == className) return &screen;
    }
    return nullptr;
}

const PopUpSettings* MenuScreensSettings::FindPopUp(const QString& name) const {
    return Find(_popUps, name);
}

void MenuScreensSettings::ReplaceSprite(SvgImage& image, ReplacedSpriteId id) {
    // Every id other than AppIcon gets the logo.
    image.SetSource(id == ReplacedSpriteId::AppIcon ? "art/app_icon" : "art/logo");
}
