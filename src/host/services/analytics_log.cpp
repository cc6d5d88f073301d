/*
 * Takes events from the game as text or structured values and appends each to a file of limited
 * size.
 */
#include "host/services/analytics_log.h"

#include <QFileInfo>

#include "base/json.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "log/engine_log.h"

AnalyticsLog::AnalyticsLog(MethodTable& methods) : _path(Paths::State("analytics.jsonl")) {
    methods.Add(NativeClass::Analytics, "AnalyticsSendEvent",
                [this](const QString& event, const NativeValue& parameters) { Write(event, parameters); });
    methods.AddConstant(NativeClass::Analytics, "AnalyticsSetProperty");
}

void AnalyticsLog::Write(const QString& event, const NativeValue& parameters) {
    const auto* text = std::get_if<QString>(&parameters);
    const Json entry{{"event", event}, {"params", text ? ParseJson(*text).value() : Json::object()}};
    const QByteArray line = ToJsonText(entry).toUtf8() + '\n';

    // The old file is moved aside only when the line would not fit: 2,097,100 bytes have room for
    // 52 more, not 53. If the move fails, the event is dropped.
    const bool hasRoom = QFileInfo(_path).size() + line.size() <= MaxBytes || Files::Replace(_path, _path + ".1");
    if (hasRoom && Files::Append(_path, line)) return;
    if (!std::exchange(_hasWarned, true)) EngineLog::Warning("Cannot write " + _path);
}
