/*
 * Turns engine callbacks into text that tests can compare. A Recorder puts its own id before the
 * callback's name and appends the line to a Journal, which several recorders may share. Tests then
 * look lines up by exact match, as in "a.OnDestroy".
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"

// A component that writes every callback it receives into a shared journal, so tests can
// assert on the exact order of the lifecycle.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
    bool Has(const std::string& line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
    size_t Count(const std::string& line) const {
        size_t n = 0;
        for (auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
};

class Recorder : public eng::Component {
public:
    Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void Awake() override { journal_.Add(id_, "Awake"); }
    void OnEnable() override { journal_.Add(id_, "OnEnable"); }
    void Start() override { journal_.Add(id_, "Start"); }
    void FixedUpdate() override { journal_.Add(id_, "FixedUpdate"); }
    void Update() override { journal_.Add(id_, "Update"); }
    void LateUpdate() override { journal_.Add(id_, "LateUpdate"); }
    void OnDisable() override { journal_.Add(id_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(id_, "OnDestroy"); }

private:
    // Held by reference, so the journal must outlive the component, including callbacks made while
    // the engine shuts down.
    Journal& journal_;
    std::string id_;
};
