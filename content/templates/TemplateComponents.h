#pragma once

// The kinds a template names: its components (bodies, colliders, portal crossing, breaking) and
// its rigs, each registered by name with the fields it reads.
void RegisterTemplateComponents();
void RegisterTemplateRigs();
