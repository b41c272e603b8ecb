#pragma once

#include "Engine/Scene/Template.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// What the probes of a test have been through, as words such as "Hull.awake".
struct Journal {
    std::string text;

    void Write(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    std::string Take() { return std::exchange(text, {}); }
};

/// Writes each of its hooks to the journal, and then does whatever the test has set for that hook.
class Probe final : public Engine::Component {
public:
    explicit Probe(Journal& journal) : _journal(&journal) {}

    std::map<std::string, std::function<void()>> on;
    bool notesUpdates = false;

    void Construct(Engine::Container&) { Pass("inject"); }

private:
    void Awake() override { Pass("awake"); }
    void OnEnable() override { Pass("enable"); }
    void Start() override { Pass("start"); }
    void FixedUpdate() override { Pass("fixed", notesUpdates); }
    void Update() override { Pass("update", notesUpdates); }
    void LateUpdate() override { Pass("late", notesUpdates); }
    void OnDisable() override { Pass("disable"); }
    void OnDestroy() override { Pass("destroy"); }

    void Pass(const std::string& hook, bool isNoted = true) {
        if (isNoted) {
            _journal->Write(GetGameObject().Name() + "." + hook);
        }
        if (on.contains(hook)) {
            on[hook]();
        }
    }

    Journal* _journal;
};

class ProbeTest : public EngineTest, public Engine::Object {
protected:
    Probe& AddProbe(const std::string& name, Engine::Ref<Engine::Transform> parent = nullptr) {
        return Engine::GameObject::Create(name, parent).AddComponent<Probe>(journal);
    }

    Engine::Template<Probe> ProbeTemplate(const std::string& name) {
        return {name, [this](Engine::GameObject& object) -> Probe& { return object.AddComponent<Probe>(journal); }};
    }

    Journal journal;
};

} // namespace Tests
