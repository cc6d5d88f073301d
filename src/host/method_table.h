#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/io/native_names.h"
#include "engine/io/native_port.h"

// The methods that the host offers the game, by class and name.
class MethodTable {
public:
    // The function takes the call's leading arguments as bool, int64_t, double or QString, or as they come.
    template <class Function>
    void Add(const QString& className, const QString& method, Function function) {
        _methods.emplace(std::pair(className, method), Adapt(std::function(std::move(function))));
    }
    // A method that has nothing to do on a desktop but give `result`.
    void AddConstant(const QString& className, const QString& method, const NativeValue& result = {});

    // Throws for an unknown method, and for arguments that are missing or of another type.
    NativeValue Call(const NativeCall& call) const;

private:
    using Method = std::function<NativeValue(const std::vector<NativeValue>&)>;

    template <class T>
    static const T& Read(const NativeValue& argument) {
        if constexpr (std::is_same_v<T, NativeValue>) {
            return argument;
        } else {
            return std::get<T>(argument);
        }
    }

    template <class Result, class... Parameters>
    static Method Adapt(std::function<Result(Parameters...)> function) {
        return [function = std::move(function)](const std::vector<NativeValue>& arguments) {
            return [&]<size_t... I>(std::index_sequence<I...>)->NativeValue {
                if constexpr (std::is_void_v<Result>) {
                    function(Read<std::decay_t<Parameters>>(arguments.at(I))...);
                    return {};
                } else {
                    return function(Read<std::decay_t<Parameters>>(arguments.at(I))...);
                }
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    std::map<std::pair<QString, QString>, Method> _methods;
};
