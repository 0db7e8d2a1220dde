#include "engine/input/Cursor.h"

namespace eng {
namespace {
CursorLockMode lockMode = CursorLockMode::None;
bool cursorVisible = true;
}  // namespace

// The SDL pump applies these at the start of each frame.
CursorLockMode Cursor::lockState() { return lockMode; }
void Cursor::SetLockState(CursorLockMode mode) { lockMode = mode; }
bool Cursor::visible() { return cursorVisible && lockMode != CursorLockMode::Locked; }
void Cursor::SetVisible(bool visible) { cursorVisible = visible; }

}  // namespace eng
