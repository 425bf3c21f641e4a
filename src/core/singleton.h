#pragma once

// The generic scene-singleton accessor and the small scene components of the game.

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/log.h"
#include "platform/scene.h"

// One instance of T per scene, found or created on first access; "T (Singleton)" names its scene object,
// which holds the instance. The state lives in the scene, so games side by side each have their own.
template <class T>
class Singleton {
public:
    static T* Instance(platform::Scene& scene) {
        std::lock_guard<std::mutex> lock(m_Lock);
        const std::string name = objectName();
        if (platform::Node* node = scene.find(name)) {
            auto* holder = node->as<Holder>();
            if (!holder || holder->m_ShuttingDown) {
                platform::logWarning(std::string("[Singleton] Instance '") + typeid(T).name() +
                                     "' already destroyed. Returning null.");
                return nullptr;
            }
            return &holder->m_Instance;
        }
        platform::Node* node = scene.root().addChild(name);
        return &node->setWidget(std::make_unique<Holder>())->m_Instance;
    }
    // The application quits or the singleton's object is destroyed: later accesses in that scene get null.
    static void ShutDown(platform::Scene& scene) {
        std::lock_guard<std::mutex> lock(m_Lock);
        platform::Node* node = scene.find(objectName());
        if (!node) node = scene.root().addChild(objectName());
        if (auto* holder = node->as<Holder>()) {
            holder->m_ShuttingDown = true;
        } else {
            node->setWidget(std::make_unique<Holder>())->m_ShuttingDown = true;
        }
    }
    static void Log(const std::string&) {}
    template <class... Args>
    static void Log(const std::string&, Args&&...) {}

private:
    // The scene object's part that keeps the instance.
    struct Holder : platform::Widget {
        std::unique_ptr<platform::Widget> clone() const override { return std::make_unique<Holder>(*this); }
        T m_Instance{};
        bool m_ShuttingDown = false;
    };
    static std::string objectName() { return std::string(typeid(T).name()) + " (Singleton)"; }
    // Guards the lookup only; it holds no state of its own.
    static inline std::mutex m_Lock;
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
