#pragma once

class EffectPooling;

// The pooled effects by number: explosion, melee hit, acid bomb, bullet, electric and laser hits.
void RegisterEffectTemplates();
// Gives the pool its templates under their numbers.
void AddEffectTemplates(EffectPooling& pool);
