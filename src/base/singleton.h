#pragma once

#include <stdexcept>
#include <string>

// Makes the one object of type T reachable from anywhere. It never creates that object: the composition root owns
// it, so the whole game can be destroyed and started again in one process.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!_instance) throw std::logic_error(std::string("Used outside its lifetime: ") + __PRETTY_FUNCTION__);
        return *static_cast<T*>(_instance);
    }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    Singleton() {
        if (_instance) throw std::logic_error(std::string("Created twice: ") + __PRETTY_FUNCTION__);
        _instance = this;
    }
    ~Singleton() { _instance = nullptr; }

private:
    static inline Singleton* _instance = nullptr;
};
