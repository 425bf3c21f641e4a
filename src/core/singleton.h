#pragma once

// The generic scene-singleton accessor and the small scene components of the game.

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/log.h"
#include "platform/scene.h"

// One instance of T per scene, found or created on first access; "T (Singleton)" names its scene object.
template <class T>
class Singleton {
public:
    static T* Instance(platform::Scene& scene) {
        if (m_ShuttingDown) {
            platform::logWarning(std::string("[Singleton] Instance '") + typeid(T).name() +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Instance) {
            m_Instance = std::make_unique<T>();
            scene.root().addChild(std::string(typeid(T).name()) + " (Singleton)");
        }
        return m_Instance.get();
    }
    // The application quits or the singleton's object is destroyed.
    static void ShutDown() { m_ShuttingDown = true; }
    static void Log(const std::string&) {}
    template <class... Args>
    static void Log(const std::string&, Args&&...) {}

private:
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline std::unique_ptr<T> m_Instance;
};

// Holds no state; kept as the scene's data singleton.
class C_Data {
public:
    void Start() {}
    void Update() {}
};

// The scene's main component; empty start-up and frame handlers.
class C_Main {
public:
    void Start() {}
    void Update() {}
};

// Makes a button destroy its own scene object when clicked.
void attachClickSelfDestroy(platform::Scene& scene, platform::Node& buttonNode);
