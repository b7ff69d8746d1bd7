// wren_probe: a window that reports, one line each and unbuffered, what the layer gives it: the
// context, whether the demo's shaders beside it loaded (glutInit made its folder the working
// directory), sizes, keys, buttons and motion in both coordinate conventions, timer ticks and the
// loop's end. The Windows tests drive it under Wine and, for the codes X11 delivers, natively.
// Keys: f toggles full screen, t runs the repeating timer until three ticks have drawn, w warps
// the pointer to (100, 50), c hides or shows the pointer, u gives the window a title with
// characters beyond Latin-1 and an invalid byte. With the argument check-events it runs its own
// loop around glutCheckEvents.
#include "tackle.h"
#include "wren.h"

#include <cstdio>
#include <cstring>

namespace {

int ticksLeft = 0;
bool pointerHidden = false;

void display() {
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (ticksLeft > 0 && --ticksLeft == 0) {
        glutRepeatingTimer(0);
        std::printf("timer ticked\n");
    }
}

void reshape(int width, int height) {
    std::printf("reshape %d %d\n", width, height);
}

void reportKey(const char *what, unsigned char code, int x, int y) {
    std::printf("%s %d at %d %d%s%s%s held %d\n", what, code, x, y,
                glutKeyIsDown(WREN_KEY_SHIFT) ? " shift" : "",
                glutKeyIsDown(WREN_KEY_CONTROL) ? " control" : "",
                glutKeyIsDown(WREN_KEY_OPTION) ? " alt" : "", glutKeyIsDown(code));
}

void key(unsigned char code, int x, int y) {
    reportKey("key", code, x, y);
    if (code == 'f') glutToggleFullScreen();
    if (code == 'w') glutWarpPointer(100, 50);
    if (code == 'u') glutSetWindowTitle("wren probe \xc3\xa4\xe5\xbd\xb1 \xff");
    if (code == 'c') {
        pointerHidden = !pointerHidden;
        pointerHidden ? glutHideCursor() : glutShowCursor();
    }
    if (code == 't') {
        ticksLeft = 3;
        glutRepeatingTimer(20);
    }
}

void keyUp(unsigned char code, int x, int y) {
    reportKey("up", code, x, y);
}

void mouse(int button, int state, int x, int y) {
    std::printf("button %d %s at %d %d\n", button, state == GLUT_DOWN ? "down" : "up", x, y);
}

void motion(const char *what, int x, int y) {
    std::printf("%s %d %d window %d %d\n", what, x, y, glutGet(WREN_MOUSE_X),
                glutGet(WREN_MOUSE_Y));
}

void drag(int x, int y) {
    motion("drag", x, y);
}

void move(int x, int y) {
    motion("move", x, y);
}

void describeContext() {
    GLint major = 0, minor = 0, profile = 0, depth = 0, stencil = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    std::printf("context %d.%d %s depth %d stencil %d\n", major, minor,
                (profile & GL_CONTEXT_CORE_PROFILE_BIT) ? "core" : "compatibility", depth, stencil);
}

} // namespace

int main(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("probe started\n");
    glutInit(&argc, argv);
    glutInitWindowSize(480, 360);
    if (!glutCreateWindow("wren probe")) return 1;
    describeContext();
    std::printf("shaders %s\n", loadShaders("simple.vert", "simple.frag") ? "loaded" : "missing");
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(key);
    glutKeyboardUpFunc(keyUp);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);
    glutPassiveMotionFunc(move);
    // "check-events": the program's own loop around glutCheckEvents instead of glutMainLoop.
    if (argc > 1 && std::strcmp(argv[1], "check-events") == 0) {
        while (!glutGet(WREN_LOOP_STOPPED)) glutCheckEvents();
    } else {
        glutMainLoop();
    }
    std::printf("loop ended\n");
    return 0;
}
