#pragma once
// Plain singleton object created on first use and kept for the whole run.

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T* singleton = new T();  // never replaced, lives for the run
        return *singleton;
    }
    static T& instance() { return Instance(); }
};
