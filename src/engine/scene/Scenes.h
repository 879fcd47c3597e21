#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A scene that is on its way. It activates at the start of a later frame, unless it is held back.
class SceneLoad {
public:
    Event<> OnCompleted;

    /// Stays at 0.9 while activation is held back.
    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    void AllowActivation(bool allow) { mayActivate = allow; }

private:
    friend class Scenes;

    std::string name;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool mayActivate = true;
};

/// The loaded scenes. A scene is the root object of a tree, made from the template "Scenes/" plus its name.
class Scenes {
public:
    /// A single load unloads the other scenes as it activates, and becomes the active scene.
    static std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
    static Ref<SceneObject> CreateEmpty(std::string name);
    /// Destroys the scene at the end of the frame, and then calls back (also when it was not loaded).
    static void Unload(std::string_view name, std::function<void()> onUnloaded = nullptr);
    static Ref<SceneObject> Find(std::string_view name);

    /// Where objects without a parent go.
    static SceneObject& Active();
    static void SetActive(std::string_view name);
    /// The scene that is never unloaded.
    static SceneObject& Persistent();
    static void KeepAcrossLoads(SceneObject& object) { object.SetParent(&Persistent()); }

    static std::vector<Ref<SceneObject>> All();

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& scene : All()) {
            const auto found = scene->GetAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly) {
        const auto all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    /// The frame loop's side: advancing loads, finishing unloads, and destroying everything at the end.
    static void AdvanceLoads();
    static void FinishUnloads();
    static void DestroyAll();

private:
    friend class Lifecycle;
    friend class Template;

    static SceneObject& Add(std::string name);
    static void Remove(SceneObject& scene);
    /// The parent of objects that must stay out of every scene; it is never active.
    static SceneObject& Shelf();
    static void Activate(SceneLoad& load);
};

} // namespace Engine
