// The shadow-volume demo: its scene state, the occluder's shadow volume, frame drawing in the four
// render modes, and the keyboard and mouse callbacks. main() only strings these together, so tests
// and tools can build the same scene in a context of their own.
#pragma once

#include "polyk.h"
#include "vecmath.h"

// ---- Occluder and its shadow volume ----

// The shadow-casting polygon. The vertex array is not owned.
struct ShadObj {
    vec3 *vertices;
    vec3 normal; // used when the polygon itself is drawn
    int vertexCount;
};

// The point on the ray from light through p at factor times the distance from light to p.
// A null result is ignored.
void mextend(vec3 *result, vec3 light, vec3 p, float factor);

// Builds the open side faces of the volume the polygon hides from the light: one quad per edge,
// from the edge out to its image extended by factor. Every face points out of the volume on
// whichever side of the polygon's plane the light is. A null record or vertex array, or fewer
// than one vertex, gives an empty model. Uses the builder's single stream; the caller owns the
// returned model.
polykModel makeShadowVolume(ShadObj *shad, vec3 light, float factor);

// The demo's volume reaches this many times each vertex's distance from the light.
constexpr float kVolumeExtrusion = 10;

// ---- Scene state (one instance, alive for the whole run) ----

extern vec3 shadVerts[3];
extern vec3 shadNormal;
extern ShadObj shadower;
// The render modes: the values rendermode takes, stored there by the radio buttons.
enum RenderMode : int {
    ModeNoShadows = 0, // the lit scene
    ModeNoLight = 1,   // the scene with lighting switched off
    ModeVolume = 2,    // the lit scene with the shadow volume drawn over it
    ModeShadow = 3     // stencil shadows by depth-pass counting
};
extern int rendermode; // a RenderMode; other values draw nothing
extern vec3 lightpos;
extern polykModel floorShape, walls, sphere, cone, light;
extern polykModel shadow;
extern unsigned int program;
extern mat4 projectionMatrix;

// ---- Start-up, in the order main() performs it ----

// After glutInit: the 512 x 512 window "shadow volumes" with a 3.2 core context with depth and
// stencil, left current. False when no window could be made (wren said why).
bool openDemoWindow();
// Loads the scene program as loadShaders does and makes it current. What the loader writes on
// standard error goes there as usual and is also kept when the program is not usable (0, or it
// did not link), to be shown in the window. Returns the program, 0 when it did not load.
unsigned int loadSceneProgram(const char *vertexShader, const char *fragmentShader);
// Why the scene program of the last load is not usable: the loader's messages; "" when it is.
const char *sceneProgramProblem();
// With the scene program loaded: camera, GL baseline, static models, floor texture, radio
// buttons, the problem text when the program is not usable, occluder record and the first
// shadow volume, in that order.
void buildScene();

// The demo's window and scene without its callbacks and event loop, with the shaders read from
// the given files (for tests and benchmarks). Returns the scene program, 0 when it did not load
// or no window could be made.
unsigned int startSceneForTools(const char *programName, const char *vertexShader,
                                const char *fragmentShader);

// The steps of buildScene, and their parts.

// width x height RGBA float texels (row after row) of a checkerboard of 16-texel squares, black
// at (0, 0). Allocated with malloc; the caller frees it. Null when the size is not positive or
// the block cannot be allocated.
float *make_texture2(int width, int height);
polykModel makeFloor();
polykModel makeWalls();

// Projection and camera uniforms of the scene program.
void uploadCamera();
// Depth test, back-face culling, light switch and position, nearest filtering of the floor.
void setBaselineState();
// Floor, walls, sphere, cone and light marker, into the scene state.
void buildStaticModels();
// The light marker: a small yellow sphere centred on position.
polykModel makeLightMarker(vec3 position);
// The checkerboard into the default texture of unit 0, and the sampler uniform.
void uploadFloorTexture();

// The same steps for a program that draws the demo's room with a scene program and light of its
// own (the shadow lab): the demo's steps above pass its globals to these.

// The room's static models: what render() draws besides the occluder.
struct RoomModels {
    polykModel floorShape, walls, sphere, cone, light;
};
// The scene program current: baseline state and light switch as setBaselineState, with the light
// at lightPosition.
void setRoomBaselineState(unsigned int sceneProgram, vec3 lightPosition);
// Floor, walls, sphere, cone, and the light marker at lightPosition.
RoomModels makeRoomModels(vec3 lightPosition);
// The scene program current: the checkerboard as uploadFloorTexture does.
void uploadRoomFloorTexture(unsigned int sceneProgram);
// The scene program current: the room's models, the floor textured.
void drawRoom(const RoomModels &room, unsigned int sceneProgram);
// The four render-mode radio buttons bound to rendermode, and the panel's colours.
void createModeButtons();
// When the scene program is not usable: why, as text below the radio buttons, cut to the window.
void createProblemText();
// Points shadower at shadVerts with shadNormal.
void setupOccluder();

// ---- Frames ----

// Draws the whole scene once with the current GL state; a null occluder record or vertex array
// is left out.
void render(ShadObj *shad);
// The display callback: one complete frame in the current render mode, then the widgets.
void redraw();

// ---- Input callbacks ----

// How far an arrow key moves the occluder.
constexpr float kOccluderStep = 0.5f;
// Arrow keys move the occluder by kOccluderStep, Escape ends the process; every key rebuilds the
// shadow volume and requests a redisplay.
void key(unsigned char key, int x, int y);
// Presses of any button go to the widgets; presses and releases request a redisplay.
void mouse(int button, int state, int x, int y);
// Left-button drags go to the widgets.
void drag(int x, int y);
