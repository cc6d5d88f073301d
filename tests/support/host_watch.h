#pragma once

#include <map>

#include "engine/io/native_port.h"

// Stands between a running game and its host while it lives. It notes the calls, and answers some in the host's place.
class HostWatch : public NativeHost {
public:
    HostWatch() { NativePort::Instance().SetHost(this); }
    ~HostWatch() override { NativePort::Instance().SetHost(_host); }

    // Both by method. Of a call only the first argument is noted.
    std::map<QString, NativeValue> answers;
    std::map<QString, std::vector<NativeValue>> calls;

    NativeValue Call(const NativeCall& call) override {
        calls[call.method].push_back(call.arguments.empty() ? NativeValue() : call.arguments.front());
        return answers.contains(call.method) ? answers[call.method] : _host->Call(call);
    }

private:
    NativeHost* _host = NativePort::Instance().Host();
};
