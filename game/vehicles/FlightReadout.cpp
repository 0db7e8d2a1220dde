/*
 * Each frame follows the player's current interactable to its flight controller and writes that
 * aircraft's height and speed; where the chain breaks, as on foot or in a car, the texts keep
 * their last values.
 */
#include "game/vehicles/FlightReadout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/FlightController.h"
#include "game/vehicles/InteractorAircraft.h"

namespace Orvan::Kel::FPS {

namespace {

// "value unit" into `text` when the value moved; short enough to stay in the string's own buffer.
void Show(eng::Text* text, int& shown, float value, const char* unit) {
    // Negative values show as 0, so the initial -1 in `shown` matches no reading and the first one
    // is written.
    const int rounded = static_cast<int>(std::lround(std::max(0.0f, value)));
    if (!text || rounded == shown) return;
    shown = rounded;
    char line[16];
    char* end = std::to_chars(line, line + 8, rounded).ptr;
    *end++ = ' ';
    // Eight digits and the space leave 7 of the 16 bytes, enough for "km/h"; a longer unit is cut
    // rather than written past the buffer.
    const size_t length = std::min(std::strlen(unit), static_cast<size_t>(line + sizeof line - end));
    std::memcpy(end, unit, length);
    text->text.assign(line, end + length);
}

}  // namespace

void FlightReadout::Update() {
    const PlayerController* player = PlayerController::instance.get();
    const auto* aircraft = player && player->interacting ? dynamic_cast<const InteractorAircraft*>(player->currentInteractable.get()) : nullptr;
    const FlightController* flight = aircraft ? aircraft->Flight() : nullptr;
    if (!flight) return;
    const eng::Rigidbody* body = flight->GetComponent<eng::Rigidbody>();
    Show(altitudeText.get(), shownAltitude_, flight->transform().position().y, "m");
    // Metres per second to km/h: 50 reads as 180. An aircraft without a body reads 0.
    Show(speedText.get(), shownSpeed_, body ? body->velocity().magnitude() * 3.6f : 0, "km/h");
}

}  // namespace Orvan::Kel::FPS
