#pragma once

namespace eng {
class GameObject;
}

// The player's health bar and hit arrows: the "Damage Feedback" overlay the player brings along,
// and the "Damage Indicator" its manager makes one of per arrow shown at once; `query damage`.
void RegisterDamageFeedbackContent();

void BuildDamageFeedback(eng::GameObject& root);
void BuildDamageIndicator(eng::GameObject& root);
