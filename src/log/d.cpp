/*
 * A message takes one path: the installed filter is asked about its type and tag, and if it agrees
 * the text gets its tag's name in front and goes to the engine log at the matching level. Until
 * SetFilter has been called, nothing is written.
 */
#include "log/d.h"

#include <array>
#include <bit>

#include "log/engine_log.h"

namespace {

// Built on first use, so a call made during static initialisation still finds a constructed, empty
// filter.
D::DoLogFunction& Filter() {
    static D::DoLogFunction filter;
    return filter;
}

QString Line(D::Tag tag, const QString& text) {
    // The names follow the tags' bit positions: Gameplay is 4, which has two trailing zeros and so
    // picks entry 2. A tag without a name here makes `at` throw.
    static constexpr std::array Names{"Common",    "Visual", "Gameplay", "Config",     "Screens", "Modules",
                                      "Marketing", "Native", "Tools",    "ThirdParty", "Debug"};
    return QString("[%1] %2").arg(Names.at(std::countr_zero(static_cast<unsigned>(tag))), text);
}

} // namespace

void D::Log(Tag tag, const QString& text) {
    if (ShouldLog(tag, LogType::Log)) EngineLog::Info(Line(tag, text));
}

void D::LogWarning(Tag tag, const QString& text) {
    if (ShouldLog(tag, LogType::Warning)) EngineLog::Warning(Line(tag, text));
}

void D::LogError(const QString& text, const std::exception* exception) {
    LogError(Tag::Common, text, exception);
}

void D::LogError(Tag tag, const QString& text, const std::exception* exception) {
    if (!ShouldLog(tag, LogType::Error)) return;
    EngineLog::Error(Line(tag, exception ? text + "\n" + exception->what() : text));
}

bool D::ShouldLog(Tag tag, LogType type) {
    // Calling an empty std::function throws, hence the test before the call.
    return Filter() && Filter()(type, tag);
}

void D::SetFilter(DoLogFunction filter) {
    Filter() = std::move(filter);
}
