#pragma once

#include <exception>
#include <functional>

#include <QString>

// The tagged logger. It writes "[Tag] text" to the engine's log, and only what an installed filter lets through.
class D {
public:
    enum class Tag {
        Common = 1,
        Visual = 2,
        Gameplay = 4,
        Config = 8,
        Screens = 16,
        Modules = 32,
        Marketing = 64,
        Native = 128,
        Tools = 256,
        ThirdParty = 512,
        Debug = 1024,
    };
    enum class LogType { Log = 0, Warning = 1, Error = 2 };
    using DoLogFunction = std::function<bool(LogType, Tag)>;

    static void Log(const QString& text) { Log(Tag::Common, text); }
    static void Log(Tag tag, const QString& text);
    static void LogWarning(Tag tag, const QString& text);
    static void LogError(const QString& text, const std::exception* exception = nullptr);
    static void LogError(Tag tag, const QString& text, const std::exception* exception = nullptr);

    static bool ShouldLog(Tag tag, LogType type);
    static void SetFilter(DoLogFunction filter);
};
