#include "host/services/install_record.h"

#include "engine/frame/clock.h"
#include "engine/io/paths.h"
#include "host/state_file.h"

using NativeClass::AppUtilities;

namespace {

constexpr int64_t Never = -1;

std::optional<DateTime> ReadDate(const Json& record, const char* name) {
    const auto date = DateTime::FromIso(JsonMember<QString>(record, name));
    return date ? std::optional(date->ToUtc()) : std::nullopt;
}

} // namespace

InstallRecord::InstallRecord(MethodTable& methods) : _path(Paths::Data("install.json")), _installed(Time::UtcNow()) {
    if (Load() && !_hasInstallDate) Save();

    methods.Add(AppUtilities, "GetDaysFromInstall",
                [this] { return std::max((Time::UtcNow() - _installed).Days(), 0); });
    methods.AddConstant(AppUtilities, "getLastAnrTimeInterval", Never);
    methods.Add(AppUtilities, "getLastCrashTimeInterval", [this] {
        // A second at the least, since the game reads no time at all as no crash.
        return _lastCrash ? std::max<int64_t>(Time::UtcNow().ToUnixSeconds() - _lastCrash->ToUnixSeconds(), 1) : Never;
    });
}

bool InstallRecord::Load() {
    const auto record = StateFile::Read(_path);
    if (!record) return false;
    _isRead = true;
    const auto installed = ReadDate(*record, "installed");
    _hasInstallDate = installed.has_value();
    if (installed) _installed = *installed;
    // A crash noted while the file could not be read is the later one.
    if (!_lastCrash) _lastCrash = ReadDate(*record, "last_crash");
    return true;
}

void InstallRecord::NoteCrash(DateTime time) {
    _lastCrash = time;
    Save();
}

void InstallRecord::Save() {
    // Until the record has been read, this run knows neither the install date nor an earlier crash, and writing would
    // put its guesses in their place.
    if (!_isRead && !Load()) return;
    Json record{{"installed", _installed.ToIso()}};
    if (_lastCrash) record["last_crash"] = _lastCrash->ToIso();
    StateFile::Write(_path, record);
}
