/*
 * Steps the current script once a frame on unscaled time, and keeps its own copy of the line
 * observer so that one set before any script exists still reaches each script run later.
 */
#include "engine/automation/ScriptSystem.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Time.h"

namespace eng {

ScriptSystem::ScriptSystem() = default;
ScriptSystem::~ScriptSystem() = default;

void ScriptSystem::Run(std::unique_ptr<ScriptRunner> script) {
    script_ = std::move(script);
    if (script_) script_->SetLineObserver(observer_);
}

void ScriptSystem::SetLineObserver(ScriptRunner::LineObserver observer) {
    observer_ = std::move(observer);
    if (script_) script_->SetLineObserver(observer_);
}

void ScriptSystem::BeginFrame() {
    if (script_) script_->Step(Time::unscaledTime(), Time::frameCount());
}

}  // namespace eng
