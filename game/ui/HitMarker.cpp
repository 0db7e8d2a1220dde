/*
 * Counts the fade time down frame by frame and turns the remainder into opacity.
 */
#include "game/ui/HitMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

void HitMarker::OnEnable() {
    left_ = fadeTime;
    if (eng::CanvasGroup* g = group.get()) g->alpha = 1;
}

void HitMarker::Update() {
    left_ -= eng::Time::deltaTime();
    // With 0.35 s in total, 0.14 s left gives 0.4.
    if (eng::CanvasGroup* g = group.get()) g->alpha = fadeTime > 0 ? std::max(left_, 0.0f) / fadeTime : 0;
    if (left_ <= 0) gameObject().SetActive(false);
}
