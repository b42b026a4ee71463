/*
 * Lets a test compare the order of life-cycle calls across components, since each override adds
 * one "label:call" line to a journal the test passes in. Recorders keep only a pointer to it, so
 * the journal must outlive them, including any OnDestroy they still receive.
 */
#pragma once
// A component that writes every life-cycle call into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    // The lines that begin with prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the start: "A:" finds "A:Update" but not
        // "BA:Update".
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void Clear() { lines.clear(); }
};

class Recorder : public eng::Component {
public:
    explicit Recorder(Journal& j, std::string tagName = {}) : journal(&j), id(std::move(tagName)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the callback records follows this component's own
        // Update line.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string Label() const { return id.empty() ? name() : id; }
    void Note(const std::string& what) { journal->Add(Label() + ":" + what); }

    Journal* journal;
    std::string id;
    std::function<void(Recorder&)> onUpdate;
};

}  // namespace coretest
