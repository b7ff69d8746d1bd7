// Wayland compositors blend a window's pixels by their alpha; X11 shows the same GL framebuffer
// through a 24-bit visual that has none. So that a frame looks the same on both, the host sets
// the alpha of the window's back buffer to 1 just before presenting it.
#pragma once

namespace wren::wayland {

// Sets the alpha of every pixel of the current context's default back buffer to 1, leaving the
// colours and all GL state the program can see as they were.
void makeBackBufferOpaque();

} // namespace wren::wayland
